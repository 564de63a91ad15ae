/*
 * Covers buffs driven by the rhythm of firing or of battle time: attack that climbs with each hit
 * of a beam, an AI reset some time after an attack ends, and a periodic pulse that clears enemy
 * fire. The first two hook into the callbacks of the holder's weapon, so the tests call OnShoot,
 * HitAction and ShootOver directly in place of real shots. The pulse counts battle frames, or is
 * released by hand when its effect matters more than its timing. One step of the rig is one frame
 * of 0.02 s.
 */
#include "battle/buffs/ShotCycleBuffs.h"

#include <gtest/gtest.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/units/WeaponBehaviour.h"
#include "tests/battle/ammo/ShotRig.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

namespace {

using shot_tests::ShotFamily;
using shot_tests::ShotRig;
using shot_tests::ShotWeapon;
using testing_support::BattleRig;
using testing_support::TestShip;
using testing_support::UnitSetup;

// The cast is unchecked, so Buff must be the class that the row's type creates.
template <class Buff>
Buff& GiveCycleBuff(FightBehavior& unit, std::shared_ptr<BattleEffect> row) {
  unit.mSelfAttrib.push_back(BattleBuff::create(nullptr, std::move(row), &unit, &unit));
  return static_cast<Buff&>(*unit.mSelfAttrib.back());
}

// Up to 35 % more attack, 10 % per hit, on the weapon of the slot, against ships only.
std::shared_ptr<BattleEffect> RampRow(const char* slot = "1") {
  // A fresh row: a table copy keeps the target bits it read.
  auto row = std::make_shared<BattleEffect>();
  row->sid = 35;
  row->type = 35;
  row->parm1 = "0.35";
  row->parm2 = "0.1";
  row->parm3 = slot;
  row->targetType = "4";
  return row;
}

TEST(AddAtkForLaser, EachHitOfTheBeamRaisesTheAttackUpToItsShareAndANewShotStartsAgain) {
  BattleRig rig;
  TestShip& ship = rig.Ship("ship", BattleCamp::Attacker);
  TestShip& enemy = rig.Ship("enemy", BattleCamp::Defender);
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender);
  rig.Start();
  auto& ramp = GiveCycleBuff<AddAtkForLaser>(ship, RampRow());
  WeaponBehaviour& weapon = *ship.weapons.front();
  // Slots count from 1, so "1" is the front of the weapon list.
  ASSERT_EQ(ramp.m_wep.get(), &weapon);
  ship.m_target = enemy;
  weapon.OnShoot();
  std::vector<float> attacks;
  for (int hit = 0; hit < 5; ++hit) {
    weapon.HitAction();
    attacks.push_back(weapon.m_weapon->realAttack());
  }
  // From a base of 10 each hit adds 0.1 of it: 11, 12, 13. A fourth would make 0.4, past the limit
  // of 0.35, so the attack stays at 13 and does not creep up to 13.5.
  EXPECT_EQ(attacks, (std::vector<float>{11.0f, 12.0f, 13.0f, 13.0f, 13.0f}));
  weapon.OnShoot();
  EXPECT_FLOAT_EQ(weapon.m_weapon->realAttack(), 10.0f);
  EXPECT_EQ(ramp.time, 0);
  // A hit while aiming at a unit the row does not target does not count.
  ship.m_target = turret;
  weapon.HitAction();
  EXPECT_EQ(ramp.time, 0);
  EXPECT_FLOAT_EQ(weapon.m_weapon->realAttack(), 10.0f);
  ship.m_target = enemy;
  weapon.HitAction();
  EXPECT_FLOAT_EQ(weapon.m_weapon->realAttack(), 11.0f);
}

TEST(AddAtkForLaser, ASlotOutsideTheWeaponsLogsAndDoesNothing) {
  // The ship has one weapon, so 2 lies past the end, while 0 and -1 lie before the first slot.
  for (const char* slot : {"2", "0", "-1"}) {
    BattleRig rig;
    TestShip& ship = rig.Ship("ship", BattleCamp::Attacker);
    TestShip& enemy = rig.Ship("enemy", BattleCamp::Defender);
    rig.Start();
    // Must exist before the buff is created, because the message is logged during creation.
    testing_support::LogCapture log;
    auto& ramp = GiveCycleBuff<AddAtkForLaser>(ship, RampRow(slot));
    EXPECT_TRUE(log.contains("武器位置配置错误")) << slot;
    EXPECT_FALSE(ramp.m_wep) << slot;
    // No handler was attached, so later shots leave the attack at its base.
    EXPECT_FALSE(ship.weapons.front()->HitAction) << slot;
    ship.m_target = enemy;
    ship.weapons.front()->OnShoot();
    EXPECT_FLOAT_EQ(ship.weapons.front()->m_weapon->realAttack(), 10.0f);
  }
}

