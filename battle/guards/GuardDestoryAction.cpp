#include "battle/guards/GuardDestoryAction.h"

#include <algorithm>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "platform/core/Engine.h"

GuardBehaviour* GuardDestoryAction::Find(std::int32_t uid, bool isAttacker) {
  for (GuardBehaviour* guard : plat::Engine::current().FindObjectsOfType<GuardBehaviour>()) {
    if (guard->uid == uid && guard->IsAttacker() == isAttacker && !guard->destroying()) return guard;
  }
  return nullptr;
}

void GuardDestoryAction::replayAction() {
  GuardBehaviour* guard = Find(uid, isAttacker);
  if (!guard) return;
  std::erase_if(isAttacker ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders,
                [guard](const plat::Ref<FightBehavior>& unit) { return unit.get() == guard; });
  guard->Die();
}
