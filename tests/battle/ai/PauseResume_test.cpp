// Resuming a paused battle fires again only for units that are attacking.
#include <gtest/gtest.h>

#include "battle/ai/AtkState.h"
#include "battle/ai/NoTargetStates.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "tests/battle/ai/AiFixture.h"

namespace {

using namespace ai_testing;

TEST(ArmerBehaviorPause, ResumingRestartsTheFireOfAttackingUnitsOnly) {
  AiRig rig;
  auto& attacking = rig.Ship("attacking", BattleCamp::Attacker, at(0));
  auto& staying = rig.Ship("staying", BattleCamp::Defender, at(0, 5));
  // Both weapons are firing before the pause, one through AtkState and the other by a direct
  // StartFire. The different results after the resume therefore can't come from one weapon having
  // been idle.
  Enter<AtkState>(attacking, &staying)->Fire();
  Enter<StayState>(staying);
  staying.weapons.front()->StartFire();
  rig.Start();
  BattleSceneBehaviour::PauseTime(true);
  // Both flags must drop here, otherwise the true value after the resume would prove nothing.
  EXPECT_FALSE(attacking.weapons.front()->CanFire);
  EXPECT_FALSE(staying.weapons.front()->CanFire);
  BattleSceneBehaviour::PauseTime(false);
  EXPECT_TRUE(attacking.weapons.front()->CanFire);
  EXPECT_FALSE(staying.weapons.front()->CanFire);
}

}  // namespace
