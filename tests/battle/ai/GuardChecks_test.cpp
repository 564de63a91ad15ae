/*
 * Checks how a state with a target reacts when that target is hidden, self-destructing, lost,
 * overridden by a taunt or blocked from view. Buffs are put on or taken off between steps of one
 * state object, and the state it returns shows whether the unit stays, locks on someone else or
 * gives up. The last test calls QueryTarget directly and sets its lazy counter to choose between a
 * new query and a reused result.
 */
#include "battle/ai/HasTargetState.h"

#include <gtest/gtest.h>

#include "battle/ai/AtkState.h"
#include "battle/ai/LockState.h"
#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/SelfDestruction.h"
#include "platform/core/Engine.h"
#include "platform/phys/Physics.h"
#include "tests/battle/ai/AiFixture.h"

namespace {

using namespace ai_testing;

// Null both for a state that is not a lock and for a lock without target, so comparing the result
// with a unit checks type and target at once.
FightBehavior* lockedOn(const std::shared_ptr<AIState>& state) {
  auto* lock = dynamic_cast<LockState*>(state.get());
  return lock ? lock->Target.get() : nullptr;
}

TEST(HasTargetState, AHiddenTargetTurnsTheUnitOnWhoeverHidItUnlessItHidItself) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, at(0));
  auto& target = rig.Ship("target", BattleCamp::Defender, at(0, 5));
  auto& caster = rig.Ship("caster", BattleCamp::Defender, at(0, 9));
  rig.Start();
  auto atk = Enter<AtkState>(ship, &target);
  auto* hiding = target.AddBattleBuff(rig.Row(2), &caster);
  ASSERT_TRUE(hiding);
  EXPECT_EQ(lockedOn(Unstepped([&] { return atk->Step(); })), &caster);
  target.RemoveBattleBuff(hiding);
  ASSERT_TRUE(target.AddBattleBuff(rig.Row(2)));
  EXPECT_EQ(atk->Step(), atk);
}

TEST(HasTargetState, ASelfDestructingOrLostTargetEndsTheStateAndATauntRedirectsIt) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender, at(0));
  auto& target = rig.Ship("target", BattleCamp::Attacker, at(0, 5));
  auto& taunter = rig.Ship("taunter", BattleCamp::Attacker, at(0, 9));
  rig.Start();
  auto atk = Enter<AtkState>(ship, &target);
  auto* destruct = target.AddBattleBuff(rig.Row(15));
  ASSERT_TRUE(dynamic_cast<SelfDestruction*>(destruct));
  destruct->IsActive(true);  // charging
  EXPECT_TRUE(dynamic_cast<StayState*>(Unstepped([&] { return atk->Step(); }).get()));
  target.RemoveBattleBuff(destruct);

  ASSERT_TRUE(ship.AddBattleBuff(rig.Row(11), &taunter));
  EXPECT_EQ(lockedOn(Unstepped([&] { return atk->Step(); })), &taunter);

  auto lost = Bind<LockState>(ship, nullptr);
  // The taunt from the step above must go first, or the state could be redirected to the taunter
  // instead of ending for want of a target.
  ship.RemoveBattleBuff<TauntBuff>();
  EXPECT_TRUE(dynamic_cast<StayState*>(Unstepped([&] { return lost->Step(); }).get()));
}

TEST(HasTargetState, TheLineOfFireSeesOnlyCloseUnitsOnTheOpponentsLayerAndIsReusedWhileLazy) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, at(0, 0, true));
  auto& target = rig.Ship("target", BattleCamp::Defender, at(0, 9, true));
  auto& blocker = rig.Ship("blocker", BattleCamp::Defender, at(0, 4, true));
  auto& friendly = rig.Ship("friend", BattleCamp::Attacker, at(0, 3.5f, true));
  (void)friendly;
  blocker.gameObject().AddComponent<plat::phys::Rigidbody>().setIsKinematic(true);  // a hit is reused only on a body
  auto lock = Enter<LockState>(ship, &target);
  // 17 is the layer of the defending side. The friend at 3.5 is nearer than the blocker at 4, but
  // it is on the ship's own side, so the hit below is still the blocker.
  EXPECT_EQ(lock->enemy, 17);
  lock->mStartLazy = 100;
  const TargetInfo& blocked = lock->QueryTarget();  // 101: a previous result is reused only when lazy
  EXPECT_TRUE(blocked.TargetNeedFindWay);
  EXPECT_FALSE(blocked.TargetVisible);
  EXPECT_EQ(blocked.hit.collider.get(), blocker.m_colider.get());

  // Moving the blocker does not change the answer until the query is made again: count 102 still
  // reports it, 105 no longer does.
  blocker.transform().setPosition({0, 0, 7.0f});  // the face is 4 away now
  EXPECT_TRUE(lock->QueryTarget().TargetNeedFindWay);  // 102: reused
  lock->mStartLazy = 104;
  EXPECT_FALSE(lock->QueryTarget().TargetNeedFindWay);  // 105: asked again
  EXPECT_TRUE(lock->QueryTarget().TargetVisible);
}

}  // namespace
