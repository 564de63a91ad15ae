/*
 * Delivers a UI event in two passes: it first collects the object's handlers as Refs, then calls
 * those that are still usable. SendClick goes through the same path, so a click made in code meets
 * the same checks as other events.
 */
#include "platform/ui/UiEventDelivery.h"

#include <exception>
#include <vector>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace plat::ui::detail {

void Deliver(GameObject& object, std::string_view event, const std::function<void(UiEventHandler&)>& call) {
  if (!object.activeInHierarchy() || object.destroying()) return;
  // Taken first: a handler may add, remove or destroy components.
  std::vector<Ref<Behaviour>> handlers;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(object.GetComponentAt(i));
    if (behaviour && !behaviour->destroying() && dynamic_cast<UiEventHandler*>(behaviour)) {
      handlers.emplace_back(behaviour);
    }
  }
  // Held as a Ref because a handler may destroy the object, and the log line below still asks for
  // its name.
  const Ref<GameObject> target(object);
  for (const Ref<Behaviour>& handler : handlers) {
    // Checked again for each handler, since one called earlier may have destroyed or disabled this
    // one.
    Behaviour* behaviour = handler.get();
    if (!behaviour || behaviour->destroying() || !behaviour->isActiveAndEnabled()) continue;
    try {
      // The cast goes sideways from Behaviour to UiEventHandler; it succeeded when the list was
      // built, so the result is not null here.
      call(*dynamic_cast<UiEventHandler*>(behaviour));
    } catch (const std::exception& failure) {
      log::exception(fmt::format("UI event {} on '{}' ({}): {}", event, target ? target->name() : std::string("?"),
                                 behaviour->type().name, failure.what()));
    }
  }
}

}  // namespace plat::ui::detail

namespace plat::ui {

void SendClick(GameObject& object) {
  detail::Deliver(object, "click", [](UiEventHandler& handler) { handler.OnUiClick(); });
}

}  // namespace plat::ui
