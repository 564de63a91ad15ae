/*
 * Checks how effect rows become buffs and how a buff drives its effect object. The factory tests
 * build one buff per row type and compare its class, bases and starting state, then feed in rows
 * with an unknown type or an unreadable parameter. The effect tests add a buff to a rig ship and
 * follow the scale, tag and visibility of the object it spawns, up to its destruction. Each test
 * owns a fresh BattleRig, which supplies the rows, the ships and the battle clock.
 */
#include "battle/buffs/BattleBuff.h"

#include <set>

#include <gtest/gtest.h>

#include "battle/buffs/BlueMapBuffs.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/GuardReleaseBuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::BattleRig;
using testing_support::LogCapture;
using testing_support::UnitSetup;

// Indexed by the row type, so the order matters: type 1 reads the second entry and type 54 the
// last. The empty string only fills index 0, which the loop never reads. The spellings have to
// match className() exactly.
constexpr const char* kNames[] = {
    "",
    "PriorityAttackBuff", "HidingBuff", "DamegeAdditionBuff", "FreezingBuff", "MagneticStormBuff", "BeheadBuff",
    "CoreExcitationBuff", "LargeShield", "ShieldBuff", "GuardsSlowBuff", "TauntBuff", "ReleaseAircraftBuff",
    "GuardsHidingBuff", "CureBuff", "SelfDestruction", "BlueMapCureBuff", "BlueMapShieldBuff", "BlueMapCrazyBuff",
    "BlueMapSpeedUp", "BlueMapFreezingBuff", "ShuttleBuff", "DefendBuff", "GuardReleaseShieldBuff",
    "GuardReleaseSlowBuff", "GuardReleaseTauntBuff", "ReleaseGravitonBeamBuff", "GravitonBeamBuff",
    "ReleaseFriendlfFireBuff", "FriendlyFire", "CureShipBuff", "ReleaseGuardFailureBuff", "GuardFailureBuff",
    "ReleaseGuardTractionBuff", "GuardTractionBuff", "AddAtkForLaser", "ReleaseVulnerabilityBuff",
    "VulnerabilityBuff", "SphereShipBuff", "MosquitoShipBuff", "ReduceInjuryBuff", "ReleaseConcussiveBuff",
    "ConcussiveBuff", "WeaponDamageBuff", "BlueMapTimeBackBuff", "BlueMapHidingBuff", "BlueMapCloneBuff",
    "SpaceOscillationBuf", "ReSelectTargetAfterAtackEndBuff", "ForbidAttackBuff", "SpecializedBuff",
    "PurifyDebuffBuff", "AddShipDamageBuff", "ShipReleaseElec", "AddTurretDamageBuff",
};

TEST(BuffFactory, EveryTypeMakesItsNamedClassOnItsBase) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender);
  // Expected bases by type. A type may stand in several sets: 24, 25 and 33 are both guards and
  // slows, as GuardReleaseSlowBuff is checked on top of GuardBuff. Type 17 counts as a shield and
  // not as a blueprint, so it is expected to start active, unlike 16 or 18 to 20.
  const std::set<int> shields{8, 9, 17, 22}, hidings{2, 13}, guards{23, 24, 25, 33}, slows{24, 25, 33},
      blueprints{16, 18, 19, 20, 44, 45, 46};
  // Waiting for their cue (a charge, the end of an attack).
  const std::set<int> startInactive{15, 48};
  for (std::int16_t type = 1; type <= 54; ++type) {
    // The null first argument means no manager takes part; the buff is built directly, with the
    // ship as holder and the enemy as releaser.
    auto buff = BattleBuff::create(nullptr, rig.Row(type), &ship, &enemy);
    ASSERT_TRUE(buff) << type;
    EXPECT_EQ(buff->classId(), type);
    EXPECT_EQ(buff->className(), kNames[type]);
    EXPECT_EQ(dynamic_cast<ShieldBuff*>(buff.get()) != nullptr, shields.count(type) == 1) << type;
    EXPECT_EQ(dynamic_cast<HidingBuff*>(buff.get()) != nullptr, hidings.count(type) == 1) << type;
    EXPECT_EQ(dynamic_cast<GuardBuff*>(buff.get()) != nullptr, guards.count(type) == 1) << type;
    EXPECT_EQ(dynamic_cast<GuardReleaseSlowBuff*>(buff.get()) != nullptr, slows.count(type) == 1) << type;
    EXPECT_EQ(dynamic_cast<BlueMapBuff*>(buff.get()) != nullptr, blueprints.count(type) == 1) << type;
    EXPECT_FLOAT_EQ(buff->CreateTime, rig.clock());
    // Blueprint skills wait inactive until released.
    EXPECT_EQ(buff->IsActive(), startInactive.count(type) == 0 && blueprints.count(type) == 0) << type;
  }
}