TEST(ReSelectTargetAfterAtackEndBuff, ResetsTheAIOnceCdAfterEachAttackEndKeepingTheRemainder) {
  BattleRig rig;
  TestShip& ship = rig.Ship("ship", BattleCamp::Attacker);
  rig.Start();
  // What the weapon ran at an attack's end before the buff still runs, first.
  int before = 0;
  ship.weapons.front()->ShootOver.Add(&before, [&before] { ++before; });
  auto row = rig.Row(48);
  row->parm1 = "0.045";
  auto& chained = GiveCycleBuff<ReSelectTargetAfterAtackEndBuff>(ship, row);
  EXPECT_FALSE(chained.IsActive());
  // Time passed before an attack has ended must not count towards the delay.
  rig.Steps(5);
  EXPECT_EQ(ship.ai.count("ResetAI"), 0);
  ship.weapons.front()->ShootOver.Invoke();
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(chained.IsActive());
  // Two steps gather 0.04 s, short of 0.045. The third makes 0.06, which triggers the reset and
  // leaves 0.015 over.
  rig.Steps(2);
  EXPECT_EQ(ship.ai.count("ResetAI"), 0);
  rig.Steps(1);  // 0.06 s gathered
  EXPECT_EQ(ship.ai.count("ResetAI"), 1);
  EXPECT_FALSE(chained.IsActive());
  EXPECT_NEAR(chained.curTime, 0.015f, 1e-5f);
  rig.Steps(4);
  EXPECT_EQ(ship.ai.count("ResetAI"), 1);
  // The remainder shortens the next count to two steps.
  ship.weapons.front()->ShootOver.Invoke();
  // 0.015 + 0.04 = 0.055 already passes 0.045, so two steps are enough this time.
  rig.Steps(2);
  EXPECT_EQ(ship.ai.count("ResetAI"), 2);
}

TEST(SpaceOscillationBuf, PulsesFallOnWholeMultiplesOfItsPeriodOfBattleTime) {
  struct Case {
    int addedAtFrame;
    int firstPulse;
  };
  // A period of 5 s is 250 frames. Pulses fall on multiples of 250 of the battle's frame count,
  // not of the buff's age: added at 600 the next is 750, at 260 it is 500, and at 0 it waits for
  // 250.
  for (Case c : {Case{600, 750}, Case{0, 250}, Case{260, 500}}) {
    BattleRig rig;
    TestShip& ship = rig.Ship("ship", BattleCamp::Attacker);
    rig.Start();
    rig.Steps(c.addedAtFrame);
    ASSERT_EQ(BattleSceneBehaviour::battleFrame, c.addedAtFrame);
    auto row = rig.Row(47);
    row->parm1 = "5";
    auto& buff = GiveCycleBuff<SpaceOscillationBuf>(ship, row);
    EXPECT_EQ(buff.releaseBuff, nullptr);
    rig.StepsUntil([&] { return buff.pulses > 0; });
    EXPECT_NEAR(BattleSceneBehaviour::battleFrame, c.firstPulse, 1) << c.addedAtFrame;
    const int first = BattleSceneBehaviour::battleFrame;
    rig.StepsUntil([&] { return buff.pulses > 1; });
    EXPECT_NEAR(BattleSceneBehaviour::battleFrame - first, 250, 1) << c.addedAtFrame;
  }
}

TEST(SpaceOscillationBuf, APulseDetonatesEnemyShotsAnywhereCutsEnemyBeamsAndHandsOutItsBuff) {
  ShotRig s;
  TestShip& holder = s.Ship("holder", BattleCamp::Attacker, {});
  TestShip& mate = s.Ship("mate", BattleCamp::Attacker, {0, 0, 300});
  TestShip& enemy = s.Ship("enemy", BattleCamp::Defender, {200, 0, 0});
  auto& turret = s.rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender);
  auto row = s.rig.Row(47);
  // With a period of 100 s no pulse comes by itself during these few steps; the only one is the
  // call to Release below.
  row->parm1 = "100";
  row->parm2 = "11";  // taunt, ships only
  row->releaserPath = "fx_pulse";
  auto& buff = GiveCycleBuff<SpaceOscillationBuf>(holder, row);
  ASSERT_NE(buff.releaseBuff, nullptr);

  int enemyShotsOver = 0;
  enemy.weapons.front()->ShootOver.Add(&enemyShotsOver, [&] { ++enemyShotsOver; });
  AmmoAble* theirs = s.Fire(ShotWeapon(ShotFamily::Bullet), enemy, &mate);
  AmmoAble* ours = s.Fire(ShotWeapon(ShotFamily::Bullet), mate, &enemy);
  ASSERT_TRUE(theirs && ours);
  EXPECT_EQ(theirs->gameObject().name(), "1");
  EXPECT_EQ(ours->gameObject().name(), "0");
  s.rig.Steps(1);
  ASSERT_TRUE(theirs->isActive() && ours->isActive());
  // A live beam of the turret.
  WeaponBehaviour& beam = *turret.weapons.front();
  beam.weaponType = Weapon::LASER;
  beam.m_weapon->lifeTime = 2.0f;
  // With 0.5 s left of a 2 s beam the turret counts as firing; the pulse cuts the beam by setting
  // this to 0.
  beam.m_timepass = 0.5f;

  float cut = -1.0f;
  // Released from within a step, and the beam's time is read at once, before the rest of the step
  // can change it.
  s.rig.InStep([&] {
    buff.Release();
    cut = beam.m_timepass;
  });
  s.rig.Steps(1);
  EXPECT_FALSE(theirs->isActive());
  // A detonated shot still reports its end to its weapon, exactly once.
  EXPECT_EQ(enemyShotsOver, 1);
  EXPECT_TRUE(ours->isActive());
  EXPECT_TRUE(enemy.HasBuff<TauntBuff>());
  EXPECT_EQ(enemy.target(), &holder);
  // The turret's beam was cut, but the taunt is for ships only: clearing fire and handing out the
  // buff choose their targets separately.
  EXPECT_FALSE(turret.HasBuff<TauntBuff>());
  EXPECT_FLOAT_EQ(cut, 0.0f);
  EXPECT_FALSE(mate.HasBuff<TauntBuff>());
  // Each receiver holds a copy of the shared row.
  EXPECT_NE(enemy.getBuff<TauntBuff>()->buffData.get(), buff.releaseBuff.get());
}

}  // namespace
