#include "battle/units/WeaponBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/buffs/ControlBuffs.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;

// The battle steps at which the ship's first weapon shot.
struct ShotSteps {
  std::vector<std::int64_t> steps;
  void Listen(BattleRig& rig, WeaponBehaviour& weapon) {
    weapon.shotListeners.Add(this, [this, &rig] { steps.push_back(rig.step()); });
  }
  std::vector<std::int64_t> gaps() const {
    std::vector<std::int64_t> result;
    for (std::size_t i = 1; i < steps.size(); ++i) result.push_back(steps[i] - steps[i - 1]);
    return result;
  }
};

// A running battle with one attacking ship whose weapon fires bursts of 3 shots 0.2 s
// apart, 2 s between bursts.
struct Firing {
  explicit Firing(double uptime = 0.0)
      : rig(uptime), ship(rig.Ship("ship", BattleCamp::Attacker)), weapon(*ship.weapons.front()) {
    weapon.m_shutCount = 3;
    weapon.m_shutCD = 0.2f;
    weapon.AttackCD = 2.0f;
    shots.Listen(rig, weapon);
    rig.Start();
  }
  BattleRig rig;
  testing_support::TestShip& ship;
  WeaponBehaviour& weapon;
  ShotSteps shots;
};

// Fire opened 10 s into the battle.
std::vector<std::int64_t> cadenceAt(double uptime, std::int64_t* opened) {
  Firing firing(uptime);
  firing.rig.Steps(500);
  firing.ship.StartFire();
  *opened = firing.rig.step() + 1;
  firing.rig.Steps(500);
  return firing.shots.steps;
}

TEST(WeaponBehaviour, FiresBurstsOnTheBattleClockTheSameAtAnyUptime) {
  std::int64_t opened = 0;
  std::vector<std::int64_t> early = cadenceAt(0.0, &opened);
  ASSERT_FALSE(early.empty());
  EXPECT_EQ(early.front(), opened);  // the first burst comes at once
  ShotSteps shots{early};
  // Each wait is counted from the step of the previous shot on the float clock, so a
  // 0.2 s wait takes 10 or 11 steps and a 2 s wait 100 or 101.
  EXPECT_EQ(shots.gaps(), (std::vector<std::int64_t>{10, 10, 100, 11, 11, 100, 10, 10, 100, 11, 11, 100, 11}));
  std::int64_t openedLate = 0;
  EXPECT_EQ(cadenceAt(31337.25, &openedLate), early);
  EXPECT_EQ(openedLate, opened);
}

TEST(WeaponBehaviour, AStartedBurstEndsAfterStopFireAndFireOnceStopsAfterOneBurst) {
  Firing firing;
  auto& [rig, ship, weapon, shots] = firing;
  weapon.StartFire();
  rig.Steps(1);
  ASSERT_EQ(shots.steps.size(), 1u);
  weapon.StopFire();
  rig.Steps(400);
  EXPECT_EQ(shots.steps.size(), 3u);
  EXPECT_EQ(weapon.m_remainBullet, 0);

  weapon.StartFireOnce();
  rig.Steps(400);
  EXPECT_EQ(shots.steps.size(), 6u);
  EXPECT_FALSE(weapon.CanFire);
  EXPECT_FALSE(weapon.IsFireOnce);
}

// Steps from a StopFire some steps after the shot to the next shot, fire opened again
// at once: a weapon with a 2 s life and a 5 s burst cooldown.
std::int64_t waitAfterStop(std::int32_t attackType, int stopAfter) {
  Firing firing;
  auto& [rig, ship, weapon, shots] = firing;
  auto row = std::make_shared<Weapon>();
  row->attackType = attackType;
  row->lifeTime = 2.0f;
  row->attackcd = 5.0f;
  weapon.initWeapon(row, ship);
  weapon.StartFire();
  rig.Steps(1 + stopAfter);
  weapon.StopFire();
  std::int64_t stopped = rig.step();
  weapon.StartFire();
  rig.StepsUntil([&firing] { return firing.shots.steps.size() == 2; }, 400);
  return shots.steps.size() == 2 ? shots.steps[1] - stopped : -1;
}

TEST(WeaponBehaviour, StoppingALiveLaserBeamCountsItAsFinished) {
  EXPECT_EQ(waitAfterStop(Weapon::LASER, 25), 150);   // 0.5 s into the beam: 3 s more
  EXPECT_EQ(waitAfterStop(Weapon::LASER, 125), 125);  // the beam is over: the full 5 s
  EXPECT_EQ(waitAfterStop(Weapon::CANNON, 25), 225);
}

TEST(WeaponBehaviour, HoldsFireUnderAForbidAttackBuffAndWithoutAWeapon) {
  Firing firing;
  auto& [rig, ship, weapon, shots] = firing;
  ship.StartFire();
  ASSERT_TRUE(ship.AddBattleBuff(rig.Row(49)));  // no firing for 3 s
  rig.Steps(5);
  EXPECT_TRUE(shots.steps.empty());
  ship.RemoveBattleBuff<ForbidAttackBuff>();
  rig.Steps(1);
  EXPECT_EQ(shots.steps.size(), 1u);

  auto& bare = ship.gameObject().AddComponent<WeaponBehaviour>();
  bare.StartFire();
  EXPECT_FALSE(bare.CanFire);
}

TEST(WeaponBehaviour, LaunchesItsShotWithTheHoldersSideKindAndTarget) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Reinforcement);
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender);
  std::vector<AmmoLaunch> launched;
  WeaponBehaviour::launch = [&](const AmmoLaunch& shot) { launched.push_back(shot); };
  rig.Start();
  ship.FireTarget(&enemy);
  rig.Steps(1);
  WeaponBehaviour::launch = nullptr;
  ASSERT_EQ(launched.size(), 1u);
  const AmmoLaunch& shot = launched.front();
  EXPECT_EQ(shot.weapon, ship.weapons.front()->m_weapon);
  EXPECT_EQ(shot.shooter.get(), ship.weapons.front().get());
  EXPECT_EQ(shot.camp, BattleCamp::Reinforcement);
  EXPECT_EQ(shot.target.get(), &enemy);
  EXPECT_EQ(shot.holder.get(), &ship);
  EXPECT_FALSE(shot.isTacticsWeapon);
}

}  // namespace
