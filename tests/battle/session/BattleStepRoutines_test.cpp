/*
 * Checks when routines started through BattleStepRoutines run, measured against the step counter
 * of a BattleRig. Test actions write their name and the current step into a shared trace, so one
 * comparison covers which actions ran, in which step and in what order. A repeating routine has
 * its first pass at its start and then one per step, while a one-shot waits until its delay is up.
 * The tests cover starts inside and between steps, pausing, the end of the battle, stopping
 * through handles or owners, and an action that throws.
 */
#include "battle/session/BattleStepRoutines.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/WeaponBehaviour.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::BattleRig;
using testing_support::TestShip;

// Handles that are locals of a test body are gone before trace and rig, which the actions reach
// through this.
class BattleStepRoutinesTest : public ::testing::Test {
 protected:
  // An action that notes its name with the battle step it ran in.
  BattleStepRoutines::Action note(const std::string& name) {
    // The step is read when the action runs, not when note is called: an action made at step 2 and
    // run at step 4 is traced with @4.
    return [this, name] { trace.push_back(name + "@" + std::to_string(rig.step())); };
  }
  BattleRig rig;
  std::vector<std::string> trace;
};

// The delays count from step 2: 0.01 is up one step later, at 3, and 0.03 two steps later, at 4.
// Within a step the order is that of the starts, so late@4 stands between a@4 and b@4.
TEST_F(BattleStepRoutinesTest, PassesRunAfterTheTickInStartOrderOneShotsWhenDue) {
  rig.Start();
  rig.Steps(2);
  BattleStepRoutine a = BattleStepRoutines::StartRepeating(note("a"));
  BattleStepRoutine late = BattleStepRoutines::StartOnce(0.03f, note("late"));
  BattleStepRoutine first = BattleStepRoutines::StartOnce(0.01f, note("first"));
  BattleStepRoutine second = BattleStepRoutines::StartOnce(0.01f, note("second"));
  BattleStepRoutine b = BattleStepRoutines::StartRepeating(note("b"));
  EXPECT_EQ(trace, (std::vector<std::string>{"a@2", "b@2"}));
  rig.Steps(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"a@2", "b@2", "a@3", "first@3", "second@3", "b@3", "a@4", "late@4",
                                             "b@4", "a@5", "b@5"}));
  EXPECT_FALSE(first.running());
  EXPECT_TRUE(a.running());
  // The three one-shots have left the count by themselves after their run; a and b remain.
  EXPECT_EQ(BattleStepRoutines::Count(), 2u);
}

TEST_F(BattleStepRoutinesTest, OneStartedInsideAStepHasItsFirstPassAtItsStartOnly) {
  // Started from a unit's shot, inside the tick list of the first step.
  TestShip& ship = rig.Ship("starter", BattleCamp::Attacker);
  WeaponBehaviour& weapon = *ship.weapons.front();
  weapon.CanFire = true;
  std::optional<BattleStepRoutine> repeating, once, zero;
  weapon.shotListeners.Add(this, [&] {
    // The weapon may fire again in step 2; without this check a second shot would replace the
    // handles and add passes to the trace.
    if (repeating) return;
    repeating = BattleStepRoutines::StartRepeating(note("r"));
    zero = BattleStepRoutines::StartOnce(0.0f, note("zero"));
    once = BattleStepRoutines::StartOnce(0.01f, note("once"));
  });
  rig.Start();
  rig.Steps(2);
  // r has no second pass in step 1, where it was started, and a zero delay does not wait for step
  // 2.
  EXPECT_EQ(trace, (std::vector<std::string>{"r@1", "zero@1", "r@2", "once@2"}));
}

TEST_F(BattleStepRoutinesTest, OneStartedBetweenStepsHasItsFirstPassAtOnceAndOneInTheNextStep) {
  rig.Start();
  std::optional<BattleStepRoutine> repeating, once;
  rig.InStep([&] {  // before the step's clock moves on
    repeating = BattleStepRoutines::StartRepeating(note("r"));
    once = BattleStepRoutines::StartOnce(0.01f, note("once"));
  });
  rig.Steps(2);
  // The count is still 0 when the callback runs, so r@0 is the pass at the start and r@1 the one
  // of the step that follows. A delay of 0.01 is up in step 1 as well.
  EXPECT_EQ(trace, (std::vector<std::string>{"r@0", "r@1", "once@1", "r@2"}));
}

