/*
 * Looks up a guard by uid and side together, passing over those already being destroyed, and gives
 * null when none matches.
 */
#include "battle/guards/GuardDestoryAction.h"

#include "battle/units/GuardBehaviour.h"
#include "platform/core/Engine.h"

GuardBehaviour* GuardDestoryAction::Find(std::int32_t uid, bool isAttacker) {
  for (GuardBehaviour* guard : plat::Engine::current().FindObjectsOfType<GuardBehaviour>()) {
    if (guard->uid == uid && guard->IsAttacker() == isAttacker && !guard->destroying()) return guard;
  }
  return nullptr;
}
