/*
 * Runs buffs that freeze, taunt, hide or shield a unit through a battle rig and checks when they
 * begin and end. Units are made first, the rig is started, and buffs are then added from fixture
 * rows, with time moving in battle steps. The hiding buff is tried both as a self attribute and in
 * the normal set, since a taunt ends it at different moments there.
 */
#include "battle/buffs/ControlBuffs.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;
using testing_support::UnitSetup;

TEST(FreezingBuff, StopsTheShipForItsTimeThenResetsTheAI) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  rig.Start();
  ship.AddBattleBuff(rig.Row(4));  // 2 s
  EXPECT_EQ(ship.ai.calls, (std::vector<std::string>{"StopFire", "StopMove", "StopRotate"}));
  EXPECT_TRUE(ship.mBuffMgr->HasControlBuff());
  // The two bounds pin the end to one step: the elapsed time is over 2 s now, and one step of 0.02
  // s earlier it was not. A buff ending a step early or late fails one of them.
  float created = rig.clock();
  rig.StepsUntil([&] { return !ship.HasBuff<FreezingBuff>(); });
  EXPECT_GT(rig.clock() - created, 2.0f);
  EXPECT_LE(rig.clock() - 0.02f - created, 2.0f);
  EXPECT_EQ(ship.ai.count("ResetAI"), 1);
}

TEST(TauntBuff, HoldsTheTargetDrawsItsLineForASecondAndEndsTheStepAfterItsReleaser) {
  BattleRig rig;
  UnitSetup there;
  there.position = {10, 0, 0};
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& taunter = rig.Ship("taunter", BattleCamp::Attacker, there);
  auto& other = rig.Ship("other", BattleCamp::Attacker);
  rig.Start();
  auto* taunt = static_cast<TauntBuff*>(ship.AddBattleBuff(rig.Row(11), &taunter));
  ASSERT_TRUE(taunt);
  EXPECT_EQ(ship.target(), &taunter);
  // While taunted, the ship refuses a new target even with the second argument true; after the
  // taunt the same call succeeds.
  EXPECT_FALSE(ship.SetTarget(&other, true));
  EXPECT_EQ(taunter.mTauntedTarget.size(), 1u);
  ASSERT_TRUE(taunt->mTauntEff);
  auto* line = taunt->mTauntEff->GetComponentInChildren<plat::LineRenderer>(true);
  // The line runs from the taunter at x = 10 to the taunted ship at x = 0.
  EXPECT_FLOAT_EQ(line->GetPosition(0).x, 10.0f);
  EXPECT_FLOAT_EQ(line->GetPosition(1).x, 0.0f);
  // 51 steps are 1.02 s, just past the second for which the line shows. The taunt itself goes on.
  rig.Steps(51);
  EXPECT_FALSE(taunt->mTauntEff->activeSelf());

  // The taunter is destroyed inside a battle step. The taunt survives the next step and is gone
  // after the one that follows.
  rig.InStep([&] { plat::Destroy(taunter.gameObject()); });
  rig.Steps(1);
  EXPECT_TRUE(ship.HasBuff<TauntBuff>());
  rig.Steps(1);
  EXPECT_FALSE(ship.HasBuff<TauntBuff>());
  EXPECT_TRUE(ship.SetTarget(&other, true));

  // Only ships are taunted.
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender);
  EXPECT_EQ(turret.AddBattleBuff(rig.Row(11), &other), nullptr);
  EXPECT_TRUE(turret.mBuffMgr->mBuffs.empty());
}

TEST(HidingBuff, TheFirstWeaponsShotShowsTheShipAgainAndATauntEndsTheHiding) {
  BattleRig rig;
  UnitSetup armed;
  armed.weapons = 2;
  auto& ship = rig.Ship("ship", BattleCamp::Defender, armed);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  // Held as a self attribute rather than in the normal buff set; HasBuff finds it in either place.
  ship.mSelfAttrib.push_back(BattleBuff::create(nullptr, rig.Row(2), &ship, &ship));
  EXPECT_TRUE(ship.hiddenLook);
  // A shot from the second weapon leaves the ship hidden, because the buff listens to the first
  // one.
  ship.weapons[1]->OnShoot();
  EXPECT_TRUE(ship.HasBuff<HidingBuff>());
  ship.weapons[0]->OnShoot();
  EXPECT_FALSE(ship.HasBuff<HidingBuff>());
  EXPECT_FALSE(ship.hiddenLook);
  // The listener stays on the weapon after the buff has ended.
  EXPECT_EQ(ship.weapons[0]->shotListeners.size(), 1u);

  // A hiding buff of the normal set ends at its next step once the unit is taunted.
  ship.AddBattleBuff(rig.Row(2));
  ship.AddBattleBuff(rig.Row(11), &enemy);
  EXPECT_TRUE(ship.HasBuff<HidingBuff>());
  rig.Steps(1);
  EXPECT_FALSE(ship.HasBuff<HidingBuff>());

  // Taunting another unit takes the taunter's own hiding off.
  enemy.mSelfAttrib.push_back(BattleBuff::create(nullptr, rig.Row(2), &enemy, &enemy));
  auto& victim = rig.Ship("victim", BattleCamp::Defender);
  victim.AddBattleBuff(rig.Row(11), &enemy);
  EXPECT_FALSE(enemy.HasBuff<HidingBuff>());
}

TEST(SpecializedBuff, HitsChangeNothingUntilItExpires) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  ship.AddBattleBuff(rig.Row(50));  // 3 s
  auto weapon = std::make_shared<Weapon>();
  weapon->HitBuff.push_back(rig.Row(3));
  rig.Hit(ship, 100, &enemy, weapon);
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 1000.0f);
  // The hit buff's weak handle is expired, so the hit left no live buff behind as well as no
  // damage.
  EXPECT_TRUE(weapon->HitBuff[0]->buff.expired());
  rig.StepsUntil([&] { return !ship.HasBuff<SpecializedBuff>(); });
  rig.Hit(ship, 100, &enemy, weapon);
  // The same hit now takes 150 from 1000: its damage of 100 and 50 more that come with the
  // weapon's hit buff.
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 850.0f);
}

}  // namespace
