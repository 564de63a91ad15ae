/*
 * Fires piercing beams down a lane of three targets and checks whom they strike and how far they
 * reach. On each strike the beam damages the units along its line up to and including the first
 * colonize ship, which blocks the rest. The big laser stores its reach at launch, and since the
 * shot object is reused, that reach has to be restored for the next flight.
 */
#include "battle/ammo/AmmoPointsLaser.h"

#include <gtest/gtest.h>

#include "tests/battle/ammo/ShotRig.h"

namespace {

using namespace shot_tests;

// Two enemies before and behind a defending colonize ship on the +z axis.
struct Lane {
  // No cooldown, so a single step is enough for a strike. The colonize ship at z 10 is 2 deep,
  // which puts its near face at z 9.
  explicit Lane(ShotFamily family) : weapon(ShotWeapon(family)) {
    weapon->hitCD = 0.0f;
    weapon->hitRadius = 0.5f;
    testing_support::UnitSetup setup;
    setup.position = {0, 0, 10};
    setup.box = {2, 2, 2};
    colonize = &s.rig.Unit("colonize", FightBehaviorType::colonizeShip, BattleCamp::Defender, setup);
  }
  // Aims at the ship behind the blocker, so the beam would have to pass through the colonize ship
  // to reach its own target.
  AmmoPointsLaserBehaviour* Fire() {
    return dynamic_cast<AmmoPointsLaserBehaviour*>(s.Fire(weapon, shooter, &behind));
  }

  ShotRig s;
  std::shared_ptr<Weapon> weapon;
  testing_support::TestShip& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  testing_support::TestShip& before = s.Ship("before", BattleCamp::Defender, {0, 0, 5});
  testing_support::TestShip& behind = s.Ship("behind", BattleCamp::Defender, {0, 0, 15});
  testing_support::TestArmed* colonize = nullptr;
};

TEST(AmmoPointsLaser, StrikesEverythingOnTheBeamUpToTheFirstColonizeShip) {
  for (ShotFamily family : {ShotFamily::PenetrateLaser, ShotFamily::BigLaser}) {
    Lane lane(family);
    AmmoPointsLaserBehaviour* shot = lane.Fire();
    ASSERT_NE(shot, nullptr);
    lane.s.rig.Steps(1);
    EXPECT_FLOAT_EQ(ShotRig::Lost(lane.before), 10.0f);
    EXPECT_FLOAT_EQ(ShotRig::Lost(*lane.colonize), 10.0f);
    EXPECT_EQ(ShotRig::Lost(lane.behind), 0.0f);
    // One effect for each unit struck, the ship in front and the colonize ship.
    EXPECT_EQ(shot->m_cacheEffects.size(), 2u);
    EXPECT_NEAR(shot->laser->GetPosition(1).z, 9.0f, 1e-3f);
    EXPECT_TRUE(shot->isActive());
  }
}

TEST(AmmoBigLaser, ReachesItsFullLengthAgainOnTheFlightAfterAColonizeShipCutItShort) {
  Lane lane(ShotFamily::BigLaser);
  lane.weapon->lifeTime = ShotRig::ClockSpan(2);
  auto* shot = dynamic_cast<AmmoBigLaserBehaviour*>(lane.Fire());
  // Already cut to the near face of the colonize ship by the launch, before a step has run.
  EXPECT_NEAR(shot->shootDistance, 9.0f, 1e-3f);
  EXPECT_FLOAT_EQ(shot->laser->startWidth, 1.0f);
  lane.s.rig.StepsUntil([&] { return !shot->isActive(); }, 10);
  // Moves the blocker 30 units aside. A reach left over from the first flight would still stop at
  // 9, short of the ship at z 15.
  lane.colonize->transform().setPosition({30, 0, 10});
  ASSERT_EQ(lane.Fire(), shot);
  EXPECT_FLOAT_EQ(shot->shootDistance, AmmoLaserBehaviour::kShootDistance);
  lane.s.rig.Steps(1);
  EXPECT_GT(ShotRig::Lost(lane.behind), 0.0f);
}

}  // namespace
