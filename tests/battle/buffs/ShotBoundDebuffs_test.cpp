/*
 * Follows debuffs that live only as long as the shot that caused them. A hit whose weapon carries
 * a release row gives the shooter a release buff, and that buff puts a pin or a change of side on
 * the unit hit, with the shooter as its Releaser. The release buff moves the debuff when the beam
 * reaches another unit and listens to the shooter's first weapon, whose OnShoot and ShootOver mark
 * the start and end of a shot. The debuff also watches its releaser and ends by itself when that
 * one dies or, for a pin, marches away.
 */
#include <gtest/gtest.h>

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/units/WeaponBehaviour.h"
#include "platform/anim/Animator.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;
using testing_support::TestShip;

// A beam carrier (attacker, with a disabled animator and a locking ship record) and two
// defenders it sweeps over.
struct BeamCarrierRig {
  // Has to stay the first member: the references below are initialised in order of declaration and
  // call into it.
  BattleRig rig;
  TestShip& carrier = rig.Ship("carrier", BattleCamp::Attacker);
  TestShip& a = rig.Ship("a", BattleCamp::Defender);
  TestShip& b = rig.Ship("b", BattleCamp::Defender);
  plat::Animator* animator = nullptr;

  BeamCarrierRig() {
    animator = &carrier.gameObject().AddComponent<plat::Animator>();
    auto controller = std::make_shared<plat::AnimatorController>();
    controller->parameters.push_back({"Fire", plat::AnimatorParameterType::Bool, 0.0f});
    animator->setController(controller);
    // Starts disabled so a test can see that the release buff itself switches the animator on.
    animator->setEnabled(false);
    auto* record = static_cast<::Ship*>(carrier.record.get());
    record->lockTarget = true;
    // The type is also the key under which a unit locked by this carrier files the lock, looked up
    // later as 3 in beSelectedDic.
    record->type = 3;
    rig.Start();
  }

  // Each call makes a new weapon, so tests that mean one continuing beam keep the result and pass
  // it to several hits.
  std::shared_ptr<Weapon> weapon(std::int16_t releaseRow) {
    auto shot = std::make_shared<Weapon>();
    shot->attackType = Weapon::LASER;
    shot->HitBuff = {rig.Row(releaseRow)};
    return shot;
  }
  WeaponBehaviour& first() { return *carrier.weapons.front(); }
  const ::Ship* lock() const { return static_cast<const ::Ship*>(carrier.record.get()); }
};

TEST(ReleaseGravitonBeamBuff, PinsTheUnitHitMovesOnUnpinningTheLastAndEndsWithTheShot) {
  BeamCarrierRig beam;
  auto weapon = beam.weapon(2601);
  beam.rig.Hit(beam.a, 10, &beam.carrier, weapon);
  auto* release = beam.carrier.getBuff<ReleaseGravitonBeamBuff>();
  ASSERT_TRUE(release);
  EXPECT_TRUE(beam.animator->enabled());
  EXPECT_TRUE(beam.animator->GetBool("Fire"));  // opened with the release
  auto* pin = beam.a.getBuff<GravitonBeamBuff>();
  ASSERT_TRUE(pin);
  EXPECT_EQ(pin->Releaser(), &beam.carrier);
  EXPECT_EQ(beam.a.ai.calls, (std::vector<std::string>{"StopFire", "StopMove", "StopRotate"}));

  // The same unit again keeps its pin; the beam moving on frees a before pinning b.
  beam.rig.Hit(beam.a, 10, &beam.carrier, weapon);
  // Comparing pointers shows that the pin is the very same object and was not removed and created
  // anew.
  EXPECT_EQ(beam.a.getBuff<GravitonBeamBuff>(), pin);
  beam.a.ai.calls.clear();
  beam.rig.Hit(beam.b, 10, &beam.carrier, weapon);
  EXPECT_FALSE(beam.a.HasBuff<GravitonBeamBuff>());
  EXPECT_EQ(beam.a.ai.count("ResetAI"), 1);
  ASSERT_TRUE(beam.b.HasBuff<GravitonBeamBuff>());

  // A second carrier does not take over b's pin.
  auto& other = beam.rig.Ship("other", BattleCamp::Attacker);
  // The second carrier still gets its own release buff, but b keeps a single pin that belongs to
  // the first releaser.
  beam.rig.Hit(beam.b, 10, &other, beam.weapon(2601));
  ASSERT_TRUE(other.HasBuff<ReleaseGravitonBeamBuff>());
  EXPECT_EQ(beam.b.getBuffList<GravitonBeamBuff>().size(), 1u);
  EXPECT_EQ(beam.b.getBuff<GravitonBeamBuff>()->Releaser(), &beam.carrier);

  // The end of the first weapon's shot closes the look and frees b.
  beam.first().ShootOver.Invoke();
  EXPECT_FALSE(beam.animator->GetBool("Fire"));
  EXPECT_FALSE(beam.b.HasBuff<GravitonBeamBuff>());
  // A new shot opens the look again although no unit is pinned at this moment; the release buff
  // has outlived the end of the previous shot.
  beam.first().OnShoot();
  EXPECT_TRUE(beam.animator->GetBool("Fire"));
}

