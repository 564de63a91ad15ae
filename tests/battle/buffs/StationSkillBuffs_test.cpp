/*
 * Checks three skills of an attacking station: a fleet bonus on its ships' attack, a factor on its
 * turrets' cooldowns, and a discharge that freezes enemies. The fixture builds one station with
 * two ships and a turret, and sets the static battle state that the skills depend on. Each test
 * fills in a row, adds it to the station as a buff and steps the battle past the buff's delay and
 * end. The results are read from the weapons, the cooldowns, the effects and the log.
 */
#include "battle/buffs/StationSkillBuffs.h"

#include <gtest/gtest.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/session/BattleManager.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StationStandIn.h"

namespace {

using testing_support::BattleRig;
using testing_support::LogCapture;
using testing_support::PlacedAt;
using testing_support::UnitSetup;

// An attacking station with two fighting ships and a turret of two weapons, in a battle
// of station against station.
class StationRig : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only these three effect names are built here; for other paths this source returns nothing.
    rig.AddTemplates([](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (path != "fx_station" && path != "fx_ship" && path != "fx_elec") return nullptr;
      return plat::ui::TemplateBuilder(std::string(path)).build(std::string(path));
    });
    station = &testing_support::MakeStation(rig, "station", BattleCamp::Attacker, {0, 0, 0});
    station->fightShips = {plat::Ref<ShipBehaviour>(first), plat::Ref<ShipBehaviour>(second)};
    turret = &testing_support::MakeTurret(rig, "turret", {2.0f, 4.0f});
    station->fightTurrets = {plat::Ref<TurretBehaviour>(*turret)};
    // Set before a test adds its buffs, because the state at the time a buff is added decides
    // whether it works. It is static, so TearDown sets it back to keep it out of the next test.
    BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
    rig.Start();
  }
  void TearDown() override { BattleManager::colonizeState = ColonizeAttackState::None; }

  // The attack after multipliers. Each ship's first weapon has a base of 10, so a bonus of 0.5
  // shows as 15.
  float Attack(testing_support::TestShip& ship) { return ship.weapons[0]->m_weapon->realAttack(); }
  std::vector<float> Cooldowns() const {
    std::vector<float> cds;
    for (const auto& weapon : turret->weapons) cds.push_back(weapon->AttackCD);
    return cds;
  }

  // Has to stay above first and second: members are initialised in the order they are declared,
  // and both call rig.Ship. That also puts the two ships into the battle before SetUp starts it.
  BattleRig rig;
  testing_support::TestShip& first = rig.Ship("first", BattleCamp::Attacker);
  testing_support::TestShip& second = rig.Ship("second", BattleCamp::Attacker);
  ColonizeFight* station = nullptr;
  TurretBehaviour* turret = nullptr;
};

// exist is how long the bonus lasts and start how long it waits, both in seconds; 0.5 is the share
// it adds to the attack. parm4 lists two effects, the first for the station and the second for
// each fighting ship.
std::shared_ptr<BattleEffect> FleetBonus(BattleRig& rig, const char* exist, const char* start) {
  auto row = rig.Row(52);
  row->parm1 = exist;
  row->parm2 = "0.5";
  row->parm3 = start;
  row->parm4 = "fx_station,fx_ship";
  return row;
}

// Follows the bonus through its delay, its start and its end. Multipliers do not stack, the larger
// one holds: the first ship goes from 10 to 15, while the second, already at x2, stays at 20 and
// does not become 30. The end puts each weapon back to its base attack of 10, so the second ship
// loses its other multiplier too.
TEST_F(StationRig, FleetBonusRaisesTheShipsAfterItsDelayAndPutsEveryWeaponBackAtItsEnd) {
  second.weapons[0]->m_weapon->AddAttack(2.0f);  // a larger multiplier from elsewhere
  station->colonizeSkill_Release = ColonizeSkill::Release_AttackAdd;
  LogCapture log;
  auto* bonus = static_cast<AddShipDamageBuff*>(station->AddBattleBuff(FleetBonus(rig, "3", "1")));
  ASSERT_TRUE(bonus);
  rig.Steps(50);
  // Still waiting after 50 steps; the start then has to come within the next ten.
  EXPECT_FALSE(bonus->isInit);
  EXPECT_FLOAT_EQ(Attack(first), 10.0f);
  rig.StepsUntil([&] { return bonus->isInit; }, 10);
  EXPECT_FLOAT_EQ(Attack(first), 15.0f);
  EXPECT_FLOAT_EQ(Attack(second), 20.0f);
  // The station's effect and one per fighting ship, each under its object.
  EXPECT_EQ(log.count(plat::LogLevel::Log, "ReleaseAddDamage"), 3);
  ASSERT_TRUE(bonus->skillEffect);
  EXPECT_EQ(bonus->skillEffect->parent(), &station->gameObject());
  ASSERT_EQ(bonus->skillEffects.size(), 2u);
  // The effects are in the order of fightShips, so index 1 belongs to the second ship.
  EXPECT_EQ(bonus->skillEffects[1]->parent(), &second.gameObject());

  rig.StepsUntil([&] { return !station->HasBuff<AddShipDamageBuff>(); }, 200);
  EXPECT_FLOAT_EQ(Attack(first), 10.0f);
  EXPECT_FLOAT_EQ(Attack(second), 10.0f);
  EXPECT_TRUE(bonus->skillEffects.empty());
}

