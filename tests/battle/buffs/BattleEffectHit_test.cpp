/*
 * Follows a weapon's effect rows through a hit: which units a row accepts, what extra damage it
 * yields, when it draws a random number and which buffs it leaves behind. weaponWith() puts rows
 * on a weapon's before-hit or on-hit list, and the rig then lands hits with it or a test calls the
 * row directly. A row keeps a weak link to the buff it created, so several tests look at that link
 * after the hit. Expected values build on the rig's default full life of 1000.
 */
#include <gtest/gtest.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "core/RandomNew.h"
#include "platform/sim/DrawCheck.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;
using testing_support::UnitSetup;

// The rows stay shared with the caller, so a test can still inspect a row's buff link after the
// weapon has been used. The before-hit list is second because most tests leave it empty.
std::shared_ptr<Weapon> weaponWith(std::vector<std::shared_ptr<BattleEffect>> hit,
                                   std::vector<std::shared_ptr<BattleEffect>> beforeHit = {}) {
  auto weapon = std::make_shared<Weapon>();
  weapon->attackType = Weapon::CANNON;
  weapon->HitBuff = std::move(hit);
  weapon->BeforeHitBuff = std::move(beforeHit);
  return weapon;
}

// The units array and the expected array of each case are matched by index, so a unit added or
// moved in one has to be changed in the other. The two sizes of ship differ only in produceType.
TEST(BattleEffectTarget, BitsPickKindsShipsBySizeAndNothingWithoutAUnit) {
  BattleRig rig;
  UnitSetup small, heavy;
  small.produceType = 1;
  heavy.produceType = 2;
  FightBehavior* units[] = {
      &rig.Unit("station", FightBehaviorType::colonizeShip, BattleCamp::Defender),
      &rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender),
      &rig.Ship("small", BattleCamp::Defender, small),
      &rig.Ship("heavy", BattleCamp::Defender, heavy),
      &rig.Unit("refinery", FightBehaviorType::refine, BattleCamp::Defender),
      &rig.Guard("guard", BattleCamp::Defender),
      &rig.Unit("flagship", FightBehaviorType::none, BattleCamp::Attacker),
      nullptr,
  };
  struct Case {
    const char* bits;
    bool expected[8];  // in the order of units above
  };
  // An empty string and "0" mean no restriction, so they accept even the null unit, while every
  // other case rejects it. The value 4 takes both ships; 64 takes only the heavy one, and "32,64"
  // is expected to take only the small one. The flagship, of kind none, passes just the
  // unrestricted cases.
  const Case cases[] = {
      {"", {true, true, true, true, true, true, true, true}},
      {"0", {true, true, true, true, true, true, true, true}},
      {"4", {false, false, true, true, false, false, false, false}},
      {"32,64", {false, false, true, false, false, false, false, false}},
      {"64", {false, false, false, true, false, false, false, false}},
      {"1", {true, false, false, false, false, false, false, false}},
      {"2", {false, true, false, false, false, false, false, false}},
      {"8", {false, false, false, false, true, false, false, false}},
      {"16", {false, false, false, false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    BattleEffect row;
    row.targetType = c.bits;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(row.IsBuffTarget(units[i]), c.expected[i]) << c.bits << " unit " << i;
  }
}

TEST(BattleEffectHit, ExtraDamageOfAdditionStormAndBehead) {
  BattleRig rig;
  auto& shooter = rig.Ship("shooter", BattleCamp::Attacker);
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender);
  rig.Start();

  // Type 3, 50 % on ships: a hit of 200 adds 100; on a turret nothing, and no extra damage.
  auto weapon = weaponWith({rig.Row(3)});
  // 1000 - (200 + 100) = 700 for the ship. The same weapon then costs the turret only the plain
  // 200, leaving 800.
  rig.Hit(ship, 200, &shooter, weapon);
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 700.0f);
  rig.Hit(turret, 200, &shooter, weapon);
  EXPECT_FLOAT_EQ(turret.record->CurrentLife(), 800.0f);

  // Healing runs the weapon's on-hit effects as a hit does: their extra damage is taken.
  auto& healed = rig.Ship("healed", BattleCamp::Defender);
  healed.record->setCurrentLife(500.0f);
  // 500 + 200 = 700, then the row's 50 % of 200 is taken off again, which leaves 600.
  healed.AddHp(200.0f, weaponWith({rig.Row(3)}));
  EXPECT_FLOAT_EQ(healed.record->CurrentLife(), 600.0f);

  // Type 5, 2 %: 0 on a hit of 0, else 2 % of the full life whatever the damage.
  auto storm = rig.Row(5);
  // These events are passed straight to GetDamage(), which returns the extra damage, so no life
  // has to be reset between the checks.
  HitEvent none(plat::Vector3::zero, 0.0f, &shooter, nullptr);
  EXPECT_FLOAT_EQ(storm->GetDamage(ship, *ship.record, none), 0.0f);
  // 2 % of 1000 is 20 for a damage of 1 as well as of 500, which shows that the damage only
  // decides whether there is a hit at all.
  for (float damage : {1.0f, 500.0f}) {
    HitEvent hit(plat::Vector3::zero, damage, &shooter, nullptr);
    EXPECT_FLOAT_EQ(storm->GetDamage(ship, *ship.record, hit), 20.0f);
  }

  // Type 6, 30|100: the hit's damage again below 30 % life, nothing at 30 %.
  auto behead = rig.Row(6);
  HitEvent hit(plat::Vector3::zero, 50.0f, &shooter, nullptr);
  // 300 of 1000 is exactly 30 %, and the threshold is strict, so one point less is needed before
  // the 50 is dealt again.
  ship.record->setCurrentLife(300.0f);
  EXPECT_FLOAT_EQ(behead->GetDamage(ship, *ship.record, hit), 0.0f);
  ship.record->setCurrentLife(299.0f);
  EXPECT_FLOAT_EQ(behead->GetDamage(ship, *ship.record, hit), 50.0f);
  // One calculator per row copy, kept for later hits.
  EXPECT_TRUE(behead->buff.lock());
  // The link is weak, so a successful lock shows that something besides the row keeps the
  // calculator alive. Its holder is the shooter, not the unit that was hit.
  EXPECT_EQ(behead->buff.lock()->Holder(), &shooter);
}

