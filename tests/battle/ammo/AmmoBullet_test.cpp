/*
 * Flies bullets through small scenes and checks what they strike, where the hit effect appears and
 * when they end. A bullet's step has two parts: a gate ray along its axis must find something, and
 * only then does a sweep with some thickness look for what is struck. Most tests fire, step until
 * the shot is inactive, and then read the lost health and the effect list. The point bullet works
 * differently: it keeps its target's launch position, flies there and harms units by splash alone.
 */
#include "battle/ammo/AmmoBullet.h"

#include <gtest/gtest.h>

#include "battle/effects/BattleEffectManager.h"
#include "platform/phys/Collider.h"
#include "tests/battle/ammo/ShotRig.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using namespace shot_tests;

// Where the last hit effect was shown.
plat::Vector3 lastHitEffect() {
  // This value is returned when no hit effect was shown, and no test expects it as a position.
  // Later entries overwrite earlier ones, so the last in the list wins.
  plat::Vector3 at(-1, -1, -1);
  for (const auto& [name, object] : BattleEffectManager::effectList()) {
    if (name == "fx_hit" && object) at = object->transform().position();
  }
  return at;
}

// A collider of no unit on the default layer, far along +z: the bullets' gate ray finds it.
void farWall(ShotRig& s) {
  auto& wall = s.rig.harness().engine().CreateObject("wall");
  wall.transform().setPosition({0, 0, 100});
  wall.AddComponent<plat::phys::BoxCollider>().setSize({50, 50, 1});
}

// A shield bubble (layer 2) under the unit, without any shield buff.
void bubble(ShotRig& s, FightBehavior& unit, float size) {
  // As a child of the unit the bubble moves with it, and a hit on the bubble counts as a hit on
  // that unit.
  auto& shield = s.rig.harness().engine().CreateObject("bubble", &unit.gameObject());
  shield.setLayer(2);
  shield.AddComponent<plat::phys::BoxCollider>().setSize({size, size, size});
}

TEST(AmmoBullet, StrikesTheFirstEnemyOnItsWayWithItsAttackThenSplashesTheOthers) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 10});
  auto& beside = s.Ship("beside", BattleCamp::Defender, {0, 1.5f, 9});
  auto& mate = s.Ship("mate", BattleCamp::Attacker, {0, -1.5f, 9});
  auto weapon = ShotWeapon(ShotFamily::Bullet);
  // With a decay of 1 the splash starts at the full attack of 10 and reaches zero 4 away, so the
  // ship beside the path loses something between the two.
  weapon->hitRadius = 4.0f;
  weapon->hitDecay = 1.0f;
  AmmoAble* shot = s.Fire(weapon, shooter, &aimed);
  int steps = s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
  EXPECT_LT(steps, 15);
  EXPECT_FLOAT_EQ(ShotRig::Lost(aimed), 10.0f);  // spared by its own splash
  EXPECT_GT(ShotRig::Lost(beside), 0.0f);
  EXPECT_LT(ShotRig::Lost(beside), 10.0f);
  EXPECT_EQ(ShotRig::Lost(mate), 0.0f);
  // Where the sweep met the aimed unit's near face (z 9).
  EXPECT_GE(lastHitEffect().z, 8.0f);
  EXPECT_LE(lastHitEffect().z, 9.0f);
  EXPECT_TRUE(ResourcesLoader::isIdle(shot->gameObject()));
}

TEST(AmmoBullet, AUnitOverlappingTheSweepAtItsStartIsStruckAtTheBulletsOwnPosition) {
  ShotRig s;
  // The wall gives the gate ray something to find, which lets the sweep run.
  farWall(s);
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {0, 0, -0.2f});
  auto& close = s.Ship("close", BattleCamp::Defender, {0, 0, 1.5f});
  AmmoAble* shot = s.Fire(ShotWeapon(ShotFamily::Bullet), shooter, nullptr);
  // Unit boxes reach 1 from their centre, so this one spans z 0.5 to 2.5 and the bullet at 0.7
  // already is inside it. The sweep has no point of entry then, and the effect appears at the
  // bullet.
  shot->transform().setPosition({0, 0, 0.7f});
  s.rig.Steps(1);
  EXPECT_FLOAT_EQ(ShotRig::Lost(close), 10.0f);
  EXPECT_EQ(lastHitEffect(), plat::Vector3(0, 0, 0.7f));
}

