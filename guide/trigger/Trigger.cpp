#include "guide/trigger/Trigger.h"

#include <exception>

#include <fmt/format.h>

#include "guide/overlay/Help_Model.h"
#include "platform/log/Log.h"

namespace Corvane::Trigger {

void Trigger::init() {
  if (live_) return;
  live_ = true;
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
  const Trigger* self = this;
  for (const std::shared_ptr<Event>& event : events) {
    if (!event) continue;
    event->Release();
    std::erase_if(event->triggedEvent,
                  [self](const Event::Hooked& t) { return t.trigger == self || t.handle.expired(); });
  }
}

void Trigger::checkCondition() {
  if (conditionsHold()) fire();
}

bool Trigger::conditionsHold() {
  try {
    for (const std::shared_ptr<Condition>& condition : conditions) {
      if (condition && !condition->checkCondition()) return false;
    }
  } catch (const std::exception& e) {
    plat::log::error(fmt::format("trigger {}: {}", id, e.what()));
    return false;
  }
  return true;
}

void Trigger::fire() {
  if (!isEnable) return;
  try {
    // Each frame's firing names the same node again: the text is copied only when it changes.
    if (Help_Model::helpName != nodeName) Help_Model::helpName = nodeName;
    for (const std::shared_ptr<Action>& action : actions) {
      if (action) action->action();
    }
  } catch (const std::exception& e) {
    plat::log::error(fmt::format("trigger {}: {}", id, e.what()));
    return;
  }
  if (disEnableSelfWhenTriggered) isEnable = false;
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