// Both chances have a certain outcome, yet each qualifying hit must still use up one number.
// Skipping the draw for 0 or 1 would shift the random sequence for everything that draws later in
// the battle.
TEST(BattleEffectHit, TheTauntRollDrawsOnceInsideTheStepPerQualifyingHit) {
  for (const char* chance : {"0", "1"}) {
    BattleRig rig;
    auto& shooter = rig.Ship("shooter", BattleCamp::Attacker);
    auto& ship = rig.Ship("ship", BattleCamp::Defender);
    auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender);
    auto taunt = rig.Row(11);
    taunt->parm1 = chance;
    auto weapon = weaponWith({taunt});
    rig.Start();
    RandomNew::seed(77);
    // The hits run inside a step because draws made outside one are counted by DrawCheck, and that
    // count has to stay at 0.
    rig.InStep([&] {
      rig.Hit(ship, 10, &shooter, weapon);
      rig.Hit(ship, 10, &shooter, weapon);
      rig.Hit(turret, 10, &shooter, weapon);  // not a target kind: no draw
    });
    rig.Steps(1);
    EXPECT_EQ(plat::sim::DrawCheck::offStepDraws(), 0u);
    // The comparison below draws outside any step, so the battle is marked as not running first.
    plat::sim::DrawCheck::setBattleRunning(false);
    // Takes the next number after the hits. After reseeding with 77 and drawing twice, the third
    // number has to be the same; a draw for the turret, or a missing one for a ship, would move it
    // by one place.
    std::int32_t next = RandomNew::Range();
    RandomNew::seed(77);
    RandomNew::Range(0.0f, 1.0f);
    RandomNew::Range(0.0f, 1.0f);
    EXPECT_EQ(next, RandomNew::Range()) << chance;
    EXPECT_EQ(ship.HasBuff<TauntBuff>(), std::string(chance) == "1");
  }
}

TEST(BattleEffectHit, TriggersGateTheEntryPointsAndWeaponDamageActsBeforeTheArmour) {
  BattleRig rig;
  auto& shooter = rig.Ship("shooter", BattleCamp::Attacker);
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  ship.armour = 2.0f;
  rig.Start();

  auto half = rig.Row(43);  // trigger 6
  HitEvent hit(plat::Vector3::zero, 100.0f, &shooter, nullptr);
  // A row answers only at the entry point its trigger belongs to: the trigger 6 row adds nothing
  // through GetDamage(), and the trigger 4 row below neither changes the damage beforehand nor
  // creates its buff.
  EXPECT_FLOAT_EQ(half->GetDamage(ship, *ship.record, hit), 0.0f);
  auto addition = rig.Row(3);  // trigger 4
  addition->ExecuteBeforeBuff(ship, *ship.record, hit);
  EXPECT_FLOAT_EQ(hit.m_damageData, 100.0f);
  EXPECT_TRUE(addition->buff.expired());

  rig.Hit(ship, 100, &shooter, weaponWith({}, {half}));
  // The armour of 2 halves the 50 that remain, so 1000 - 25 = 975.
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 975.0f);  // 100 x 0.5, then / 2
}

TEST(BattleEffectHit, ReleaseRowsFileOneBuffInTheReleasersManagerAndFeedItEveryHit) {
  BattleRig rig;
  auto& shooter = rig.Ship("shooter", BattleCamp::Attacker);
  auto& a = rig.Ship("a", BattleCamp::Defender);
  auto& b = rig.Unit("station", FightBehaviorType::colonizeShip, BattleCamp::Defender);
  rig.Start();
  // The three rows are kept in variables because their links to the created buffs are compared
  // after the hits.
  auto beam = rig.Row(2601), friendly = rig.Row(2801), failure = rig.Row(3101);
  auto weapon = weaponWith({beam, friendly, failure});
  rig.Hit(a, 1, &shooter, weapon);
  rig.Hit(b, 1, &shooter, weapon);

  // Two hits with the same weapon must find the first buff again instead of filing a second. The
  // buffs sit with the shooter, while the effects they hand out sit on the targets.
  ASSERT_EQ(shooter.getBuffList<ReleaseGravitonBeamBuff>().size(), 1u);
  EXPECT_EQ(shooter.getBuffList<ReleaseFriendlfFireBuff>().size(), 1u);
  // The row's link and the manager's entry are the same object, which is how a later hit finds its
  // way back to the release.
  EXPECT_EQ(beam->buff.lock().get(), shooter.getBuff<ReleaseGravitonBeamBuff>());
  // Each hit reached the releases: the beams moved on from a to b, the failure holds both.
  EXPECT_FALSE(a.HasBuff<GravitonBeamBuff>());
  EXPECT_TRUE(b.HasBuff<GravitonBeamBuff>());
  EXPECT_FALSE(a.HasBuff<FriendlyFire>());
  EXPECT_TRUE(b.HasBuff<FriendlyFire>());
  EXPECT_TRUE(a.HasBuff<GuardFailureBuff>());
  EXPECT_TRUE(b.HasBuff<GuardFailureBuff>());
}

}  // namespace
