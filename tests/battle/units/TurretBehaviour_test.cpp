/*
 * Builds turrets through TurretBehaviorFactory and checks what they may aim at, how they turn and
 * how their death is reported. TurretStage supplies a fighting turret, mounted or standing on a
 * plain object, and enemies at chosen points. The aiming tests call CanFind and RotateToTarget
 * directly and read isAimedTarget and the yaw and pitch parts, with no battle steps between. The
 * death test goes on to run the rig, because the model is removed by a recorded action and not by
 * DieHandler itself.
 */
#include "battle/units/TurretBehaviour.h"

#include <cmath>

#include <gtest/gtest.h>

#include "battle/factories/TurretBehaviorFactory.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/UnitActions.h"
#include "tests/battle/factories/UnitModels.h"
#include "core/boot/CommonSetting.h"
#include "tests/support/RequestRecorder.h"

namespace {

using plat::Vector3;
using unit_models::UnitStage;

// The arc runs upwards from a to b with both ends included, and whole turns don't count: 350 is
// -10 and lies in -60..60, 785 is 65 and does not, 725 is 5 and does. From -180 to 180 is the full
// circle, although both ends are the same direction.
TEST(TurretBehaviour, AngleBetweenWrapsTheArcThroughZero) {
  struct Case {
    float angle, a, b;
    bool inside;
  };
  const Case cases[] = {{350, -60, 60, true}, {90, -60, 60, false},  {60, -60, 60, true},   {-60, -60, 60, true},
                        {10, 20, 340, false}, {20, 20, 340, true},   {200, -180, 180, true}, {0, -180, 180, true},
                        {-370, -60, 60, true}, {785, -60, 60, false}, {725, -60, 60, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(TurretBehaviour::AngleBetween(c.angle, c.a, c.b), c.inside) << c.angle << " in " << c.a << ".." << c.b;
  }
}

struct TurretStage : UnitStage {
  // On a mount of slot 4, or (a battle's station) on a plain object, its record's slot 2.
  TurretBehaviour& Fight(const std::string& path, const std::string& weapons = "30001", bool attacks = false,
                         bool mounted = true) {
    plat::Ref<plat::GameObject> mount = mounted ? ResourcesLoader::loadInstance("mount")
                                                : plat::Ref<plat::GameObject>(&rig.harness().engine().CreateObject("station"));
    auto row = UnitStage::Turret(path, weapons);
    // Differs from the mount's slot 4 on purpose of the death test: the reported number tells
    // which of the two was used.
    row->index = 2;
    TurretBehaviour* turret = TurretBehaviorFactory::CreateFight(row, mount, attacks);
    EXPECT_NE(turret, nullptr);
    // The turret is entered in the list here, by the stage, so that its death has something to
    // take out.
    BattleSceneBehaviour::Defenders.emplace_back(turret);
    return *turret;
  }
  testing_support::TestArmed& Enemy(const Vector3& at) {
    testing_support::UnitSetup setup;
    setup.position = at;
    return rig.Unit("enemy", FightBehaviorType::none, BattleCamp::Attacker, setup);
  }
};

TEST(TurretBehaviour, CreatedForBattleItTakesItsLimitsSpeedsTagAndKind) {
  TurretStage stage;
  TurretBehaviour& turret = stage.Fight("turret_a");
  // Compared with the live tuning value, so a changed setting does not break the test.
  EXPECT_FLOAT_EQ(turret.minPichRange, CommonSetting::Tuning().舰炮绕X轴旋转最小角度);
  EXPECT_FLOAT_EQ(turret.yawSpeed, 2.0f);
  EXPECT_FLOAT_EQ(turret.pitchSpeed, 2.0f);
  EXPECT_EQ(turret.gameObject().tag(), "1");
  EXPECT_EQ(turret.battleCamp(), BattleCamp::Defender);
  EXPECT_EQ(turret.weapons.size(), 1u);
  EXPECT_TRUE(turret.pivot && turret.yaw && turret.pitch);
  EXPECT_EQ(FightBehavior::GetKind(&turret), FightBehavior::kKindTurret);
}

// A damaged turret is still created, but switched off. A whole one made only to be shown keeps its
// collider, disabled. A null row and a path without a model both give null.
TEST(TurretBehaviour, DamagedTurretIsCreatedInactiveAndAShownOneWithoutCollider) {
  UnitStage stage;
  auto damaged = UnitStage::Turret("turret_a");
  damaged->isDamage = true;
  TurretBehaviour* shown = TurretBehaviorFactory::CreateNormal(damaged, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->gameObject().activeSelf());
  TurretBehaviour* whole = TurretBehaviorFactory::CreateNormal(UnitStage::Turret("turret_a"), nullptr);
  ASSERT_NE(whole, nullptr);
  EXPECT_TRUE(whole->gameObject().activeSelf());
  ASSERT_TRUE(whole->m_colider);
  EXPECT_FALSE(whole->m_colider->enabled());
  EXPECT_EQ(TurretBehaviorFactory::Create(nullptr, nullptr), nullptr);
  EXPECT_EQ(TurretBehaviorFactory::Create(UnitStage::Turret("nowhere"), nullptr), nullptr);
}

TEST(TurretBehaviour, GunTurretFindsWhatLiesWithinItsElevationLimits) {
  TurretStage stage;
  TurretBehaviour& turret = stage.Fight("turret_a");
  // Set by hand so that the result does not hang on the tuning. Seen from the origin, the enemies
  // stand at 0, 30 and 90 degrees: the first is below the minimum of 5. Later a maximum of 20
  // shuts out the one at 30 too.
  turret.minPichRange = 5.0f;
  const float rise = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
  EXPECT_FALSE(turret.CanFind(stage.Enemy({0, 0, 10})));
  EXPECT_TRUE(turret.CanFind(stage.Enemy({0, rise, 10})));
  EXPECT_TRUE(turret.CanFind(stage.Enemy({0, 10, 0})));
  turret.pitchRange = 20.0f;
  EXPECT_FALSE(turret.CanFind(stage.Enemy({0, rise, 10})));
}

TEST(TurretBehaviour, MissileTurretIsAimedWithoutTurningUnlessItIsType55) {
  TurretStage stage;
  TurretBehaviour& turret = stage.Fight("turret_a", "30021");
  ASSERT_TRUE(turret.IsMissileTurret());
  // Below and behind the turret, where a gun would have to turn. The missile turret counts as
  // aimed with its yaw still at 0.
  auto& enemy = stage.Enemy({0, -50, -10});
  EXPECT_TRUE(turret.CanFind(enemy));
  turret.RotateToTarget(enemy.transform().position(), false);
  EXPECT_TRUE(turret.IsAimTarget(&enemy));
  EXPECT_NEAR(turret.yaw->transform().localEulerAngles().y, 0.0f, 1e-4f);
  // isAimedTarget is true from the call above, so the final check also shows that a target out of
  // reach clears the flag and doesn't merely fail to set it.
  turret.ship()->type = 55;
  turret.RotateToTarget({0, 0, 10}, false);
  turret.RotateToTarget({0, -50, -10}, false);
  EXPECT_FALSE(turret.isAimedTarget);
}

TEST(TurretBehaviour, BarrelWithin25DegreesSnapsOntoTheTargetAndBeyondItDoesNot) {
  struct Case {
    float barrelOff;
    bool aimed;
  };
  for (const Case c : {Case{20.0f, true}, Case{30.0f, false}}) {
    TurretStage stage;
    TurretBehaviour& turret = stage.Fight("turret_a");
    // Without pitch speed the barrel can't turn towards the target, so only the snap can bring it
    // there. With the yaw 3 degrees off as well, the barrel is at most about 20.2 or 30.1 degrees
    // away, on either side of the limit of 25.
    turret.pitchSpeed = 0.0f;
    turret.pitch->transform().setLocalEulerAngles({-c.barrelOff, 0, 0});
    turret.yaw->transform().setLocalEulerAngles({0, 3, 0});
    turret.RotateToTarget({0, 0, 10}, false);
    EXPECT_EQ(turret.isAimedTarget, c.aimed) << c.barrelOff;
    const Vector3 barrel = turret.pitch->transform().forward();
    if (c.aimed) {
      EXPECT_NEAR(barrel.z, 1.0f, 1e-4f);
      EXPECT_NEAR(turret.yaw->transform().localEulerAngles().y, 0.0f, 1e-3f);
    } else {
      // Not snapped, the barrel keeps its 30 degrees of rise, so its y is sin 30 = 0.5; turning
      // the yaw does not change that.
      EXPECT_NEAR(barrel.y, std::sin(30.0f * 3.14159265f / 180.0f), 1e-3f);
    }
  }
}

TEST(TurretBehaviour, TargetOutsideTheElevationLimitsIsNeverAimed) {
  TurretStage stage;
  TurretBehaviour& turret = stage.Fight("turret_a");
  // About 84 degrees below the horizon as seen from the origin.
  turret.RotateToTarget({0, -10, 1}, false);
  EXPECT_FALSE(turret.isAimedTarget);
}

TEST(TurretBehaviour, WithoutAYawPartItIsAimedAtAnythingNotWellBehindIt) {
  TurretStage stage;
  TurretBehaviour& turret = stage.Fight("turret_n");
  struct Case {
    float z;
    bool aimed;
  };
  // The cases bracket the limit: 3 units behind still counts as aimed, 3.5 does not.
  for (const Case c : {Case{5, true}, Case{-3, true}, Case{-3.5f, false}}) {
    turret.m_target = &stage.Enemy({0, 0, c.z});
    turret.RotateToTarget({0, 0, c.z}, false);
    EXPECT_EQ(turret.isAimedTarget, c.aimed) << c.z;
  }
}

TEST(TurretBehaviour, DeathIsRecordedAndReportedByTheMountsSlotOrItsOwnWithoutOneExceptInAReplay) {
  struct Case {
    bool replay;
    bool mounted;
    std::uint8_t slot;
  };
  for (const Case& c : {Case{false, true, 4}, Case{true, true, 4}, Case{false, false, 2}}) {
    SCOPED_TRACE(c.mounted ? "mounted" : "on the station");
    const bool replay = c.replay;
    TurretStage stage;
    testing_support::RequestRecorder requests;
    requests.install();
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    TurretBehaviour& turret = stage.Fight("turret_a", "30001", false, c.mounted);
    // Assigned in each round; the last case leaves it false for the tests that follow.
    BattleSceneBehaviour::inReplayMode = replay;
    turret.record->setCurrentLife(0.0f);
    turret.DieHandler();
    // Holds in a replay too: the turret leaves the list at once, and only the request and the
    // recorded action are left out.
    EXPECT_TRUE(BattleSceneBehaviour::Defenders.empty());
    if (replay) {
      EXPECT_TRUE(requests.sent.empty());
      EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());
      continue;
    }
    ASSERT_EQ(requests.count(3006, 9), 1u);
    EXPECT_EQ(requests.last(3006, 9)->body, (std::vector<std::uint8_t>{c.slot, 0}));
    ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
    auto* action = dynamic_cast<FortDestoryAction*>(BattleSceneBehaviour::record->actions.front().get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->uid, c.slot) << "the replay finds the turret by this slot";
    EXPECT_FALSE(action->isAttacker);
    // Carried out, the record removes the model.
    plat::Ref<plat::GameObject> model = turret.gameObject();
    stage.rig.Start();
    stage.rig.Steps(2);
    EXPECT_FALSE(model);
  }
}

}  // namespace
