/*
 * Checks the states a unit is in while it has nothing to attack: marching, flying, patrolling,
 * idling and drifting after a concussion. Some tests call Step on the state and look at what it
 * returns, others run whole rig steps and look at the state the unit then holds. Recorded AI calls
 * show what an entry or step did, and draw counts show when a new patrol point was chosen.
 */
#include "battle/ai/NoTargetStates.h"

#include <gtest/gtest.h>

#include "battle/ai/LockState.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "core/RandomNew.h"
#include "tests/battle/ai/AiFixture.h"

namespace {

using namespace ai_testing;

TEST(MarchState, SearchesOnlyWithinTenOfTheCentreAndRestsInsideTheStopDistance) {
  struct Case {
    float x;
    bool enemy;
    bool locks;
    bool rests;
  };
  const Case cases[] = {
      {10.0f, true, false, false},  // 10.0 does not search
      {9.99f, true, true, false},   // 9.99 does
      {9.99f, false, false, false},  // beyond the stop distance it keeps heading in
      {1.5f, false, false, true},
  };
  for (const Case& c : cases) {
    AiRig rig;
    auto& ship = rig.Ship("ship", BattleCamp::Defender, at(c.x));
    // With the ship at 9.99 the enemy is at 12.99, beyond ten itself, and is still found: the
    // ship's own distance from the centre decides whether it searches.
    if (c.enemy) rig.Ship("enemy", BattleCamp::Attacker, at(c.x + 3.0f));
    auto march = Enter<MarchState>(ship);
    rig.Start();
    ship.ai.calls.clear();
    std::shared_ptr<AIState> next = march->Step();
    EXPECT_EQ(dynamic_cast<LockState*>(next.get()) != nullptr, c.locks) << c.x;
    bool stopped = ship.ai.count("StopMove") == 1 && ship.ai.count("StopRotate") == 1;
    EXPECT_EQ(stopped, c.rests) << c.x;
    if (!c.locks) {
      EXPECT_EQ(next, march);
    }
  }
}

TEST(MarchState, EntryTakesTheDragOffTheBody) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, at(20));
  auto& body = ship.gameObject().AddComponent<plat::phys::Rigidbody>();
  body.setDrag(3.0f);
  body.setAngularDrag(2.0f);
  Enter<MarchState>(ship);
  EXPECT_EQ(body.drag(), 0.0f);
  EXPECT_EQ(body.angularDrag(), 0.0f);
}

TEST(FlyState, FliesItsTimeOutThenTakesTheNoTargetState) {
  AiRig rig;
  rig.tuning->蚊飞行时间 = 0.05f;  // 2.5 steps
  auto& craft = rig.Ship("craft", BattleCamp::Attacker, at(20));
  RecordOf(craft).AIType = 1;
  auto fly = Enter<FlyState>(craft);
  rig.Start();
  // At 0.02 a step, two steps leave 0.01 of the flight, so the third one ends it.
  rig.Steps(2);
  EXPECT_EQ(craft.mAIState, fly);
  rig.Steps(1);
  EXPECT_TRUE(dynamic_cast<MarchState*>(craft.mAIState.get()));

  rig.tuning->蚊飞行时间 = 0.0f;
  auto quick = Enter<FlyState>(craft);
  rig.Steps(1);
  EXPECT_NE(craft.mAIState, quick);
}

// Step 25 falls at exactly 0.5 and still keeps the point; step 26 is the first one past it. The
// point is chosen within 1 of DefendersPosition on x and on z.
TEST(PatrolState, KeepsItsPointForHalfASecondThenDrawsTwoForTheNext) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender, at(20));
  ship.DefendersPosition = {20, 0, 0};
  std::uint64_t before = RandomNew::drawCount();
  auto patrol = Enter<PatrolState>(ship);
  EXPECT_EQ(RandomNew::drawCount(), before + 3);  // its phase, then x and z
  EXPECT_LE(std::abs(patrol->mNextPoint.x - 20.0f), 1.0f);
  EXPECT_LE(std::abs(patrol->mNextPoint.z), 1.0f);
  rig.Start();
  rig.Steps(24);
  EXPECT_EQ(ship.mAIState, patrol);
  before = RandomNew::drawCount();
  float chosen = patrol->mLastPointTime;
  rig.Steps(1);  // exactly 0.5 s after the point
  EXPECT_EQ(RandomNew::drawCount(), before);
  EXPECT_EQ(patrol->mLastPointTime, chosen);
  rig.Steps(1);
  EXPECT_EQ(RandomNew::drawCount(), before + 2);
  EXPECT_GT(patrol->mLastPointTime, chosen);
}

TEST(IdleState, StopsAndClearsTheTargetButATauntKeepsIt) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender, at(0));
  auto& taunter = rig.Ship("taunter", BattleCamp::Attacker, at(5));
  ship.SetTarget(&taunter, true);
  // Drops the call recorded for the target set above, so that the list holds just what the entry
  // does, in its order.
  ship.ai.calls.clear();
  auto idle = Enter<IdleState>(ship);
  EXPECT_EQ(ship.target(), nullptr);
  EXPECT_EQ(ship.ai.calls, (std::vector<std::string>{"StopMove", "StopRotate", "StopFire", "SetTarget none"}));

  rig.Start();
  ship.AddBattleBuff(rig.Row(11), &taunter);
  Enter<IdleState>(ship);
  EXPECT_EQ(ship.target(), &taunter);
  rig.Steps(3);
  EXPECT_TRUE(dynamic_cast<IdleState*>(ship.mAIState.get()));
}

TEST(BeConcussivedState, DriftsWhileTheBuffHoldsThenTheNoTargetStateTakesOverInTheSameStep) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender, at(0));
  rig.Start();
  auto row = rig.Row(4);
  row->type = 42;
  row->parm2 = "1";
  auto* buff = ship.AddBattleBuff(row);
  ASSERT_TRUE(dynamic_cast<ConcussiveBuff*>(buff));
  auto concussed = Enter<BeConcussivedState>(ship);
  EXPECT_EQ(concussed->Step(), concussed);
  ship.RemoveBattleBuff(buff);
  // The Step that finds the buff gone both installs the next state on the unit and returns it, so
  // its caller receives a state that is already current.
  std::shared_ptr<AIState> next = concussed->Step();
  EXPECT_TRUE(dynamic_cast<StayState*>(next.get()));
  EXPECT_EQ(ship.mAIState, next);
}

}  // namespace