// With no second name in parm4 there is nothing to show on the ships, but their attack still rises
// from 10 to 15.
TEST_F(StationRig, AFleetBonusNamingOneEffectShowsItOnTheStationOnly) {
  station->colonizeSkill_Release = ColonizeSkill::Release_AttackAdd;
  auto row = FleetBonus(rig, "3", "1");
  row->parm4 = "fx_station";
  auto* bonus = static_cast<AddShipDamageBuff*>(station->AddBattleBuff(row));
  ASSERT_TRUE(bonus);
  rig.StepsUntil([&] { return bonus->isInit; }, 100);
  EXPECT_TRUE(bonus->skillEffect);
  EXPECT_TRUE(bonus->skillEffects.empty());
  EXPECT_FLOAT_EQ(Attack(first), 15.0f);
}

// Two ways for a bonus never to start: the battle is not station against station, or its time of
// 0.5 s is over before its delay of 1 s.
TEST_F(StationRig, BonusesOutsideStationBattlesOrEndingBeforeTheirStartChangeNoCooldown) {
  struct Case {
    const char* name;
    ColonizeAttackState state;
    const char* exist;
  };
  const Case cases[] = {{"one station attacks", ColonizeAttackState::ColonizeAttack, "3"},
                        {"ends before its start", ColonizeAttackState::DoubleColonizeAttack, "0.5"}};
  for (const Case& c : cases) {
    BattleManager::colonizeState = c.state;
    // Done anew in each round, since the end of the fleet bonus in the round before took the
    // attack from 20 back to 10.
    second.weapons[0]->m_weapon->AddAttack(2.0f);
    auto turretRow = rig.Row(54);
    turretRow->parm2 = c.exist;
    auto* turretBonus = static_cast<AddTurretDamageBuff*>(station->AddBattleBuff(turretRow));
    auto* fleetBonus = station->AddBattleBuff(FleetBonus(rig, c.exist, "1"));
    ASSERT_TRUE(turretBonus && fleetBonus) << c.name;
    rig.Steps(100);
    // After 100 steps the delay is long over, so this is a bonus that does not start, not one
    // still waiting.
    EXPECT_FALSE(turretBonus->isInit) << c.name;
    EXPECT_EQ(Cooldowns(), (std::vector<float>{2.0f, 4.0f})) << c.name;
    rig.StepsUntil([&] { return !station->HasBuff<AddShipDamageBuff>(); }, 200);
    // The fleet bonus's end still puts the ships' weapons back to their base attack.
    EXPECT_FLOAT_EQ(Attack(second), 10.0f) << c.name;
    // Clears what is left on the station, so the next case starts with no buffs from this one.
    station->mBuffMgr->RemoveAllBuff();
  }
}

// The start multiplies the cooldowns by the factor and the end divides them by it. The row's own
// factor halves them, 2 and 4 becoming 1 and 2, and the end brings back exactly 2 and 4. The
// division is why the factor has to be above 0.
TEST_F(StationRig, TurretFactorScalesTheCooldownsForItsTimeAndABadFactorIsRefused) {
  station->colonizeSkill_Release = ColonizeSkill::Release_AddTurretHurt;
  auto row = rig.Row(54);
  // Here parm2 is the lasting time; the factor is in parm3.
  row->parm2 = "2";
  row->parm4 = "fx_station";
  LogCapture log;
  auto* bonus = static_cast<AddTurretDamageBuff*>(station->AddBattleBuff(row));
  ASSERT_TRUE(bonus);
  rig.StepsUntil([&] { return bonus->isInit; }, 100);
  EXPECT_EQ(Cooldowns(), (std::vector<float>{1.0f, 2.0f}));
  ASSERT_TRUE(bonus->skillEffect);
  EXPECT_EQ(bonus->skillEffect->parent(), &station->gameObject());
  // An attacking station's effect is turned half a turn.
  EXPECT_NEAR(std::abs(bonus->skillEffect->transform().localRotation().y), 1.0f, 1e-5f);
  rig.StepsUntil([&] { return !station->HasBuff<AddTurretDamageBuff>(); }, 200);
  EXPECT_EQ(Cooldowns(), (std::vector<float>{2.0f, 4.0f}));

  // A factor of 0 or below would zero the cooldowns and later divide by 0.
  for (const char* factor : {"0", "-1"}) {
    // The row is changed only now, after the first bonus is gone.
    row->parm3 = factor;
    EXPECT_EQ(station->AddBattleBuff(row), nullptr) << factor;
  }
  EXPECT_EQ(log.count(plat::LogLevel::Error, "must be above 0"), 2);
  // Long enough for a delayed start, to show that a refused factor does not reach the cooldowns
  // later either.
  rig.Steps(200);
  EXPECT_EQ(Cooldowns(), (std::vector<float>{2.0f, 4.0f}));
}

