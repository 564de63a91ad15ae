/*
 * Launches missiles and checks their launch deviation, the point they steer for, when they may
 * strike and how a flight ends. Fire sets a pooled missile up from its weapon, holder and target,
 * and each later step turns it, moves it and looks for a hit. IdlePos is the point it steers
 * towards, whether it has a target or not. Random draws are counted around the launch, because the
 * number of draws from the shared generator is part of the expected behaviour. State of an earlier
 * flight must not leak into the next one, since the same object is used again.
 */
#include "battle/ammo/AmmoMissile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/RandomNew.h"
#include "platform/phys/Collider.h"
#include "tests/battle/ammo/ShotRig.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using namespace shot_tests;

TEST(AmmoMissile, LaunchDrawsItsDeviationTwiceButNotForATurret) {
  struct Case {
    std::int32_t kind;
    bool target;
    std::uint64_t draws;
    bool flies;
  };
  // A missile of kind 1 draws twice even when it has no target and is given up at once. Kind 3 is
  // the turret, which draws nothing.
  const Case cases[] = {{1, true, 2, true}, {3, true, 0, true}, {1, false, 2, false}};
  for (const auto& c : cases) {
    // Twenty seeds sample the range of the deviation. The cases that do not depend on the seed
    // leave this loop after one round.
    for (std::int32_t seed = 1; seed <= 20; ++seed) {
      ShotRig s;
      RandomNew::seed(seed * 7919);
      auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
      auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 30});
      // Reset after the ships exist, so that draws made while building them are not counted as the
      // launch's.
      RandomNew::ResetDrawCount();
      auto* shot = dynamic_cast<AmmoMissile*>(s.Fire(ShotWeapon(ShotFamily::Missile), shooter, c.target ? &aimed : nullptr, c.kind));
      ASSERT_NE(shot, nullptr);
      EXPECT_EQ(RandomNew::drawCount(), c.draws) << c.kind << c.target;
      EXPECT_EQ(shot->isActive(), c.flies);
      if (!c.flies) {
        // A missile that cannot fly goes back to the pool within the launch call, before a step is
        // taken.
        EXPECT_TRUE(ResourcesLoader::isIdle(shot->gameObject()));
        break;
      }
      if (c.kind == 3) {
        // In place of a deviation the turret's missile gets a delay of 0.1 seconds before it may
        // turn.
        EXPECT_FLOAT_EQ(shot->rotateDelay, 0.1f);
        EXPECT_EQ(shot->xAngle, 0.0f);
        EXPECT_EQ(shot->yAngle, 0.0f);
        break;
      }
      EXPECT_EQ(shot->rotateDelay, 0.0f);
      EXPECT_GE(shot->xAngle, -15.0f);
      EXPECT_LE(shot->xAngle, -1.0f);
      EXPECT_GE(shot->yAngle, -15.0f);
      EXPECT_LE(shot->yAngle, 14.0f);
      // The deviation is a whole number of degrees, so it equals its own floor.
      EXPECT_EQ(shot->xAngle, std::floor(shot->xAngle));
    }
  }
}

TEST(AmmoMissile, TakesItsTurnRateAndHomingFromTheWeapon) {
  struct Case {
    float lockSpeed;
    bool track;
    float expectedLock;
    AmmoMissile::MissileType type;
  };
  // A lock speed of 0 means the weapon names none and the missile uses 11, while 3 is taken as it
  // is. The track flag alone picks guided over predictive flight.
  const Case cases[] = {{0.0f, false, 11.0f, AmmoMissile::MissileType::Predictive},
                        {3.0f, true, 3.0f, AmmoMissile::MissileType::Guided}};
  for (const auto& c : cases) {
    ShotRig s;
    auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
    auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 30});
    auto weapon = ShotWeapon(ShotFamily::Missile);
    weapon->lockSpeed = c.lockSpeed;
    weapon->isTrack = c.track;
    auto* shot = dynamic_cast<AmmoMissile*>(s.Fire(weapon, shooter, &aimed));
    EXPECT_EQ(shot->lockSpeed, c.expectedLock);
    EXPECT_EQ(shot->missileType, c.type);
    EXPECT_EQ(shot->IdlePos(), plat::Vector3(0, 0, 30));
  }
}

