#include "player/map/FleetTickList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "player/map/FleetMarch.h"
#include "tests/support/MapViewStub.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using Calls = std::vector<std::string>;

constexpr float kStep = 0.02f;
constexpr std::int32_t kLongLeg = 1 << 20;

// The listener's march list (a leg's end takes itself off the listener's list), and
// each leg's end written down by the march's name.
struct FleetTicksRig {
  testing_support::Harness h;
  Corvane::Net::NetEventListner* listener = nullptr;
  Calls ended;
  // Run at a leg's end, after it is written down.
  std::function<void(const FleetMarch&)> onEnd;

  testing_support::MapViewStub view;

  FleetTicksRig() {
    reset();
    listener = &h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
    view.finishMarch = [this](const FleetMarch& march) {
      ended.push_back(march.fname);
      if (onEnd) onEnd(march);
    };
  }
  ~FleetTicksRig() { reset(); }
  static void reset() {
    Slg::ResetForTests();
    Messenger::ResetForTests();
  }
  Corvane::Net::FleetTickList& list() { return listener->FleetDataUpdate; }

  // A march named name whose leg lasts total seconds (0: it ends on its first tick).
  static std::shared_ptr<FleetMarch> march(std::string name, std::int32_t total) {
    auto m = std::make_shared<FleetMarch>();
    m->fname = std::move(name);
    m->totalTime() = total;
    return m;
  }
};

TEST(FleetTickList, TicksEachLegAndCountdownOncePerPairAndRemovesOnlyThePair) {
  FleetTicksRig rig;
  auto a = FleetTicksRig::march("a", kLongLeg);
  auto b = FleetTicksRig::march("b", kLongLeg);
  a->RepreatTime(10.0f);
  EXPECT_TRUE(rig.list().AddLeg(a));
  EXPECT_TRUE(rig.list().AddLeg(b));
  EXPECT_TRUE(rig.list().AddCountdown(a));
  EXPECT_FALSE(rig.list().AddLeg(a)) << "listed already";
  EXPECT_FALSE(rig.list().AddLeg(nullptr));
  rig.list().Run(kStep);
  EXPECT_FLOAT_EQ(a->pastTime(), kStep);
  EXPECT_FLOAT_EQ(b->pastTime(), kStep);
  EXPECT_FLOAT_EQ(a->RepreatTime(), 10.0f - kStep);

  EXPECT_TRUE(rig.list().RemoveLeg(a.get()));
  EXPECT_FALSE(rig.list().RemoveLeg(a.get()));
  EXPECT_TRUE(rig.list().ContainsCountdown(a.get()));
  rig.list().Run(kStep);
  EXPECT_FLOAT_EQ(a->pastTime(), kStep) << "its leg is off";
  EXPECT_FLOAT_EQ(a->RepreatTime(), 10.0f - 2 * kStep) << "its countdown stays";
  EXPECT_EQ(rig.list().liveCount(), 2u);

  rig.list().Clear();
  EXPECT_TRUE(rig.list().empty());
  EXPECT_TRUE(rig.list().AddLeg(a)) << "a cleared pair is listed again";
  EXPECT_EQ(rig.list().liveCount(), 1u);
}

// Legs of 0 s end on their first tick in registration order. During a pass: an entry
// removed later in the list still runs, one added waits for the next pass, a march
// dropped is skipped, and a march made during the pass never runs in a dropped one's
// entry.
TEST(FleetTickList, APassRunsTheEntriesListedWhenItBegan) {
  FleetTicksRig rig;
  auto a = FleetTicksRig::march("a", 0);
  auto b = FleetTicksRig::march("b", 0);
  auto c = FleetTicksRig::march("c", 0);
  std::shared_ptr<FleetMarch> added;
  for (const auto& m : {a, b, c}) rig.list().AddLeg(m);
  rig.onEnd = [&](const FleetMarch& march) {
    if (march.fname != "a") return;
    rig.list().RemoveLeg(b.get());
    c.reset();  // the model drops its record
    added = FleetTicksRig::march("added", 0);
    rig.list().AddLeg(added);
  };
  rig.list().Run(kStep);
  EXPECT_EQ(rig.ended, (Calls{"a", "b"}));
  EXPECT_EQ(rig.list().liveCount(), 1u) << "a's and b's legs ended, c's went with it";
  rig.ended.clear();
  rig.list().Run(kStep);
  EXPECT_EQ(rig.ended, Calls{"added"});
  EXPECT_TRUE(rig.list().empty());
}

TEST(FleetTickList, AMarchGoneWhileListedIsSkippedAndItsSlotServesANewMarchAfterward) {
  FleetTicksRig rig;
  auto gone = FleetTicksRig::march("gone", kLongLeg);
  rig.list().AddLeg(gone);
  gone.reset();
  EXPECT_TRUE(rig.list().empty());
  auto next = FleetTicksRig::march("next", kLongLeg);
  EXPECT_TRUE(rig.list().AddLeg(next));
  rig.list().Run(kStep);
  EXPECT_FLOAT_EQ(next->pastTime(), kStep) << "ticked once";
  auto later = FleetTicksRig::march("later", kLongLeg);
  rig.list().Run(kStep);
  EXPECT_FLOAT_EQ(later->pastTime(), 0.0f) << "an unlisted march in a recycled slot does not tick";
  EXPECT_FLOAT_EQ(next->pastTime(), 2 * kStep);
}

TEST(FleetTickList, AThrowIsLoggedAndTheRestRun) {
  testing_support::LogCapture log;
  FleetTicksRig rig;
  rig.onEnd = [](const FleetMarch& march) {
    if (march.fname == "broken") throw std::runtime_error("the display broke");
  };
  auto broken = FleetTicksRig::march("broken", 0);
  rig.list().AddLeg(broken);
  auto fine = FleetTicksRig::march("fine", 0);
  rig.list().AddLeg(fine);
  rig.list().Run(kStep);
  EXPECT_EQ(rig.ended, (Calls{"broken", "fine"}));
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "tick FleetDataUpdate of FleetMarch failed: "), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "the display broke"), 1);
}

}  // namespace