TEST(AmmoBullet, PassesAShieldItWasFiredFromInsideAndStopsAtOneFromOutside) {
  struct Case {
    float shooterZ;
    bool shieldStops;
  };
  // The bubble around (8, 0, 0) is 24 wide and covers z -12 to 12 on the bullet's path. A shot
  // from z 0 starts inside and flies on to the ship at 20. One from z -30 meets the bubble at -12,
  // and the guarded unit takes the 10.
  for (const Case c : {Case{0.0f, false}, Case{-30.0f, true}}) {
    ShotRig s;
    auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {0, 0, c.shooterZ});
    auto& guarded = s.Ship("guarded", BattleCamp::Defender, {8, 0, 0});
    bubble(s, guarded, 24.0f);
    auto& beyond = s.Ship("beyond", BattleCamp::Defender, {0, 0, 20});
    AmmoAble* shot = s.Fire(ShotWeapon(ShotFamily::Bullet), shooter, &beyond);
    s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
    EXPECT_EQ(ShotRig::Lost(guarded), c.shieldStops ? 10.0f : 0.0f) << c.shooterZ;
    EXPECT_EQ(ShotRig::Lost(beyond), c.shieldStops ? 0.0f : 10.0f) << c.shooterZ;
  }
}

TEST(AmmoBullet, StrikesNothingWhileNothingLiesAlongItsAxis) {
  for (bool wall : {false, true}) {
    ShotRig s;
    if (wall) farWall(s);
    auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
    // Its box reaches 0.005 into the bullet's thin sweep but not onto the axis.
    auto& grazed = s.Ship("grazed", BattleCamp::Defender, {1.005f, 0, 6});
    auto weapon = ShotWeapon(ShotFamily::Bullet);
    weapon->lifeTime = 0.4f;
    AmmoAble* shot = s.Fire(weapon, shooter, nullptr);
    s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
    // The sweep touches the unit in both runs, but it counts only when the wall lies on the axis
    // for the gate ray.
    EXPECT_EQ(ShotRig::Lost(grazed), wall ? 10.0f : 0.0f) << wall;
  }
}

TEST(AmmoBullet, LivesAtMostItsLifeOnTheBattleClock) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto weapon = ShotWeapon(ShotFamily::Bullet);
  // The life equals five steps of the battle clock. The shot ends only once its age is greater
  // than that, which is on the sixth step.
  weapon->lifeTime = ShotRig::ClockSpan(5);
  AmmoAble* shot = s.Fire(weapon, shooter, nullptr);
  // The step at exactly the life still flies.
  int steps = s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
  EXPECT_EQ(steps, 6);
}

TEST(AmmoPointBullet, BurstsWhereItsTargetStoodAtLaunch) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 10});
  auto& near = s.Ship("near", BattleCamp::Defender, {0, 1.5f, 10});
  auto weapon = ShotWeapon(ShotFamily::PointBullet);
  weapon->hitRadius = 2.0f;
  weapon->hitDecay = 1.0f;
  auto* shot = dynamic_cast<AmmoPointBulletBehavour*>(s.Fire(weapon, shooter, &aimed));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->idlePos, plat::Vector3(0, 0, 10));
  // The shot holds no target to follow, only the stored point, so moving the aimed unit away
  // afterwards doesn't change its course.
  EXPECT_FALSE(shot->_target);
  aimed.transform().setPosition({20, 0, 10});
  s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
  EXPECT_EQ(ShotRig::Lost(aimed), 0.0f);
  // The unit is 1.5 from the burst with a radius of 2, so it loses 10 * 0.5 / 2 = 2.5.
  EXPECT_NEAR(ShotRig::Lost(near), 10.0f * (2.0f - 1.5f) / 2.0f, 1e-3f);
  EXPECT_NEAR(lastHitEffect().z, 10.0f, 1e-4f);

  // The next flight without a target does not keep the old burst point.
  AmmoAble* again = s.Fire(weapon, shooter, nullptr);
  // The pool returns the same object, so idlePos would still be (0, 0, 10) if the launch did not
  // reset it.
  ASSERT_EQ(again, shot);
  EXPECT_EQ(shot->idlePos, plat::Vector3::zero);
}

}  // namespace
