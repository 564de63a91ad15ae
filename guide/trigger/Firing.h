#pragma once
// The firing path, inline: an event's walk over its hooked triggers, asking each
// trigger's conditions. A hot bus event heard by many triggers then costs each trigger
// one step of one loop; only a trigger with actions to run takes the holds (Event::runFrom).
#include <cstddef>

#include "battle/session/BattleSceneBehaviour.h"
#include "guide/trigger/Event.h"
#include "guide/trigger/Trigger.h"

namespace Corvane::Trigger {

[[gnu::always_inline]] inline std::size_t Event::firePlainFrom(std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < count; ++i) {
    const Hooked& hooked = triggedEvent[i];
    Trigger* const trigger = hooked.trigger;
    if (hooked.handle.expired() || !trigger->conditionsHoldInWalk()) continue;
    if (!trigger->actions.empty()) return i;
    trigger->fire();
  }
  return count;
}

[[gnu::always_inline]] inline void Event::callEventNow() {
  if (BattleSceneBehaviour::inReplayMode && inReplayedStep()) return;
  KeptAnswers::startWalk();
  // Conditions only read and a firing without actions changes no list: the length is
  // read again only after actions (runFrom).
  const std::size_t count = triggedEvent.size();
  const std::size_t withActions = firePlainFrom(0, count);
  if (withActions < count) runFrom(withActions);
}

}  // namespace Corvane::Trigger
