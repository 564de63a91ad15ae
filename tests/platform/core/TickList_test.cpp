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

constexpr float kStep = 0.02f;

// A record with two tick operations; each call is written down, and a hook lets a test
// change the list from inside a pass.
struct Ticker {
  Ticker(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
  void Tick(float step) {
    calls.push_back(name);
    lastStep = step;
    if (onTick) onTick();
  }
  void Other(float) { calls.push_back(name + ".other"); }
  void Throw(float) { throw std::runtime_error(name + " broke"); }

  Calls& calls;
  std::string name;
  std::function<void()> onTick;
  float lastStep = 0.0f;
};

TEST(TickList, CallsInRegistrationOrderOncePerPairAndRemovesOnlyThePair) {
  Calls calls;
  plat::TickList list("RadarUpdate");
  auto a = std::make_shared<Ticker>(calls, "a");
  auto b = std::make_shared<Ticker>(calls, "b");
  EXPECT_TRUE(list.Add<&Ticker::Tick>(a));
  EXPECT_TRUE(list.Add<&Ticker::Tick>(b));
  EXPECT_TRUE(list.Add<&Ticker::Other>(a));
  EXPECT_FALSE(list.Add<&Ticker::Tick>(a));  // listed already
  EXPECT_FALSE(list.Add<&Ticker::Tick>(std::shared_ptr<Ticker>()));
  list.Run(kStep);
  EXPECT_EQ(calls, (Calls{"a", "b", "a.other"}));
  EXPECT_EQ(b->lastStep, kStep);

  EXPECT_TRUE(list.Remove<&Ticker::Tick>(a.get()));
  EXPECT_FALSE(list.Remove<&Ticker::Tick>(a.get()));
  EXPECT_TRUE(list.Contains<&Ticker::Other>(a.get()));
  calls.clear();
  list.Run(kStep);
  EXPECT_EQ(calls, (Calls{"b", "a.other"}));
  EXPECT_EQ(list.liveCount(), 2u);

  list.Clear();
  EXPECT_TRUE(list.empty());
  calls.clear();
  list.Run(kStep);
  EXPECT_TRUE(calls.empty());

  // Removed or cleared pairs can be listed again, once.
  EXPECT_TRUE(list.Add<&Ticker::Tick>(a));
  EXPECT_FALSE(list.Add<&Ticker::Tick>(a));
  EXPECT_TRUE(list.Remove<&Ticker::Tick>(a.get()));
  EXPECT_TRUE(list.Add<&Ticker::Tick>(a));
  list.Run(kStep);
  EXPECT_EQ(calls, Calls{"a"});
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
  list.Add<&Ticker::Tick>(a);
  list.Add<&Ticker::Tick>(b);
  list.Add<&Ticker::Tick>(c);
  a->onTick = [&] {
    list.Remove<&Ticker::Tick>(b.get());
    list.Add<&Ticker::Tick>(added);
    c.reset();  // the model drops its record
    a->onTick = nullptr;
  };
  list.Run(kStep);
  EXPECT_EQ(calls, (Calls{"a", "b"}));
  calls.clear();
  list.Run(kStep);
  EXPECT_EQ(calls, (Calls{"a", "added"}));
  EXPECT_EQ(list.liveCount(), 2u);
}

TEST(TickList, GoneOwnerIsSkippedAndANewOwnerAtItsAddressIsListed) {
  Calls calls;
  plat::TickList list("StarGateUpdate");
  auto gate = std::make_shared<Ticker>(calls, "old");
  list.Add<&Ticker::Tick>(gate);
  const Ticker* oldAddress = gate.get();
  gate.reset();
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(list.Contains<&Ticker::Tick>(oldAddress));
  auto next = std::make_shared<Ticker>(calls, "new");
  EXPECT_TRUE(list.Add<&Ticker::Tick>(next));
  list.Run(kStep);
  EXPECT_EQ(calls, (Calls{"new"}));
}

// The list does not hold an owner during its call: one whose tick drops its last
// reference keeps itself for the rest of the call, ends when the call returns, and the
// pass goes on (under ASan a use after the drop would show here).
TEST(TickList, AnOwnerDroppingItsLastReferenceInItsTickEndsAfterTheCall) {
  struct SelfDropping : std::enable_shared_from_this<SelfDropping> {
    std::shared_ptr<SelfDropping>* holder = nullptr;
    Calls* calls = nullptr;
    std::string name = "radar";
    void Tick(float) {
      const std::shared_ptr<SelfDropping> self = weak_from_this().lock();
      holder->reset();
      calls->push_back(name + " ended");
    }
  };
  Calls calls;
  plat::TickList list("RadarUpdate");
  // Its own allocation (not make_shared, whose block outlives the owner while the list's
  // weak reference stays), so that the drop frees it.
  std::shared_ptr<SelfDropping> dropping(new SelfDropping);
  dropping->holder = &dropping;
  dropping->calls = &calls;
  const std::weak_ptr<SelfDropping> watch = dropping;
  auto next = std::make_shared<Ticker>(calls, "next");
  list.Add<&SelfDropping::Tick>(dropping);
  list.Add<&Ticker::Tick>(next);
  list.Run(kStep);
  EXPECT_EQ(calls, (Calls{"radar ended", "next"}));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(list.liveCount(), 1u);
  calls.clear();
  list.Run(kStep);
  EXPECT_EQ(calls, (Calls{"next"}));
}

TEST(TickList, AThrowIsLoggedAndTheRestRun) {
  testing_support::LogCapture log;
  Calls calls;
  plat::TickList list("RadarUpdate");
  auto broken = std::make_shared<Ticker>(calls, "radar");
  auto fine = std::make_shared<Ticker>(calls, "fine");
  list.Add<&Ticker::Throw>(broken);
  list.Add<&Ticker::Tick>(fine);
  list.Run(kStep);
  EXPECT_EQ(calls, (Calls{"fine"}));
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "tick RadarUpdate of"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "radar broke"), 1);
  EXPECT_EQ(list.liveCount(), 2u);  // a throw does not take the entry off
}

}  // namespace
