#include "guide/trigger/Event.h"

namespace Corvane::Trigger {

std::string Event::ToString() const { return "Event"; }

// callEvent and callEventAfter are in Trigger.cpp, beside the firing they run.

std::shared_ptr<Event> Event::loadEvent(Events kind) { return EventFactory::Create(static_cast<std::int32_t>(kind)); }

const plat::refl::Fields<Event>& Event::fields() {
  static const auto f =
      plat::refl::Fields<Event>("Corvane.Trigger.Event").field("inEdit", &Event::inEdit).field("id", &Event::id);
  return f;
}

}  // namespace Corvane::Trigger
