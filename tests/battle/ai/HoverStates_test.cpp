/*
 * Checks the hovering states of attackers and defenders: where they fly, when they choose a new
 * point and how they leave. Random draws serve as the measure, because a new hover point costs
 * three of them, so the difference in the draw count shows whether a point was chosen. Entering a
 * state already picks a target if there is one, so units are placed before the entry that should
 * see them and after the one that should not.
 */
#include "battle/ai/HoverState.h"

#include <gtest/gtest.h>

#include "battle/ai/LockState.h"
#include "battle/ai/NoTargetStates.h"
#include "core/RandomNew.h"
#include "tests/battle/ai/AiFixture.h"

namespace {

using namespace ai_testing;

TEST(HoverState, AnAttackerWithoutTargetCirclesAboveTheCentreAndRenewsItsPointWithinPointTwo) {
  AiRig rig;
  auto& bomber = rig.Ship("bomber", BattleCamp::Attacker, at(0, -6));
  std::uint64_t before = RandomNew::drawCount();
  auto hover = Enter<HoverState>(bomber);
  EXPECT_EQ(RandomNew::drawCount(), before + 4);  // its phase and one hover point
  EXPECT_FLOAT_EQ(hover->mHoverPointCenter.y, rig.tuning->轰炸机起始高度);
  EXPECT_FLOAT_EQ(hover->mHoverRadius, rig.tuning->轰炸机徘徊范围);
  float r = hover->mHoverRadius;
  EXPECT_GE(hover->mHoverPoint.y, hover->mHoverPointCenter.y);
  EXPECT_LE(plat::Vector3::Distance(hover->mHoverPoint, hover->mHoverPointCenter), r * 1.2f);

  struct Case {
    float off;
    std::uint64_t draws;
  };
  // The limit is strict: at 0.19 from the point Move draws for a new one, at 0.2 it does not. The
  // position is worked out from mHoverPoint on each pass because the first pass has replaced it.
  for (const Case& c : {Case{0.19f, 3}, Case{0.2f, 0}}) {
    bomber.transform().setPosition(hover->mHoverPoint + plat::Vector3{c.off, 0, 0});
    before = RandomNew::drawCount();
    Unstepped([&] {
      hover->Move();
      return 0;
    });
    EXPECT_EQ(RandomNew::drawCount(), before + c.draws) << c.off;
  }
}

// The enemy 60 away is out of range, so a radius of 3 gives four steps of three draws, 12 in all,
// and a radius of 0 gives none. The single step before the count keeps the start and first step
// out of it.
TEST(HoverState, DrawsThreeOnEveryOutOfRangeStepAndNoneWithARadiusOfZero) {
  for (float radius : {3.0f, 0.0f}) {
    AiRig rig;
    rig.tuning->轰炸机徘徊范围 = radius;
    auto& bomber = rig.Ship("bomber", BattleCamp::Attacker, at(0));
    auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(0, 60));
    auto hover = Enter<HoverState>(bomber);
    EXPECT_EQ(bomber.target(), &enemy);
    rig.Start();
    rig.Steps(1);
    std::uint64_t before = RandomNew::drawCount();
    rig.Steps(4);
    EXPECT_EQ(RandomNew::drawCount() - before, radius > 0 ? 12u : 0u) << radius;
    EXPECT_EQ(bomber.mAIState, hover);
  }
}

// The craft is marked as a child ship but is given no carrier. Its type 2 becomes 1 in both
// halves, whether the Step returns MarchState or the same hover state; the type is set back to 2
// in between so that the second change can be seen.
TEST(HoverState, ACraftWhoseCarrierIsGoneTakesAiTypeOne) {
  AiRig rig;
  auto& craft = rig.Ship("craft", BattleCamp::Attacker, at(0));
  craft.m_IsChildShip = true;
  RecordOf(craft).AIType = 2;
  auto hover = Enter<HoverState>(craft);
  rig.Start();
  std::shared_ptr<AIState> next = Unstepped([&] { return hover->Step(); });
  EXPECT_TRUE(dynamic_cast<MarchState*>(next.get()));
  EXPECT_EQ(RecordOf(craft).AIType, 1);

  // With a target it hovers on, its record saying type 1.
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(0, 60));
  RecordOf(craft).AIType = 2;
  auto armed = Enter<HoverState>(craft);
  ASSERT_EQ(armed->Target.get(), &enemy);
  EXPECT_EQ(Unstepped([&] { return armed->Step(); }), armed);
  EXPECT_EQ(RecordOf(craft).AIType, 1);
}

TEST(HoverStates, ATauntMovesADefenderIntoLockButAnAttackerRetargetsItself) {
  AiRig rig;
  auto& attacker = rig.Ship("attacker", BattleCamp::Attacker, at(0));
  auto& defender = rig.Ship("defender", BattleCamp::Defender, at(0, 30));
  auto& taunterA = rig.Ship("taunterA", BattleCamp::Defender, at(0, 60));
  auto& taunterD = rig.Ship("taunterD", BattleCamp::Attacker, at(0, -60));
  auto hover = Enter<HoverState>(attacker);
  auto defend = Enter<DefendHoverState>(defender);
  rig.Start();
  ASSERT_TRUE(attacker.AddBattleBuff(rig.Row(11), &taunterA));
  ASSERT_TRUE(defender.AddBattleBuff(rig.Row(11), &taunterD));
  EXPECT_EQ(Unstepped([&] { return hover->Step(); }), hover);
  EXPECT_EQ(attacker.target(), &taunterA);
  std::shared_ptr<AIState> next = Unstepped([&] { return defend->Step(); });
  auto* lock = dynamic_cast<LockState*>(next.get());
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock->Target.get(), &taunterD);
}

TEST(DefendHoverState, StandsAndFiresInRangeThenDropsTheTargetAndFliesOn) {
  AiRig rig;
  auto& defender = rig.Ship("defender", BattleCamp::Defender, at(0));
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker, at(0, 5));
  auto defend = Enter<DefendHoverState>(defender);
  ASSERT_EQ(defender.target(), &enemy);
  EXPECT_EQ(defend->mHoverPoint, enemy.transform().position());
  rig.Start();
  defender.ai.calls.clear();
  defend->Fire();
  EXPECT_TRUE(defender.weapons.front()->CanFire);
  EXPECT_EQ(defender.ai.count("StopMove"), 1);

  // At 5 the ship stood still and fired; at 40 the same call clears the target and stops the fire.
  // Fire is called directly, so no state change can be the cause.
  enemy.transform().setPosition({0, 0, 40});
  defend->Fire();
  EXPECT_EQ(defender.target(), nullptr);
  EXPECT_FALSE(defender.weapons.front()->CanFire);
}

}  // namespace
