/*
 * Runs three healing buffs in a simulated battle: one heals around its holder the moment it is
 * added, one steers the target of a repair ship, and one pulses on a cooldown. The first test
 * reads life straight after adding the buff, while the other two advance the rig step by step and
 * check targets, life and buffs in between. Units stand along the x axis with the holder at 0, so
 * a unit's x is also its distance from the holder.
 */
#include "battle/buffs/HealingBuffs.h"

#include <gtest/gtest.h>

#include "battle/ai/CureShipAIState.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;
using testing_support::UnitSetup;

UnitSetup at(float x) {
  UnitSetup setup;
  setup.position = {x, 0, 0};
  return setup;
}

TEST(CureBuff, HealsAlliedShipRecordsStrictlyWithinItsRange) {
  for (const char* bits : {"4", ""}) {
    BattleRig rig;
    auto& holder = rig.Ship("holder", BattleCamp::Attacker, at(0));
    auto& near = rig.Ship("near", BattleCamp::Attacker, at(29.9f));
    auto& edge = rig.Ship("edge", BattleCamp::Attacker, at(30));
    auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Attacker, at(5));
    auto& guard = rig.Guard("guard", BattleCamp::Attacker, at(5));
    UnitSetup stationSetup = at(5);
    // Without a ship record this unit is healed in neither run, although at 5 it stands well
    // within range.
    stationSetup.shipRecord = false;
    auto& station = rig.Unit("station", FightBehaviorType::colonizeShip, BattleCamp::Attacker, stationSetup);
    auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(1));
    for (FightBehavior* unit : std::initializer_list<FightBehavior*>{&holder, &near, &edge, &turret, &guard, &station, &enemy}) {
      unit->record->setCurrentLife(500);
    }
    auto cure = std::make_shared<BattleEffect>();
    cure->sid = 14;
    cure->type = 14;
    cure->parm1 = "0.2";
    cure->effectRange = 30;
    cure->targetType = bits;
    // Adding the buff heals at once, so no step is run before the checks: 500 + 0.2 x 1000 = 700.
    holder.AddBattleBuff(cure);
    bool all = std::string(bits).empty();
    EXPECT_FLOAT_EQ(holder.record->CurrentLife(), 700.0f) << bits;
    EXPECT_FLOAT_EQ(near.record->CurrentLife(), 700.0f) << bits;
    EXPECT_FLOAT_EQ(edge.record->CurrentLife(), 500.0f) << bits;
    EXPECT_FLOAT_EQ(turret.record->CurrentLife(), all ? 700.0f : 500.0f) << bits;
    EXPECT_FLOAT_EQ(guard.record->CurrentLife(), all ? 700.0f : 500.0f) << bits;
    EXPECT_FLOAT_EQ(station.record->CurrentLife(), 500.0f) << bits;
    EXPECT_FLOAT_EQ(enemy.record->CurrentLife(), 500.0f) << bits;
  }
}

TEST(CureShipBuff, KeepsADamagedTargetThenPicksTheNearestDamagedAllyThenAnyAllyOfItsKinds) {
  BattleRig rig;
  auto& repair = rig.Ship("repair", BattleCamp::Attacker, at(0));
  repair.mAIState = std::make_shared<CureShipAIState>();
  auto& first = rig.Ship("first", BattleCamp::Attacker, at(5));
  auto& far = rig.Ship("far", BattleCamp::Attacker, at(20));
  auto& near = rig.Ship("near", BattleCamp::Attacker, at(10));
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Attacker, at(1));
  // The turret is both nearest and most damaged, so it would win if the buff's row did not limit
  // the choice to ships.
  turret.record->setCurrentLife(100);
  rig.Start();
  first.record->setCurrentLife(400);
  far.record->setCurrentLife(300);
  near.record->setCurrentLife(500);
  repair.AddBattleBuff(rig.Row(30));  // at or below 50 %, ships only
  rig.Steps(1);
  EXPECT_EQ(repair.target(), &first);
  rig.Steps(1);
  EXPECT_EQ(repair.target(), &first);
  // At 700 of 1000 the kept target is above 50 % and is given up. Distance decides the next one,
  // not injury: near at 10 wins over far at 20, although far has only 300 left.
  first.record->setCurrentLife(700);
  rig.Steps(1);
  EXPECT_EQ(repair.target(), &near);  // 500 of 1000 is at the limit

  near.record->setCurrentLife(1000);
  far.record->setCurrentLife(1000);
  rig.Steps(1);
  EXPECT_EQ(repair.target(), &repair);  // every ship healthy: the nearest ship, itself at 0

  // With the AI state gone, the target is cleared in the next step instead of staying on the last
  // choice.
  repair.mAIState = nullptr;
  rig.Steps(1);
  EXPECT_EQ(repair.target(), nullptr);
}

TEST(PurifyDebuffBuff, PulsesAtOnceThenWaitsItsCooldownHealingAllAndCleansingDebuffsOnly) {
  BattleRig rig;
  auto& holder = rig.Ship("holder", BattleCamp::Attacker, at(0));
  auto& ally = rig.Ship("ally", BattleCamp::Attacker, at(50));
  auto& healthy = rig.Ship("healthy", BattleCamp::Attacker, at(80));
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(5));
  for (FightBehavior* unit : std::initializer_list<FightBehavior*>{&holder, &ally, &healthy}) {
    unit->record->setCurrentLife(500);
  }
  rig.Start();
  auto* purify = static_cast<PurifyDebuffBuff*>(holder.AddBattleBuff(rig.Row(51)));  // cd 5, 10 %
  EXPECT_FLOAT_EQ(purify->effectScale.x, 1.1f * 6.0f / 2.0f);
  ally.AddBattleBuff(rig.Row(4));   // a debuff
  healthy.AddBattleBuff(rig.Row(1));  // a buff of no attribute
  rig.Steps(1);
  EXPECT_FALSE(ally.HasBuff<FreezingBuff>());
  EXPECT_TRUE(healthy.HasBuff<PriorityAttackBuff>());
  EXPECT_FLOAT_EQ(ally.record->CurrentLife(), 600.0f);
  EXPECT_FLOAT_EQ(healthy.record->CurrentLife(), 600.0f);
  EXPECT_FLOAT_EQ(enemy.record->CurrentLife(), 1000.0f);
  // One effect for each of the three allied ships, none for the enemy.
  EXPECT_EQ(BattleEffectManager::effectList().size(), 3u);

  rig.Steps(100);  // 2 s on
  // Added after the first pulse, so this debuff has to outlast the cooldown.
  ally.AddBattleBuff(rig.Row(11), &enemy);
  // The steps until the cooldown has run, counted in the step's own float sums.
  int wait = 0;
  // Repeats the additions instead of dividing the time left by 0.02, because rounding in the sums
  // can shift the result by a step.
  for (float t = purify->curTime; t < 5.0f; t += 0.02f) ++wait;
  rig.Steps(wait);
  // The time has now reached 5, but the pulse itself comes only in the following step.
  EXPECT_TRUE(ally.HasBuff<TauntBuff>());
  rig.Steps(1);
  EXPECT_FALSE(ally.HasBuff<TauntBuff>());
}

}  // namespace