TEST_F(BattleStepRoutinesTest, NothingRunsOrWaitsWhilePaused) {
  rig.Start();
  rig.Steps(1);
  BattleStepRoutine repeating = BattleStepRoutines::StartRepeating(note("r"));
  BattleStepRoutine once = BattleStepRoutines::StartOnce(0.03f, note("once"));
  BattleSceneBehaviour::PauseTime(true);
  BattleStepRoutine startedPaused = BattleStepRoutines::StartRepeating(note("p"));
  // These steps go to the harness directly. While paused they leave the battle's count at 1, so
  // the first step after the pause is 2.
  rig.harness().fixedSteps(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"r@1"}));
  BattleSceneBehaviour::PauseTime(false);
  rig.Steps(2);
  // p was started during the pause and gets no pass at its start; its first comes in step 2. once
  // has 0.03 to wait from step 1 and runs at 3, just as it would without a pause.
  EXPECT_EQ(trace, (std::vector<std::string>{"r@1", "r@2", "p@2", "r@3", "once@3", "p@3"}));
}

TEST_F(BattleStepRoutinesTest, RoutinesEndWithTheBattleAndReleaseWhatTheyHold) {
  rig.Start();
  auto held = std::make_shared<int>(7);
  std::weak_ptr<int> watch = held;
  int runs = 0;
  BattleStepRoutine repeating = BattleStepRoutines::StartRepeating([held, &runs] { runs += *held; });
  BattleStepRoutine once = BattleStepRoutines::StartOnce(1.0f, [held, &runs] { runs += *held; });
  // From here the captures of the two actions are the last owners of the int, so watch expires
  // only when both actions have been destroyed.
  held.reset();
  rig.Steps(1);
  BattleSceneBehaviour::ClearScene();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(repeating.running());
  EXPECT_FALSE(once.running());
  EXPECT_EQ(BattleStepRoutines::Count(), 0u);
  rig.Start();
  rig.Steps(60);
  // 7 from the repeating routine's pass at its start plus 7 from the one step before the clearing.
  // The 60 steps of the second battle add nothing.
  EXPECT_EQ(runs, 14);
}

TEST_F(BattleStepRoutinesTest, StopsFromInsideAPassAndByTheHoldersEnd) {
  rig.Start();
  auto self = std::make_shared<BattleStepRoutine>();
  BattleStepRoutine victim;
  std::optional<BattleStepRoutine> spawned;
  auto held = std::make_shared<std::string>("self");
  // Stopping itself keeps its captures alive until it returns; it stops a later one and
  // starts another, which has its first pass at once and no second one in this pass.
  *self = BattleStepRoutines::StartOnce(0.01f, [this, self, held, &victim, &spawned] {
    self->Stop();
    trace.push_back(*held);
    victim.Stop();
    spawned = BattleStepRoutines::StartRepeating(note("spawned"));
  });
  victim = BattleStepRoutines::StartRepeating(note("replaced"));
  victim = BattleStepRoutines::StartRepeating(note("victim"));  // the move stops "replaced"
  rig.Steps(2);
  // self was started first, so in step 1 it stops victim before that one's turn and there is no
  // victim@1. Its own entry has no step because it pushes held instead of going through note.
  EXPECT_EQ(trace, (std::vector<std::string>{"replaced@0", "victim@0", "self", "spawned@1", "spawned@2"}));

  // A handle's destruction and its owner's destruction end the routine.
  trace.clear();
  spawned.reset();
  TestShip& ship = rig.Ship("owner", BattleCamp::Attacker);
  BattleStepRoutine owned = BattleStepRoutines::StartRepeating(note("owned"), plat::Ref<plat::Behaviour>(ship));
  BattleStepRoutine ownedOnce =
      BattleStepRoutines::StartOnce(0.04f, note("ownedOnce"), plat::Ref<plat::Behaviour>(ship));
  // One step brings owned@3 and leaves the 0.04 one-shot still waiting, so the owner is destroyed
  // while both routines are alive.
  rig.Steps(1);
  plat::Destroy(ship.gameObject());
  rig.Steps(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"owned@2", "owned@3"}));
  EXPECT_FALSE(owned.running());
  EXPECT_EQ(BattleStepRoutines::Count(), 0u);
  // The routine behind this handle ended in step 1; stopping it once more must do nothing.
  self->Stop();
}

TEST_F(BattleStepRoutinesTest, AThrowingActionIsLoggedAndThePassGoesOn) {
  testing_support::LogCapture log;
  rig.Start();
  BattleStepRoutine bad = BattleStepRoutines::StartOnce(0.01f, [] { throw std::runtime_error("boom"); });
  // Started after bad, so good@1 can stand in the trace only if the pass went on beyond the
  // exception.
  BattleStepRoutine good = BattleStepRoutines::StartRepeating(note("good"));
  rig.Steps(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"good@0", "good@1"}));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "battle step routine err:boom"), 1);
}

}  // namespace
