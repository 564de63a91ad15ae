/*
 * Fires laser shots in a small battle and steps the clock to check when a beam strikes, where it
 * ends and what makes it stop. A shot is a pooled object: while it burns it hangs under its
 * shooter, and when it ends it is detached, switched off and returned to ResourcesLoader. Damage
 * is read as the life a ship has lost since the start, so expected values add up from tick to
 * tick. The healing beam goes through the same firing call but picks its own target among the
 * shooter's friends.
 */
#include "battle/ammo/AmmoLaser.h"

#include <gtest/gtest.h>

#include "battle/buffs/ControlBuffs.h"
#include "core/RandomNew.h"
#include "tests/battle/ammo/ShotRig.h"
#include "tests/support/LogCapture.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using namespace shot_tests;

// A shooter at the origin and one target ahead of it. The rig is declared before the ships because
// their initialisers already use it. The target is created last, in the constructor body, since
// its position is a parameter.
struct Beam {
  explicit Beam(float hitCD, float life = 2.0f, plat::Vector3 aimedAt = {0, 0, 10}) {
    weapon->hitCD = hitCD;
    weapon->lifeTime = life;
    aimed = &s.Ship("aimed", BattleCamp::Defender, aimedAt);
  }
  AmmoLaserBehaviour* Fire() { return dynamic_cast<AmmoLaserBehaviour*>(s.Fire(weapon, shooter, aimed)); }

  ShotRig s;
  testing_support::TestShip& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  testing_support::TestShip* aimed = nullptr;
  std::shared_ptr<Weapon> weapon = ShotWeapon(ShotFamily::Laser);
};

// Without a cooldown each tick takes 10. With 0.045 the first three ticks do nothing, tick 4
// strikes and tick 6 strikes again, so the second strike comes after a shorter wait than the
// first. Resetting the hit clock to zero at each strike would break the last value.
TEST(AmmoLaser, StrikesOnItsHitClockTheFirstTickOnlyWithoutCooldown) {
  struct Case {
    float hitCD;
    std::vector<float> lostAfterTick;  // ticks 1, 2, ...
  };
  const Case cases[] = {
      {0.0f, {10, 20, 30}},
      {0.045f, {0, 0, 0, 10, 10, 20}},
  };
  for (const auto& c : cases) {
    Beam beam(c.hitCD);
    AmmoLaserBehaviour* shot = beam.Fire();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->gameObject().parent(), &beam.shooter.gameObject());
    for (std::size_t tick = 0; tick < c.lostAfterTick.size(); ++tick) {
      beam.s.rig.Steps(1);
      EXPECT_FLOAT_EQ(ShotRig::Lost(*beam.aimed), c.lostAfterTick[tick]) << c.hitCD << " tick " << tick + 1;
    }
    ASSERT_TRUE(shot->laser);
    // The beam stops one unit short of the target's centre at z 10 instead of running through it.
    EXPECT_NEAR(shot->laser->GetPosition(1).z, 9.0f, 1e-4f);
  }
}

TEST(AmmoLaser, EndsWhenItsLifeHasPassedExactlyAndTellsItsFireControl) {
  Beam beam(0.0f);
  // Replaces the lifetime set by Beam with a span of five clock ticks, so that the end falls on a
  // tick and not between two.
  beam.weapon->lifeTime = ShotRig::ClockSpan(5);
  int over = 0;
  WeaponBehaviour& control = *beam.shooter.weapons.front();
  control.ShootOver = [&] { ++over; };
  AmmoLaserBehaviour* shot = beam.Fire();
  beam.s.rig.Steps(6);
  // Six strikes would cost 60. Losing 40 shows that the life is checked before the strike on the
  // tick where it runs out.
  EXPECT_FLOAT_EQ(ShotRig::Lost(*beam.aimed), 40.0f);  // ticks 1-4; at 5 the life has passed
  EXPECT_FALSE(shot->isActive());
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(shot->laser->enabled());
  EXPECT_TRUE(ResourcesLoader::isIdle(shot->gameObject()));
  EXPECT_EQ(shot->gameObject().parent(), nullptr);
}