// The launch point at the origin lies inside the bubble, which reaches from x -2 to 8 around the
// ship at x 3. The bubble itself cannot be struck, but the ship within it can.
TEST(AmmoMissile, ATriggerContactArmsTheSweepForTwoStepsOnlyForWhatItMayStrike) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto& mate = s.Ship("mate", BattleCamp::Attacker, {5, 0, 0});
  auto& enemy = s.Ship("enemy", BattleCamp::Defender, {0, 0, 30});
  auto& shielded = s.Ship("shielded", BattleCamp::Defender, {3, 0, 0});
  auto& bubble = s.rig.harness().engine().CreateObject("bubble", &shielded.gameObject());
  bubble.setLayer(2);
  auto& around = bubble.AddComponent<plat::phys::BoxCollider>();
  around.setSize({10, 10, 10});  // holds the launch point
  auto* shot = dynamic_cast<AmmoMissile*>(s.Fire(ShotWeapon(ShotFamily::Missile), shooter, &enemy));
  EXPECT_FALSE(shot->IsHittable(shooter.m_colider.get()));
  EXPECT_FALSE(shot->IsHittable(mate.m_colider.get()));
  EXPECT_FALSE(shot->IsHittable(&around));
  EXPECT_TRUE(shot->IsHittable(shielded.m_colider.get()));
  EXPECT_FALSE(shot->EnableHit());
  shot->OnTriggerEnter(*mate.m_colider);
  EXPECT_FALSE(shot->EnableHit());
  // Contact with an enemy allows two sweeps. Each call of EnableHit uses one up, so the query
  // changes state and the third call answers false.
  shot->OnTriggerEnter(*enemy.m_colider);
  EXPECT_TRUE(shot->EnableHit());
  EXPECT_TRUE(shot->EnableHit());
  EXPECT_FALSE(shot->EnableHit());
}

TEST(AmmoMissile, HomesOnItsTargetAndStrikesIt) {
  // The target stands off the launch axis, so both ways of steering have to turn the missile to
  // reach it.
  for (bool track : {true, false}) {
    ShotRig s;
    auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
    auto& aimed = s.Ship("aimed", BattleCamp::Defender, {6, 0, 12});
    auto weapon = ShotWeapon(ShotFamily::Missile);
    weapon->isTrack = track;
    AmmoAble* shot = s.Fire(weapon, shooter, &aimed);
    int steps = s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
    EXPECT_LT(steps, 100) << track;
    EXPECT_FLOAT_EQ(ShotRig::Lost(aimed), 10.0f) << track;
    EXPECT_EQ(shot->gameObject().GetComponent<plat::phys::BoxCollider>(), nullptr);  // trigger box removed
  }
}

TEST(AmmoMissile, LeadPointFallsBackToTheAimWithoutAFiniteSolution) {
  const plat::Vector3 from(0, 0, 0);
  const plat::Vector3 aim(0, 0, 10);
  // Standing target: the aim itself.
  EXPECT_EQ(AmmoMissile::LeadPoint(from, aim, aim, 20.0f, 0.02f), aim);
  // Moving across at 5 units/s: led ahead of it.
  plat::Vector3 lead = AmmoMissile::LeadPoint(from, aim, aim - plat::Vector3(0.1f, 0, 0), 20.0f, 0.02f);
  // The aim moved 0.1 in 0.02 seconds towards +x, so the lead must lie on that side. Its exact
  // length is left open.
  EXPECT_GT(lead.x, 0.0f);
  // A target moving away as fast as the missile flies: the time to lead by is not finite.
  plat::Vector3 away = AmmoMissile::LeadPoint(from, aim, aim - plat::Vector3(0, 0, 10), 20.0f, 0.5f);
  // Ten units in half a second is 20 units per second, the missile's own speed, straight away from
  // it. The gap never closes, so the plain aim is returned.
  EXPECT_EQ(away, aim);
}

