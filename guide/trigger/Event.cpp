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
  // Taken before the first actions run: they may remove this event's trigger and with it this event.
  std::shared_ptr<Event> self;
  for (std::size_t i = 0; i < triggedEvent.size(); ++i) {
    Trigger* const trigger = triggedEvent[i].trigger;
    if (triggedEvent[i].handle.expired() || !trigger->conditionsHold()) continue;
    if (trigger->actions.empty()) {
      trigger->fire();
      continue;
    }
    if (!self) self = weak_from_this().lock();
    if (const std::shared_ptr<Trigger> held = triggedEvent[i].handle.lock()) held->fire();
  }
}

void Event::callEventAfter(float seconds) {
  if (inReplayedStep()) return;
  std::vector<std::shared_ptr<Trigger>> held;
  for (const Hooked& hooked : triggedEvent) {
    if (std::shared_ptr<Trigger> trigger = hooked.handle.lock()) held.push_back(std::move(trigger));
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