// Both targets stand at (10, 0, 10) with an empty box, so the outcome depends only on who is aimed
// at. An ordinary ship ends the beam and logs the miss, while a flagship under manual control puts
// the beam in forward mode, where a miss is allowed.
TEST(AmmoLaser, AMissEndsTheBeamUnlessItFollowsItsOwnAimAtThePilotedFlagship) {
  for (bool piloted : {false, true}) {
    // Targets without collider: the ray meets nothing.
    ShotRig s;
    auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
    FightBehavior* aimed = nullptr;
    if (piloted) {
      DriveShip& flagship = s.Flagship(BattleCamp::Defender, {10, 0, 10}, {0, 0, 0});
      flagship.SwitchDriveState(DriveShip::DriveMode::Manual);  // flown: findable
      aimed = &flagship;
    } else {
      testing_support::UnitSetup setup;
      setup.position = {10, 0, 10};
      setup.box = {0, 0, 0};
      aimed = &s.rig.Ship("plain", BattleCamp::Defender, setup);
    }
    testing_support::LogCapture log;
    auto* shot = dynamic_cast<AmmoLaserBehaviour*>(s.Fire(ShotWeapon(ShotFamily::Laser), shooter, aimed));
    s.rig.Steps(3);
    EXPECT_EQ(shot->isActive(), piloted);
    EXPECT_EQ(shot->forwardMode, piloted);
    EXPECT_EQ(log.contains("----laser no hit anythin...-"), !piloted);
    if (piloted) {
      // The beam runs straight ahead from the shooter at the origin and not towards the flagship
      // at x 10.
      EXPECT_EQ(shot->laser->GetPosition(1), plat::Vector3(0, 0, 1000));
    }
  }
}

TEST(AmmoLaser, EndsAtOnceWhenItsTargetIsResetOrItsHolderDisarmed) {
  for (int way : {0, 1}) {
    Beam beam(0.1f);
    auto& other = beam.s.Ship("other", BattleCamp::Defender, {5, 0, 10});
    AmmoLaserBehaviour* shot = beam.Fire();
    beam.s.rig.Steps(1);
    // The cast makes the message carry a FightBehavior pointer instead of the derived test type. A
    // reset of some other ship must leave the beam burning.
    Messenger::Broadcast(EGameEvent::E_ResetTarget, static_cast<FightBehavior*>(&other));
    EXPECT_TRUE(shot->isActive());
    if (way == 0) {
      Messenger::Broadcast(EGameEvent::E_ResetTarget, static_cast<FightBehavior*>(beam.aimed));
    } else {
      beam.shooter.mSelfAttrib.push_back(std::make_shared<ForbidAttackBuff>());
      // The reset message ends the beam inside the broadcast, but the buff is noticed only when
      // the shot is next stepped.
      beam.s.rig.Steps(1);
    }
    EXPECT_FALSE(shot->isActive()) << way;
  }
}

// The enemy is passed as the target, yet the beam chooses for itself. One friend has too much
// life, one is 20 away with a range of 10, and the patient at half of 1000 is about 5.7 away, so
// only the patient qualifies.
TEST(AmmoCureLaser, HealsTheFirstHurtUnmarkedFriendInRangeUntilTheStopLevelThenFreesIt) {
  ShotRig s;
  auto& healer = s.Ship("healer", BattleCamp::Attacker, {});
  healer.ship()->range = 10.0f;
  auto& fine = s.Ship("fine", BattleCamp::Attacker, {0, 0, 4}, 1000.0f);
  fine.record->setCurrentLife(950.0f);  // above the start level
  auto& far = s.Ship("far", BattleCamp::Attacker, {0, 0, 20});
  far.record->setCurrentLife(100.0f);
  auto& patient = s.Ship("patient", BattleCamp::Attacker, {4, 0, 4});
  patient.record->setCurrentLife(500.0f);
  auto& enemy = s.Ship("enemy", BattleCamp::Defender, {0, 0, 8});
  auto weapon = ShotWeapon(ShotFamily::CureLaser);
  weapon->isRandom = true;
  weapon->originAttack = 200.0f;
  RandomNew::ResetDrawCount();
  AmmoAble* shot = s.Fire(weapon, healer, &enemy);
  // The weapon is marked random, but choosing a patient must not use up draws of the shared
  // generator.
  EXPECT_EQ(RandomNew::drawCount(), 0u);
  ASSERT_EQ(shot->_target.get(), &patient.gameObject());
  // The chosen patient is marked while the beam is on it, which keeps other healing weapons from
  // selecting it. The mark must be gone once the beam ends, or the ship could not be healed this
  // way again.
  EXPECT_FALSE(patient.CanBeCureWeaponSelected());
  EXPECT_TRUE(shot->isCure);
  s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
  EXPECT_FALSE(patient.record->IsLifeLessThan(1.0f));
  EXPECT_TRUE(patient.CanBeCureWeaponSelected());
  EXPECT_EQ(ShotRig::Lost(enemy), 0.0f);
  EXPECT_EQ(fine.record->CurrentLife(), 950.0f);
}

}  // namespace
