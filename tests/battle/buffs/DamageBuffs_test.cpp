/*
 * Checks a buff that raises a ship's attack as its life falls and one that reduces the damage of
 * hits. Both are added from fixture rows to units in a started rig, and the results are read from
 * the weapon's attack or the unit's remaining life.
 */
#include "battle/buffs/DamageBuffs.h"

#include <gtest/gtest.h>

#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;

TEST(CoreExcitationBuff, BandsBelowEachThresholdRaiseTheAttackAndNeverLowerIt) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  rig.Start();
  auto* core = static_cast<CoreExcitationBuff*>(ship.AddBattleBuff(rig.Row(7)));  // 80,50,20|10,30,60
  // The unit has 1000 life, so 600 is 60 percent: below 80 but not below 50, which adds 10
  // percent. 400 adds 30 and 100 adds 60. 500 lies exactly on a threshold and is expected to give
  // 1.0.
  const std::pair<float, float> bands[] = {{900, 1.0f}, {600, 1.1f}, {400, 1.3f}, {100, 1.6f}, {500, 1.0f}};
  for (auto [life, multiplier] : bands) {
    ship.record->setCurrentLife(life);
    EXPECT_FLOAT_EQ(core->GetDamageMultiply(), multiplier) << life;
  }
  Weapon& weapon = *ship.weapons.front()->m_weapon;
  ship.record->setCurrentLife(400);
  rig.Steps(1);
  EXPECT_FLOAT_EQ(weapon.realAttack(), 13.0f);
  // At 900 life the multiplier is back to 1.0, yet the weapon keeps the 13 it reached at 400 life,
  // since a step can raise the attack but not take it back.
  ship.record->setCurrentLife(900);
  rig.Steps(1);
  EXPECT_FLOAT_EQ(weapon.realAttack(), 13.0f);

  // On a unit that is not a ship it has nothing to raise.
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Attacker);
  auto* idle = static_cast<CoreExcitationBuff*>(turret.AddBattleBuff(rig.Row(7)));
  EXPECT_FALSE(idle->shipb);
  EXPECT_FLOAT_EQ(idle->GetDamageMultiply(), 1.0f);
}

TEST(ReduceInjuryBuff, TheLastHookWinsAndItEndsInTheFirstStepAfterItsTime) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  auto half = rig.Row(40);  // 0.5 for 5 s
  auto most = rig.Row(40);
  most->parm1 = "0.8";
  most->parm2 = "none";  // no time limit
  most->sameHanle = 2;
  ship.AddBattleBuff(half);
  ship.AddBattleBuff(most);
  rig.Hit(ship, 100, &enemy);
  // The hooks do not add up or multiply: the later 0.8 alone leaves 20 of the 100 damage, so life
  // is 920. Both together would leave 10, and life at 990.
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 920.0f);

  auto& other = rig.Ship("other", BattleCamp::Defender);
  other.AddBattleBuff(rig.Row(40));
  float created = rig.clock();
  rig.StepsUntil([&] { return !other.HasBuff<ReduceInjuryBuff>(); });
  EXPECT_GT(rig.clock() - created, 5.0f);
  // Once the buff has expired its hit hook is gone too, so the next hit takes the full 100.
  EXPECT_TRUE(other.onHitFunc.empty());
  rig.Hit(other, 100, &enemy);
  EXPECT_FLOAT_EQ(other.record->CurrentLife(), 900.0f);
}

}  // namespace
