// The battle draws of the AI states, transition by transition.
#include <gtest/gtest.h>

#include <functional>

#include "battle/ai/AtkState.h"
#include "battle/ai/FindWayState.h"
#include "battle/ai/LockState.h"
#include "battle/ai/NoTargetStates.h"
#include "battle/session/BattleManager.h"
#include "core/RandomNew.h"
#include "tests/battle/ai/AiFixture.h"

namespace {

using namespace ai_testing;

// Each count includes the draw of the state the case starts in.
TEST(AIStateDraws, EachTransitionDrawsOncePerStateBuiltDroppedOnesIncluded) {
  struct Case {
    const char* what;
    // Gets a new rig with self at the origin and enemy 5 ahead. States that run builds itself are
    // counted: a bound StayState plus the LockState its Step returns make 2.
    std::function<std::shared_ptr<AIState>(AiRig&, ArmerBehavior&, FightBehavior&)> run;
    std::uint64_t draws;
  };
  const Case cases[] = {
      {"stay finds a target: lock",
       [](AiRig&, ArmerBehavior& self, FightBehavior&) { return Bind<StayState>(self)->Step(); }, 2},
      {"lock in range: attack",
       [](AiRig&, ArmerBehavior& self, FightBehavior& enemy) { return Enter<LockState>(self, &enemy)->Step(); }, 2},
      {"attack beyond range: lock",
       [](AiRig&, ArmerBehavior& self, FightBehavior& enemy) {
         auto atk = Enter<AtkState>(self, &enemy);
         enemy.transform().setPosition({0, 0, 30});
         return atk->Step();
       },
       2},
      {"attack inside rangeMin: the no-target state",
       [](AiRig&, ArmerBehavior& self, FightBehavior& enemy) {
         auto atk = Enter<AtkState>(self, &enemy);
         // The enemy is 5 away, so raising rangeMin to 6 after the entry puts it too close without
         // moving either ship.
         self.ship()->rangeMin = 6.0f;
         return atk->Step();
       },
       2},
      {"way-finding entry in an attack-formation battle builds and drops a state",
       [](AiRig&, ArmerBehavior& self, FightBehavior& enemy) {
         BattleManager::battleMode = BattleType::SLG_ATTACK_FORMATION;
         auto state = std::make_shared<FindWayState>(&enemy);
         // Entering the state here builds a second one and drops it, which is the second draw. The
         // static mode is put back before returning, so that later cases start from NONE.
         self.SwitchState(state);
         BattleManager::battleMode = BattleType::NONE;
         return state;
       },
       2},
      {"flight over: the no-target state",
       [](AiRig&, ArmerBehavior& self, FightBehavior&) {
         auto fly = std::make_shared<FlyState>();
         self.SwitchState(fly);
         fly->time = 0.0f;
         return fly->Step();
       },
       2},
      {"the rule for an unknown type builds nothing",
       [](AiRig&, ArmerBehavior&, FightBehavior&) { return AIState::GetNoTargetState(true, 9, false); }, 0},
  };
  for (const Case& c : cases) {
    AiRig rig;
    auto& self = rig.Ship("self", BattleCamp::Attacker, at(0));
    auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(0, 5));
    // Read after the ships exist, so that draws made while setting them up stay out of the
    // difference.
    std::uint64_t before = RandomNew::drawCount();
    std::shared_ptr<AIState> next = c.run(rig, self, enemy);
    EXPECT_EQ(RandomNew::drawCount() - before, c.draws) << c.what;
  }
}

// Both units begin with no state, so the run has to build them, and the draws for that must fall
// inside steps. The closing checks that both have a state keep a battle in which nothing happened
// from passing.
TEST(AIStateDraws, ABattleOfStatesMakesNoDrawOutsideItsSteps) {
  AiRig rig;
  auto& a = rig.Ship("a", BattleCamp::Attacker, at(0, -3));
  auto& b = rig.Ship("b", BattleCamp::Defender, at(0, 3));
  RecordOf(b).AIType = 2;
  a.mAIState = nullptr;
  b.mAIState = nullptr;
  // Reset after the ships are made but before Start, so an off-step draw in Start counts and one
  // from the setup does not.
  plat::sim::DrawCheck::ResetCount();
  rig.Start();
  rig.Steps(60);
  EXPECT_EQ(plat::sim::DrawCheck::offStepDraws(), 0u);
  EXPECT_TRUE(a.mAIState);
  EXPECT_TRUE(b.mAIState);
}

}  // namespace