TEST(ReleaseGravitonBeamBuff, TheLookClosesInTheFirstStepWithinTheLastSevenTenths) {
  struct Case {
    float life;
    float closedAfter;  // seconds after the shot
  };
  // A shot of 2.0 s closes at 2.0 - 0.7 = 1.3 s. Shots of 0.5 and 0.7 s are within their last 0.7
  // s from the start, so they close in the first step of 0.02 s. The tolerance allows for one
  // step.
  const Case cases[] = {{0.5f, 0.02f}, {0.7f, 0.02f}, {2.0f, 1.3f}};
  for (const Case& c : cases) {
    BeamCarrierRig beam;
    beam.first().m_weapon->lifeTime = c.life;
    beam.rig.Hit(beam.a, 10, &beam.carrier, beam.weapon(2601));
    const float shot = beam.rig.clock();
    // Set by hand so that the buff measures the shot from the same moment as the test does.
    beam.first().m_lastFireTime = shot;  // a shot now
    beam.first().OnShoot();
    ASSERT_TRUE(beam.animator->GetBool("Fire")) << c.life;
    beam.rig.StepsUntil([&] { return !beam.animator->GetBool("Fire"); }, 500);
    EXPECT_NEAR(beam.rig.clock() - shot, c.closedAfter, 0.021f) << c.life;
  }
}

TEST(ShotBoundDebuffs, KillingTheReleaserEndsEveryDebuffNextStepAndFreesItsLock) {
  for (std::int16_t release : {2601, 2801}) {
    BeamCarrierRig beam;
    beam.a.AddBeSelected(beam.lock());
    beam.rig.Hit(beam.a, 10, &beam.carrier, beam.weapon(release));
    const bool pinned = beam.a.HasBuff<GravitonBeamBuff>(), turned = beam.a.HasBuff<FriendlyFire>();
    EXPECT_TRUE(release == 2601 ? pinned : turned) << release;
    // No ShootOver is raised here, so the debuff has to notice the death of its releaser in its
    // own step.
    beam.carrier.record->setCurrentLife(0.0f);
    beam.rig.Steps(1);
    EXPECT_FALSE(beam.a.HasBuff<GravitonBeamBuff>() || beam.a.HasBuff<FriendlyFire>()) << release;
    // The lock counts as freed whether its entry is gone or is still there holding null.
    EXPECT_EQ(beam.a.beSelectedDic.find(3) ? *beam.a.beSelectedDic.find(3) : nullptr, nullptr) << release;
  }
}

TEST(ReleaseGravitonBeamBuff, APinEndsWhenItsReleaserMarchesAway) {
  BeamCarrierRig beam;
  beam.rig.Hit(beam.a, 10, &beam.carrier, beam.weapon(2601));
  beam.rig.Steps(2);
  ASSERT_TRUE(beam.a.HasBuff<GravitonBeamBuff>());  // a releaser of a plain state keeps it
  // The releaser is alive and its shot has not ended; the new AI state is the only change that can
  // end the pin.
  beam.carrier.mAIState = std::make_shared<MarchState>();
  beam.rig.Steps(1);
  EXPECT_FALSE(beam.a.HasBuff<GravitonBeamBuff>());
}

TEST(ReleaseFriendlfFireBuff, TurnsTheUnitHitFreesTheLastFirstAndEndsWithTheShot) {
  BeamCarrierRig beam;
  auto weapon = beam.weapon(2801);
  beam.rig.Hit(beam.a, 10, &beam.carrier, weapon);
  auto* turned = beam.a.getBuff<FriendlyFire>();
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->Releaser(), &beam.carrier);
  // Changing sides resets the AI once so that it chooses again; being freed resets it a second
  // time.
  EXPECT_EQ(beam.a.ai.count("ResetAI"), 1);

  // b turned, a freed first (and its AI reset by the manager's removal).
  beam.rig.Hit(beam.b, 10, &beam.carrier, weapon);
  EXPECT_FALSE(beam.a.HasBuff<FriendlyFire>());
  EXPECT_EQ(beam.a.ai.count("ResetAI"), 2);
  EXPECT_TRUE(beam.b.HasBuff<FriendlyFire>());

  beam.first().ShootOver.Invoke();
  EXPECT_FALSE(beam.b.HasBuff<FriendlyFire>());
  // The release ending with its ship removes its listener: a later shot end reaches nothing.
  beam.rig.Hit(beam.b, 10, &beam.carrier, weapon);
  beam.carrier.RemoveBattleBuff<ReleaseFriendlfFireBuff>();
  EXPECT_FALSE(beam.b.HasBuff<FriendlyFire>());
  // Nothing is checked after this call: it only has to run without reaching the release buff that
  // was just removed.
  beam.first().ShootOver.Invoke();
}

TEST(ShotBoundDebuffs, AHolderThatIsNotAShipStaysInert) {
  BattleRig rig;
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Attacker);
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  rig.Start();
  for (std::int16_t release : {2601, 2801}) {
    auto weapon = std::make_shared<Weapon>();
    weapon->HitBuff = {rig.Row(release)};
    rig.Hit(ship, 10, &turret, weapon);
    // The second hit covers the path where an earlier hit has already gone through, and the
    // closing step lets any buff left on the units update once.
    rig.Hit(ship, 10, &turret, weapon);
  }
  EXPECT_FALSE(ship.HasBuff<GravitonBeamBuff>());
  EXPECT_FALSE(ship.HasBuff<FriendlyFire>());
  rig.Steps(1);
}

}  // namespace
