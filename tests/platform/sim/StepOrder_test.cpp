/*
 * Records what a fixed step does, and in which order, as lines of text in one shared log. Two
 * behaviours and a physics hook append to it while the engine runs a two-step frame: the gun
 * creates a shot in its first tick and is also the trigger that a fast sphere flies into. The
 * whole log is then compared at once, so an extra, absent or swapped call fails the test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/phys/Contacts.h"
#include "tests/support/StageRig.h"

namespace {

using testing_support::StageRig;

// The callbacks write through this without a null check, so it must be set before a behaviour can
// run.
std::vector<std::string>* trace = nullptr;

class Shot : public plat::Behaviour {
 public:
  void Start() override { trace->push_back("shot Start @" + std::to_string(engine().time().fixedStepCount())); }
  void FixedUpdate() override { trace->push_back("shot tick @" + std::to_string(engine().time().fixedStepCount())); }
};

class Gun : public plat::Behaviour, public plat::phys::ContactReceiver {
 public:
  void FixedUpdate() override {
    std::int64_t step = engine().time().fixedStepCount();
    trace->push_back("gun tick @" + std::to_string(step));
    if (!fired) {
      fired = true;
      engine().CreateObject("shot").AddComponent<Shot>();
    }
  }
  void OnTriggerEnter(plat::phys::Collider&) override {
    trace->push_back("trigger @" + std::to_string(engine().time().fixedStepCount()));
  }
  bool fired = false;
};

TEST(StepOrder, StartsRunBeforeEveryStepAndEventsFollowIntegration) {
  std::vector<std::string> log;
  trace = &log;
  {
    StageRig stage(0.04f);  // two steps a frame
    stage.harness().frames(1);  // the first frame is shorter: it counts from the engine's start
    std::int64_t before = stage.engine().time().fixedStepCount();
    auto& zone = stage.box("gun", {0, 0, 0});
    zone.setIsTrigger(true);
    zone.gameObject().AddComponent<Gun>();
    auto& target = stage.sphere("target", {5, 0, 0});
    auto& body = stage.body(target, false);
    // At 0.02 s a step, 250 units a second covers the 5 units to the gun in one step.
    body.setVelocity({-250, 0, 0});  // reaches the gun during the first step's integration
    stage.engine().hooks().physicsAnimators = [&](plat::Engine& e) {
      log.push_back("animators @" + std::to_string(e.time().fixedStepCount()));
    };
    stage.harness().frames(1);
    ASSERT_EQ(stage.engine().time().fixedStepCount(), before + 2);
    // Makes the counts relative to the setup frame: with before at 1, "gun tick @2" becomes "gun
    // tick @1".
    for (std::string& line : log) line = line.substr(0, line.find('@') + 1) + std::to_string(std::stoll(line.substr(line.find('@') + 1)) - before);
  }
  trace = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"gun tick @1", "animators @1", "trigger @1", "shot Start @2",
                                            "gun tick @2", "shot tick @2", "animators @2"}));
}

}  // namespace