// The lead is computed from the target's previous position. If that were kept from the last
// flight, the first step would see a jump between two unrelated points and lead far off.
TEST(AmmoMissile, ANewFlightLeadsFromNothingNotFromThePreviousFlightsAim) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 12});
  auto weapon = ShotWeapon(ShotFamily::Missile);
  auto* shot = dynamic_cast<AmmoMissile*>(s.Fire(weapon, shooter, &aimed));
  s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
  EXPECT_NE(shot->targetLastPos, plat::Vector3::zero);
  // Getting the same object back proves the reuse, without which the next check would show
  // nothing.
  ASSERT_EQ(s.Fire(weapon, shooter, &aimed), shot);
  EXPECT_EQ(shot->targetLastPos, plat::Vector3::zero);
}

TEST(AmmoPointMissile, AimsAtARandomPointOfTheTargetsGrownBoxAndBurstsThere) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  testing_support::UnitSetup setup;
  setup.position = {0, 0, 3};
  setup.box = {0, 0, 0};  // nothing to strike directly: only the burst reaches it
  auto& aimed = s.rig.Ship("aimed", BattleCamp::Defender, setup);
  auto weapon = ShotWeapon(ShotFamily::BomberMissile);
  weapon->speed = 5.0f;
  weapon->lifeTime = 10.0f;
  weapon->lockSpeed = 100.0f;
  weapon->isTrack = true;
  // A radius of 2 is wider than the largest possible offset, so a burst at the chosen point still
  // reaches the target's centre.
  weapon->hitRadius = 2.0f;
  weapon->hitDecay = 1.0f;
  RandomNew::ResetDrawCount();
  auto* shot = dynamic_cast<AmmoPointMissile*>(s.Fire(weapon, shooter, &aimed));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(RandomNew::drawCount(), 4u + 2u);  // range, x, y, z; then the deviation
  // About 0.87, half the diagonal of a cube with side 1, which is what an empty box grows to.
  EXPECT_LE(shot->m_offset.magnitude(), std::sqrt(3.0f) * 0.5f + 1e-4f);
  EXPECT_EQ(shot->IdlePos(), aimed.transform().position() + shot->m_offset);
  int steps = s.rig.StepsUntil([&] { return !shot->isActive(); }, 600);
  // Three units at speed 5 take about 0.6 seconds against a lifetime of 10, so an early end means
  // it burst at its point and did not run out of life.
  EXPECT_LT(steps, 100);
  EXPECT_GT(ShotRig::Lost(aimed), 0.0f);
}

}  // namespace

namespace {

using namespace shot_tests;

// With no target the aim lies 100 units ahead. The plain flagship at x 5 gets (0, 0, 100), a
// direction scaled from the origin, while the piloted one gets (5, 0, 100), a point ahead of the
// ship.
TEST(AmmoMissile, AFlagshipsMissileWithoutTargetFliesAlongItsNoseOrThePilotsSight) {
  enum class Holder { Plain, Piloted, PilotedScatter };
  for (Holder kind : {Holder::Plain, Holder::Piloted, Holder::PilotedScatter}) {
    ShotRig s;
    FightBehavior* flagship = nullptr;
    if (kind == Holder::Plain) {
      flagship = &s.Ship("flagship", BattleCamp::Attacker, {5, 0, 0});
    } else {
      flagship = &s.Flagship(BattleCamp::Attacker, {5, 0, 0});  // no camera: the sight is its nose
    }
    auto weapon = ShotWeapon(ShotFamily::Missile);
    weapon->isRandom = kind == Holder::PilotedScatter;
    RandomNew::ResetDrawCount();
    auto* shot = dynamic_cast<AmmoMissile*>(s.Fire(weapon, *flagship, nullptr, Ship::KIND_FLAG));
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->isActive());
    EXPECT_EQ(RandomNew::drawCount(), 2u);  // the scatter is the engine generator's
    const float reach = 2.0f * 50.0f;
    const plat::Vector3 sightPoint(5, 0, reach);
    switch (kind) {
      case Holder::Plain:
        // The nose times the reach, not offset by the flagship's position.
        EXPECT_EQ(shot->IdlePos(), plat::Vector3(0, 0, reach));
        break;
      case Holder::Piloted:
        EXPECT_EQ(shot->IdlePos(), sightPoint);
        break;
      case Holder::PilotedScatter:
        // At a reach of 100 the scatter moves the aim by at most about 13.2 units. It stays in the
        // plane at that distance, which the z check confirms.
        EXPECT_LE(plat::Vector3::Distance(shot->IdlePos(), sightPoint), reach * 0.1316525f + 1e-3f);
        EXPECT_NEAR(shot->IdlePos().z, reach, 1e-3f);
        break;
    }
    // Only the scattered missile is turned onto its aim.
    plat::Vector3 heading = kind == Holder::PilotedScatter
                                ? (shot->IdlePos() - flagship->transform().position()).normalized()
                                : plat::Vector3::forward;
    // A dot product of 1 between unit vectors means that they point the same way.
    EXPECT_NEAR(plat::Vector3::Dot(shot->transform().forward(), heading), 1.0f, 1e-4f);
  }
}

