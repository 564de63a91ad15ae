#include "platform/core/TickList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using Calls = std::vector<std::string>;

// A record with two tick operations; each call is written down, and a hook lets a test
// change the list from inside a pass.
struct Ticker {
  Ticker(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
  void Tick() {
    calls.push_back(name);
    if (onTick) onTick();
  }
  void Other() { calls.push_back(name + ".other"); }
  void Throw() { throw std::runtime_error(name + " broke"); }

  Calls& calls;
  std::string name;
  std::function<void()> onTick;
};

TEST(TickList, CallsInRegistrationOrderOncePerPairAndRemovesOnlyThePair) {
  Calls calls;
  plat::TickList list("RadarUpdate");
  auto a = std::make_shared<Ticker>(calls, "a");
  auto b = std::make_shared<Ticker>(calls, "b");
  EXPECT_TRUE(list.Add(a, &Ticker::Tick));
  EXPECT_TRUE(list.Add(b, &Ticker::Tick));
  EXPECT_TRUE(list.Add(a, &Ticker::Other));
  EXPECT_FALSE(list.Add(a, &Ticker::Tick));  // listed already
  EXPECT_FALSE(list.Add(std::shared_ptr<Ticker>(), &Ticker::Tick));
  list.Run();
  EXPECT_EQ(calls, (Calls{"a", "b", "a.other"}));

  EXPECT_TRUE(list.Remove(a.get(), &Ticker::Tick));
  EXPECT_FALSE(list.Remove(a.get(), &Ticker::Tick));
  EXPECT_TRUE(list.Contains(a.get(), &Ticker::Other));
  calls.clear();
  list.Run();
  EXPECT_EQ(calls, (Calls{"b", "a.other"}));
  EXPECT_EQ(list.liveCount(), 2u);

  list.Clear();
  EXPECT_TRUE(list.empty());
  calls.clear();
  list.Run();
  EXPECT_TRUE(calls.empty());
}

// During a pass: an entry removed later in the list still runs, one added waits for
// the next pass; an owner released during the pass is skipped from then on.
TEST(TickList, PassRunsOnTheEntriesListedWhenItBegan) {
  Calls calls;
  plat::TickList list("FleetDataUpdate");
  auto a = std::make_shared<Ticker>(calls, "a");
  auto b = std::make_shared<Ticker>(calls, "b");
  auto c = std::make_shared<Ticker>(calls, "c");
  auto added = std::make_shared<Ticker>(calls, "added");
  list.Add(a, &Ticker::Tick);
  list.Add(b, &Ticker::Tick);
  list.Add(c, &Ticker::Tick);
  a->onTick = [&] {
    list.Remove(b.get(), &Ticker::Tick);
    list.Add(added, &Ticker::Tick);
    c.reset();  // the model drops its record
    a->onTick = nullptr;
  };
  list.Run();
  EXPECT_EQ(calls, (Calls{"a", "b"}));
  calls.clear();
  list.Run();
  EXPECT_EQ(calls, (Calls{"a", "added"}));
  EXPECT_EQ(list.liveCount(), 2u);
}

TEST(TickList, GoneOwnerIsSkippedAndANewOwnerAtItsAddressIsListed) {
  Calls calls;
  plat::TickList list("StarGateUpdate");
  auto gate = std::make_shared<Ticker>(calls, "old");
  list.Add(gate, &Ticker::Tick);
  const Ticker* oldAddress = gate.get();
  gate.reset();
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(list.Contains(oldAddress, &Ticker::Tick));
  auto next = std::make_shared<Ticker>(calls, "new");
  EXPECT_TRUE(list.Add(next, &Ticker::Tick));
  list.Run();
  EXPECT_EQ(calls, (Calls{"new"}));
}

TEST(TickList, AThrowIsLoggedAndTheRestRun) {
  testing_support::LogCapture log;
  Calls calls;
  plat::TickList list("RadarUpdate");
  auto broken = std::make_shared<Ticker>(calls, "radar");
  auto fine = std::make_shared<Ticker>(calls, "fine");
  list.Add(broken, &Ticker::Throw);
  list.Add(fine, &Ticker::Tick);
  list.Run();
  EXPECT_EQ(calls, (Calls{"fine"}));
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "tick RadarUpdate of"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "radar broke"), 1);
  EXPECT_EQ(list.liveCount(), 2u);  // a throw does not take the entry off
}

}  // namespace
