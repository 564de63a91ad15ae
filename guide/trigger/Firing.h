#pragma once
// The firing path, inline: an event's walk over its hooked triggers. A hot bus event
// heard by many triggers then costs each trigger one step of one loop that calls
// nothing while the answers kept in the run (KeptAnswer.h) settle its conditions and
// its firing writes nothing but its own flag; any other trigger goes the way that asks
// (Event::walkOn), and only one with actions to run takes the holds (Event::runFrom).
#include <cstddef>
#include <cstdint>

#include "battle/session/BattleSceneBehaviour.h"
#include "guide/trigger/Event.h"
#include "guide/trigger/Trigger.h"

namespace Corvane::Trigger {

[[gnu::always_inline]] inline std::size_t Event::quietFrom(std::size_t first, std::size_t count) {
  const Hooked* const begin = triggedEvent.data();
  const Hooked* const end = begin + count;
  for (const Hooked* hooked = begin + first; hooked != end; ++hooked) {
    if (hooked->handle.expired()) continue;
    Trigger* const trigger = hooked->trigger;
    switch (trigger->keptAnswers()) {
      case Trigger::Kept::fails: continue;
      case Trigger::Kept::hold:
        if (trigger->firedQuietly()) continue;
        break;
      case Trigger::Kept::ask: break;
    }
    return static_cast<std::size_t>(hooked - begin);
  }
  return count;
}

template <int depth>
[[gnu::always_inline]] inline void Event::readyWalk() const {
  if constexpr (depth == 0) {
    __builtin_prefetch(&triggedEvent);
  } else if constexpr (depth == 1) {
    // An empty list's data is no hook, and loading it harms nothing.
    __builtin_prefetch(triggedEvent.data());
  } else {
    static_assert(depth == 2);
    if (triggedEvent.empty()) return;
    // The first trigger's hot fields and the control block make_shared puts before them;
    // the address only, read before anything tells whether the trigger is alive.
    const auto at = reinterpret_cast<std::uintptr_t>(triggedEvent.front().trigger);
    __builtin_prefetch(reinterpret_cast<const void*>(at - 16));
    __builtin_prefetch(reinterpret_cast<const void*>(at + 48));
    __builtin_prefetch(reinterpret_cast<const void*>(at + 112));
  }
}

[[gnu::always_inline]] inline void Event::walkNow() {
  KeptAnswers::startWalk();
  // Conditions only read and a quiet firing changes no list: the length is read
  // again only after actions (runFrom).
  const std::size_t count = triggedEvent.size();
  const std::size_t first = quietFrom(0, count);
  if (first < count) walkOn(first, count);
}

[[gnu::always_inline]] inline void Event::callEventNow() {
  if (BattleSceneBehaviour::inReplayMode) {
    callEventInReplay();
    return;
  }
  walkNow();
}

}  // namespace Corvane::Trigger