// The end looks up the station through a static reference. With that reference empty there is
// nothing to put back on ships, yet the effect that came from the row's path still has to go.
TEST_F(StationRig, FleetBonusEndWithoutItsStationStillEndsItsOwnEffect) {
  auto row = FleetBonus(rig, "3", "1");
  row->path = "fx_one";
  auto* bonus = station->AddBattleBuff(row);
  ASSERT_TRUE(bonus && bonus->_effctObj);
  // A reference of its own, so the effect can be checked after the buff is removed. It turns empty
  // once the object is destroyed.
  plat::Ref<plat::GameObject> effect = bonus->_effctObj;
  rig.Steps(1);
  BattleSceneBehaviour::attackColonizeShip = nullptr;
  station->RemoveBattleBuff(bonus);
  rig.Steps(1);
  EXPECT_FALSE(effect);
}

// Two distances are at work: an enemy within 10 sets the discharge off, and then each enemy within
// 20 is frozen. The ship at 18 therefore does not trigger it but is frozen, and the one at 25 is
// left out.
TEST_F(StationRig, DischargeFiresOnceOnTheFirstEnemyInReachAndFreezesEveryEnemyAround) {
  station->colonizeSkill_Release = ColonizeSkill::Release_ESD;
  auto& near = rig.Ship("near", BattleCamp::Defender, PlacedAt(30));
  auto& frozen = rig.Ship("frozen", BattleCamp::Defender, PlacedAt(18));
  auto& outside = rig.Ship("outside", BattleCamp::Defender, PlacedAt(25));
  auto row = rig.Row(53);
  // The row of the buff to hand out, the same row 4 that freezes a ship below for 2 s. The 3 s in
  // parm1 take the place of that time.
  row->path = "4";
  row->parm1 = "3";   // freeze seconds
  row->parm2 = "10";  // trigger distance
  row->parm3 = "20";  // freeze radius
  row->parm4 = "fx_elec";
  LogCapture log;
  auto* elec = static_cast<ShipReleaseElec*>(station->AddBattleBuff(row));
  ASSERT_TRUE(elec);
  auto* earlier = static_cast<FreezingBuff*>(frozen.AddBattleBuff(rig.Row(4)));  // 2 s
  rig.Steps(25);
  // The nearest enemy is at 18, beyond the trigger distance of 10.
  EXPECT_FALSE(elec->isRelease);

  near.transform().setPosition({10, 0, 0});  // at exactly the trigger distance
  rig.Steps(1);
  EXPECT_TRUE(elec->isRelease);
  EXPECT_TRUE(log.contains("colonizeship release Buff"));
  EXPECT_TRUE(log.contains("ReleaseEDC"));
  EXPECT_EQ(log.count(plat::LogLevel::Log, "count3"), 3);
  auto* nearFreeze = near.getBuff<FreezingBuff>();
  ASSERT_TRUE(nearFreeze);
  EXPECT_FLOAT_EQ(nearFreeze->mFreezingTime, 3.0f);
  // The ship frozen before is frozen again for 3 s from now, in its old buff.
  EXPECT_EQ(frozen.getBuff<FreezingBuff>(), earlier);
  EXPECT_FLOAT_EQ(earlier->mFreezingTime, 3.0f);
  EXPECT_FLOAT_EQ(earlier->CreateTime, rig.clock());
  EXPECT_FALSE(outside.HasBuff<FreezingBuff>());

  // Only once per battle.
  near.RemoveBattleBuff<FreezingBuff>();
  rig.Steps(5);
  EXPECT_FALSE(near.HasBuff<FreezingBuff>());
}

// The state is read when the buff is added. Switching to a battle of two stations afterwards does
// not wake it, even with an enemy at 1, well within the trigger distance of 10.
TEST_F(StationRig, DischargeOutsideStationBattlesNeverFires) {
  BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  auto& near = rig.Ship("near", BattleCamp::Defender, PlacedAt(1));
  auto row = rig.Row(53);
  row->path = "4";
  row->parm2 = "10";
  row->parm3 = "20";
  auto* elec = static_cast<ShipReleaseElec*>(station->AddBattleBuff(row));
  ASSERT_TRUE(elec);
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  rig.Steps(5);
  EXPECT_FALSE(elec->isRelease);
  EXPECT_FALSE(near.HasBuff<FreezingBuff>());
}

}  // namespace
