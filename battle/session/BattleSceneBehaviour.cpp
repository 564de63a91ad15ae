#include "battle/session/BattleSceneBehaviour.h"

#include "battle/session/BattleManager.h"
#include "battle/units/FightBehavior.h"

plat::sim::BattleClock& BattleSceneBehaviour::clock() {
  static plat::sim::BattleClock battleClock(0.02f);
  return battleClock;
}

BuffArena& BattleSceneBehaviour::arena() {
  static BuffArena buffs;
  return buffs;
}

std::vector<plat::Ref<FightBehavior>>& BattleSceneBehaviour::SideOf(const FightBehavior& unit) {
  return unit.IsAttacker() ? Attackers : Defenders;
}

std::vector<plat::Ref<FightBehavior>>& BattleSceneBehaviour::OtherSideOf(const FightBehavior& unit) {
  return unit.IsAttacker() ? Defenders : Attackers;
}

void BattleSceneBehaviour::ClearScene() {
  Attackers.clear();
  Defenders.clear();
  arena().Clear();
  clock().Reset();
  clock().setPaused(false);
}

void BattleSceneBehaviour::FixedUpdate() {
  if (BattleManager::sceneState != BattleState::BATTLE_IN_BATTLE || clock().paused()) return;
  clock().Advance();
  for (auto* side : {&Attackers, &Defenders}) {
    for (std::size_t i = 0; i < side->size(); ++i) {
      plat::Ref<FightBehavior> unit = (*side)[i];
      if (FightBehavior* alive = unit.get()) alive->C_FixedUpdate();
    }
  }
}