TEST(BuffFactory, UnknownTypesWarnAndAddNothing) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  LogCapture log;
  // The two rows sit just outside the known range of 1 to 54: row 100 carries type 0 and row 155
  // type 55. A new type 55 would need another row here.
  EXPECT_EQ(ship.AddBattleBuff(rig.Row(100)), nullptr);
  EXPECT_EQ(ship.AddBattleBuff(rig.Row(155)), nullptr);
  EXPECT_TRUE(log.contains("BattleEffect id 100 unkown type 0"));
  EXPECT_TRUE(log.contains("BattleEffect id 155 unkown type 55"));
  EXPECT_TRUE(ship.mBuffMgr->mBuffs.empty());
}

TEST(BuffFactory, AnUnreadableParameterReachesTheCallerAsAConfigurationError) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  try {
    ship.AddBattleBuff(rig.Row(200));
    FAIL() << "no error";
  } catch (const BattleEffectConfigError& error) {
    EXPECT_EQ(error.sid, 200);
    EXPECT_EQ(error.parameter, "parm1");
  }
  // The exception leaves before anything is filed, so the holder keeps no half-built buff.
  EXPECT_FALSE(ship.HasBuff<FreezingBuff>());
}

TEST(BuffEffect, ScaledByTheHoldersBoxTaggedBySideOrLeftAsTheTemplateWithALog) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);  // box 2 x 4 x 6
  UnitSetup bare;
  bare.box = {0, 0, 0};
  auto& nobox = rig.Ship("nobox", BattleCamp::Defender, bare);

  BattleBuff* shield = ship.AddBattleBuff(rig.Row(9));
  ASSERT_TRUE(shield && shield->HasEffect());
  EXPECT_EQ(shield->_effctObj->parent(), &ship.gameObject());
  // With the 2 x 4 x 6 box this comes to 1.1 x 6 / 2 = 3.3.
  EXPECT_FLOAT_EQ(shield->_effctObj->transform().localScale().x, 1.1f * 6.0f / 2.0f);
  EXPECT_EQ(shield->_effctObj->tag(), "0");

  LogCapture log;
  // A box of zero size does not stop the effect from being made: it keeps the template's scale of
  // 1 and its default tag, and the log names the unit.
  BattleBuff* bare_shield = nobox.AddBattleBuff(rig.Row(9));
  EXPECT_TRUE(log.contains("nobox collider is null"));
  EXPECT_FLOAT_EQ(bare_shield->_effctObj->transform().localScale().x, 1.0f);
  EXPECT_EQ(bare_shield->_effctObj->tag(), "Untagged");

  auto aircraft = rig.Row(12);
  aircraft->path = "fx_one";
  // A path alone gives a type 12 buff no effect object.
  EXPECT_FALSE(BattleBuff::create(nullptr, aircraft, &ship, &ship)->HasEffect());
}

TEST(BuffEffect, EachShowOrHideMultipliesTheScaleByZoom) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto row = rig.Row(9);
  row->zoom = 2.0f;
  BattleBuff* buff = ship.AddBattleBuff(row);
  float start = buff->_effctObj->transform().localScale().x;
  buff->ShowBuffEffect(false);
  buff->ShowBuffEffect(false);  // no change: already hidden
  EXPECT_FALSE(buff->_effctObj->activeSelf());
  buff->ShowBuffEffect(true);
  EXPECT_TRUE(buff->_effctObj->activeSelf());
  // The first hide and the show each multiply by 2, hence 2 x 2 = 4. If the repeated hide counted
  // too, the factor would be 8.
  EXPECT_FLOAT_EQ(buff->_effctObj->transform().localScale().x, start * 4.0f);
}

TEST(BuffEffect, TheBaseStepFollowsTheActiveFlagAndDestroyEndsTheEffectObject) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  rig.Start();
  BattleBuff* buff = ship.AddBattleBuff(rig.Row(9));
  // Holds a Ref of its own because the buff must not be touched once it is removed; the Ref tests
  // false when the object is gone.
  plat::Ref<plat::GameObject> effect = buff->_effctObj;
  // Setting the flag is not what hides the effect here; the step that follows carries it over to
  // the object.
  buff->IsActive(false);
  rig.Steps(1);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_TRUE(ship.RemoveBattleBuff(buff));
  // Removing a buff the manager no longer holds is harmless and answers false.
  EXPECT_FALSE(ship.RemoveBattleBuff(buff));
  rig.Steps(1);
  EXPECT_FALSE(effect);
}

}  // namespace
