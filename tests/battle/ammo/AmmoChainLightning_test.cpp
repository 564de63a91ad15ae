/*
 * Checks how a chain laser picks up to two further targets at launch and strikes along the whole
 * chain on the next step. Each jump looks for enemies within randomRadius of the last target and
 * draws a random number only if there are several. The Chain fixture holds the shooter, the first
 * target and the weapon, and a test adds the other ships before it calls Fire. A shield standing
 * between two targets can refuse the jump and take its damage.
 */
#include "battle/ammo/AmmoChainLightning.h"

#include <gtest/gtest.h>

#include "battle/buffs/ShieldBuffs.h"
#include "core/RandomNew.h"
#include "platform/phys/Collider.h"
#include "tests/battle/ammo/ShotRig.h"

namespace {

using namespace shot_tests;

// A shield that never lets a chain pass and keeps what it took.
class RefusingShield : public ShieldBuff {
 public:
  float taken = 0.0f;
  // Only adds up the damage and passes nothing on, so the keeper's own health stays untouched.
  void OnAmmoHit(HitEvent* hit) override { taken += hit->m_damageData; }
  bool CanChainLiginting(const plat::Vector3&) const override { return false; }
};

struct Chain {
  // The body runs after all members are ready, though weapon is declared last. A hitCD of 0 lets
  // the beam strike on the very first step, and 4 is the reach of a jump.
  Chain() {
    weapon->hitCD = 0.0f;
    weapon->randomRadius = 4.0f;
  }
  AmmoChainLightningBehaviour* Fire() {
    return dynamic_cast<AmmoChainLightningBehaviour*>(s.Fire(weapon, shooter, first));
  }

  ShotRig s;
  testing_support::TestShip& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  testing_support::TestShip* first = &s.Ship("first", BattleCamp::Defender, {0, 0, 10});
  std::shared_ptr<Weapon> weapon = ShotWeapon(ShotFamily::Chain);
};

TEST(AmmoChainLightning, AFullChainStrikesThreeTimesWithTheFullAttackWithoutDrawingForOneCandidate) {
  Chain chain;
  // The second ship is 3 from the first. The third is about 5.4 from the first but 2.8 from the
  // second, so each jump has exactly one candidate and nothing is drawn.
  auto& second = chain.s.Ship("second", BattleCamp::Defender, {0, 0, 13});
  auto& third = chain.s.Ship("third", BattleCamp::Defender, {0, 2, 15});
  chain.s.Ship("behind", BattleCamp::Defender, {0, 0, -5});  // out of reach
  RandomNew::ResetDrawCount();
  AmmoChainLightningBehaviour* shot = chain.Fire();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(RandomNew::drawCount(), 0u);
  EXPECT_EQ(shot->m_target2.get(), &second);
  EXPECT_EQ(shot->m_target3.get(), &third);
  chain.s.rig.Steps(1);
  EXPECT_FLOAT_EQ(ShotRig::Lost(*chain.first), 10.0f);
  EXPECT_FLOAT_EQ(ShotRig::Lost(second), 10.0f);
  EXPECT_FLOAT_EQ(ShotRig::Lost(third), 10.0f);
  // The four points are the beam's start and the three units. The line has 3 * 3 + 1 = 10
  // positions, so index 9 is the last unit.
  ASSERT_EQ(shot->hitPoints.size(), 4u);
  // Three segments of one start and two zig-zag points each, and the last point.
  EXPECT_EQ(shot->laser->positionCount(), 10);
  EXPECT_EQ(shot->laser->GetPosition(9), third.transform().position());
}

TEST(AmmoChainLightning, DrawsAmongSeveralCandidatesAndIsAPlainBeamWithoutAny) {
  for (int candidates : {0, 2}) {
    Chain chain;
    // The two ships are 3 and about 3.6 from the first target, both within 4, so the first jump
    // draws. The second jump has just the other ship left and draws nothing.
    for (int i = 0; i < candidates; ++i) chain.s.Ship("c" + std::to_string(i), BattleCamp::Defender, {float(i) * 2.0f, 0, 13});
    RandomNew::ResetDrawCount();
    AmmoChainLightningBehaviour* shot = chain.Fire();
    EXPECT_EQ(RandomNew::drawCount(), candidates == 0 ? 0u : 1u) << candidates;
    EXPECT_EQ(bool(shot->m_target2), candidates > 0);
    chain.s.rig.Steps(1);
    EXPECT_FLOAT_EQ(ShotRig::Lost(*chain.first), 10.0f);
  }
}

TEST(AmmoChainLightning, ARefusingShieldOnTheWayTakesTheJumpAndSparesTheUnitBehindIt) {
  Chain chain;
  auto& second = chain.s.Ship("second", BattleCamp::Defender, {0, 0, 13});
  auto& third = chain.s.Ship("third", BattleCamp::Defender, {0, 0, 16});
  // A unit of the shooter's side (never a chain target) whose shield wall stands between.
  auto& keeper = chain.s.Ship("keeper", BattleCamp::Attacker, {5, 0, 14.5f});
  auto shield = std::make_shared<RefusingShield>();
  keeper.mSelfAttrib.push_back(shield);
  auto& wall = chain.s.rig.harness().engine().CreateObject("wall", &keeper.gameObject());
  wall.setLayer(2);
  // The keeper stands at x 5, so this offset puts the wall at (0, 0, 14.5), in the gap between the
  // second ship at 13 and the third at 16.
  wall.transform().setLocalPosition({-5, 0, 0});
  wall.AddComponent<plat::phys::BoxCollider>().setSize({3, 3, 0.2f});
  chain.Fire();
  chain.s.rig.Steps(1);
  EXPECT_FLOAT_EQ(ShotRig::Lost(second), 10.0f);
  EXPECT_EQ(ShotRig::Lost(third), 0.0f);
  // The refused jump still delivers its full 10, but to the shield of the unit that owns the wall.
  EXPECT_FLOAT_EQ(shield->taken, 10.0f);
  EXPECT_EQ(ShotRig::Lost(keeper), 0.0f);
}

}  // namespace
