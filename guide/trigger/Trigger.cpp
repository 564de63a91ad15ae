#include "guide/trigger/Trigger.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "battle/session/BattleSceneBehaviour.h"
#include "core/timer/TimeEventManager.h"
#include "guide/overlay/Help_Model.h"
#include "guide/trigger/Firing.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace Corvane::Trigger {

void Trigger::init() {
  if (live_) return;
  live_ = true;
  // Keyed by the fields they have now; a condition put in the list later answers itself.
  keyed_.reserve(conditions.size());
  for (const std::shared_ptr<Condition>& condition : conditions) {
    if (!condition) continue;
    condition->holdKey();
    keyed_.push_back(condition);
  }
  keepList();
  for (const std::shared_ptr<Event>& event : events) {
    if (!event) continue;
    // A refused registration must not abort the mission reply that activates the trigger.
    try {
      event->init();
    } catch (const std::exception& e) {
      plat::log::error(fmt::format("trigger {}: {}", id, e.what()));
      continue;
    }
    event->triggedEvent.push_back(Event::Hooked{weak_from_this(), this});
  }
}

void Trigger::release() {
  if (!live_) return;
  live_ = false;
  keptList_.reset();
  keptCount_ = 0;
  for (const std::shared_ptr<Condition>& condition : keyed_) condition->giveKey();
  keyed_.clear();
  const Trigger* self = this;
  for (const std::shared_ptr<Event>& event : events) {
    if (!event) continue;
    event->Release();
    std::erase_if(event->triggedEvent,
                  [self](const Event::Hooked& t) { return t.trigger == self || t.handle.expired(); });
  }
}

void Trigger::keepList() {
  if (conditions.empty() || conditions.size() > kKeptPlaces) return;
  std::vector<const KeptAnswer*> parts;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    keptConditions_[i] = conditions[i].get();
    if (conditions[i]) parts.push_back(&conditions[i]->keptAnswer());
  }
  keptCount_ = static_cast<std::uint8_t>(conditions.size());
  keptList_ = holdKeptList(std::move(parts));
}

void Trigger::checkCondition() {
  if (conditionsHold()) fire();
}

bool Trigger::failed(const std::exception& e) const {
  plat::log::error(fmt::format("trigger {}: {}", id, e.what()));
  return false;
}

bool Trigger::pointAndRun() {
  // The overlay's node and the actions may change what conditions read: the answers
  // kept before them are old, and so are those kept while they run.
  KeptAnswers::drop();
  struct RunEnds {
    ~RunEnds() { KeptAnswers::drop(); }
  } ends;
  try {
    if (Help_Model::helpName != nodeName) Help_Model::helpName = nodeName;
    for (const std::shared_ptr<Action>& action : actions) {
      if (action) action->action();
    }
  } catch (const std::exception& e) {
    return failed(e);
  }
  return true;
}

// A replay does not record what the guide does to a battle (pause, steer): what a
// replayed battle step raises is not heard, so the replay plays as recorded.
bool Event::inReplayedStep() {
  if (!BattleSceneBehaviour::inReplayMode) return false;
  const plat::Engine* engine = plat::Engine::currentOrNull();
  return engine && engine->time().inFixedStep();
}

void Event::callEvent() { callEventNow(); }

void Event::callEventInReplay() {
  if (inReplayedStep()) return;
  walkNow();
}

void Event::walkOn(std::size_t first, std::size_t count) {
  const std::size_t withActions = firePlainFrom(first, count);
  if (withActions < count) runFrom(withActions);
}

std::size_t Event::firePlainFrom(std::size_t first, std::size_t count) {
  // Actions before this walk may have shortened the list below `first`.
  for (std::size_t i = first < count ? quietFrom(first, count) : count; i < count; i = quietFrom(i + 1, count)) {
    const Hooked& hooked = triggedEvent[i];
    Trigger* const trigger = hooked.trigger;
    if (hooked.handle.expired() || !trigger->conditionsHoldInWalk()) continue;
    if (!trigger->actions.empty()) return i;
    trigger->fire();
  }
  return count;
}

void Event::runFrom(std::size_t first) {
  // Taken before the first actions run: they may remove this event's trigger and with it this event.
  const std::shared_ptr<Event> self = weak_from_this().lock();
  std::size_t i = first;
  std::size_t count = triggedEvent.size();
  while (i < count) {
    if (const std::shared_ptr<Trigger> held = triggedEvent[i].handle.lock()) held->fire();
    // The hold let go may have destroyed what the actions removed.
    KeptAnswers::drop();
    // Actions may have changed the list.
    count = triggedEvent.size();
    i = firePlainFrom(i + 1, count);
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

std::shared_ptr<Trigger> Trigger::Clone() const {
  auto copied = std::make_shared<Trigger>();
  copied->group = group;
  copied->isEnable = isEnable;
  copied->sid = sid;
  copied->id = id;
  copied->disEnableSelfWhenTriggered = disEnableSelfWhenTriggered;
  copied->nodeName = nodeName;
  for (const auto& e : events) copied->events.push_back(e ? e->Clone() : nullptr);
  for (const auto& c : conditions) copied->conditions.push_back(c ? c->Clone() : nullptr);
  for (const auto& a : actions) copied->actions.push_back(a ? a->Clone() : nullptr);
  return copied;
}

const plat::refl::Fields<Trigger>& Trigger::fields() {
  static const auto f = plat::refl::Fields<Trigger>("Corvane.Trigger.Trigger")
                            .field("group", &Trigger::group)
                            .field("isEnable", &Trigger::isEnable)
                            .field("sid", &Trigger::sid)
                            .field("id", &Trigger::id)
                            .field("disEnableSelfWhenTriggered", &Trigger::disEnableSelfWhenTriggered)
                            .field("nodeName", &Trigger::nodeName)
                            .field("events", &Trigger::events)
                            .field("conditions", &Trigger::conditions)
                            .field("actions", &Trigger::actions);
  return f;
}

}  // namespace Corvane::Trigger