TEST(AmmoMissile, AMissileThatLostItsTargetPicksANewOneWhileItMayReselect) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {0, 0, -10});
  auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 40});
  auto& nearOrigin = s.Ship("near", BattleCamp::Defender, {1, 0, 0});
  auto weapon = ShotWeapon(ShotFamily::Missile);
  weapon->isReSelect = true;
  AmmoAble* shot = s.Fire(weapon, shooter, &aimed);
  // Takes the target away in mid-flight, as if it had been lost. The next step has to find another
  // one.
  shot->_target = nullptr;
  s.rig.Steps(1);
  // Around the centre of the last re-aim: zero for a flight that made none.
  EXPECT_EQ(shot->_target.get(), &nearOrigin.gameObject());
}

TEST(AmmoMissile, ATurretsMissileFliesStraightForATenthOfASecond) {
  ShotRig s;
  auto& turret = s.Ship("turret", BattleCamp::Defender, {});
  auto& aimed = s.Ship("aimed", BattleCamp::Attacker, {20, 0, 20});
  auto* shot = dynamic_cast<AmmoMissile*>(s.Fire(ShotWeapon(ShotFamily::Missile), turret, &aimed, Ship::KIND_TURRET));
  // Clears the launch heading, so that a later turn can be read from the forward vector alone.
  shot->transform().setRotation(plat::Quaternion::identity);
  s.rig.Steps(5);
  EXPECT_EQ(shot->transform().forward(), plat::Vector3::forward);
  // The delay of 0.1 seconds is over within these two steps, and the nose starts to swing towards
  // the target on the +x side.
  s.rig.Steps(2);
  EXPECT_GT(shot->transform().forward().x, 0.0f);
}

TEST(AmmoMissile, AHealingMissileHealsTheFriendItStrikesWithoutSplash) {
  ShotRig s;
  auto& healer = s.Ship("healer", BattleCamp::Attacker, {});
  auto& patient = s.Ship("patient", BattleCamp::Attacker, {0, 0, 10});
  patient.record->setCurrentLife(500.0f);
  // The enemy floats 2.5 from the patient, well inside the hit radius of 5, so a splash would have
  // hurt it.
  auto& enemy = s.Ship("enemy", BattleCamp::Defender, {0, 2.5f, 10});
  auto weapon = ShotWeapon(ShotFamily::Missile);
  weapon->cure = 1;
  weapon->isTrack = true;
  weapon->hitRadius = 5.0f;
  weapon->hitDecay = 1.0f;
  AmmoAble* shot = s.Fire(weapon, healer, &patient);
  EXPECT_TRUE(shot->isCure);
  s.rig.StepsUntil([&] { return !shot->isActive(); }, 100);
  EXPECT_FLOAT_EQ(patient.record->CurrentLife(), 510.0f);
  EXPECT_EQ(ShotRig::Lost(enemy), 0.0f);
}

}  // namespace
