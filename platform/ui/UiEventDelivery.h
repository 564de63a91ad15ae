#pragma once
// Delivery of one UI event to the handlers on an object (UiEvents.h).
#include <functional>
#include <string_view>

#include "platform/ui/UiEvents.h"

namespace plat::ui::detail {

// Calls `call` on every enabled component of the object that handles UI events, in
// component order; nothing on an object that is not active. A handler that throws is
// logged as an exception naming the event and the object; the others still run.
void Deliver(GameObject& object, std::string_view event, const std::function<void(UiEventHandler&)>& call);

}  // namespace plat::ui::detail

namespace plat::ui {

// The click a tap on the object makes, delivered without a touch (OnUiClick on its
// handlers, as Deliver does); nothing on an object that is not active.
void SendClick(GameObject& object);

}  // namespace plat::ui
