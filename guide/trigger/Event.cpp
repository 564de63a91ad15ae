#include "guide/trigger/Event.h"

#include "battle/session/BattleSceneBehaviour.h"
#include "core/timer/TimeEventManager.h"
#include "guide/trigger/Trigger.h"
#include "platform/core/Engine.h"

namespace Corvane::Trigger {

std::string Event::ToString() const { return "Event"; }

namespace {

// A replay does not record what the guide does to a battle (pause, steer): what a
// replayed battle step raises is not heard, so the replay plays as recorded.
bool inReplayedStep() {
  if (!BattleSceneBehaviour::inReplayMode) return false;
  const plat::Engine* engine = plat::Engine::currentOrNull();
  return engine && engine->time().inFixedStep();
}

}  // namespace

void Event::callEvent() {
  if (inReplayedStep()) return;
  // A firing may remove this event's trigger: the event stays alive until the loop ends.
  const std::shared_ptr<Event> self = weak_from_this().lock();
  for (std::size_t i = 0; i < triggedEvent.size(); ++i) {
    if (const std::shared_ptr<Trigger> trigger = triggedEvent[i].lock()) trigger->checkCondition();
  }
}

void Event::callEventAfter(float seconds) {
  if (inReplayedStep()) return;
  std::vector<std::shared_ptr<Trigger>> held;
  for (const std::weak_ptr<Trigger>& hooked : triggedEvent) {
    if (std::shared_ptr<Trigger> trigger = hooked.lock()) held.push_back(std::move(trigger));
  }
  TimeEventManager::Instance().DelyAction(seconds, [self = weak_from_this().lock(), held = std::move(held)] {
    for (const std::shared_ptr<Trigger>& trigger : held) trigger->checkCondition();
  });
}

std::shared_ptr<Event> Event::loadEvent(Events kind) { return EventFactory::Create(static_cast<std::int32_t>(kind)); }

const plat::refl::Fields<Event>& Event::fields() {
  static const auto f =
      plat::refl::Fields<Event>("Corvane.Trigger.Event").field("inEdit", &Event::inEdit).field("id", &Event::id);
  return f;
}

}  // namespace Corvane::Trigger
