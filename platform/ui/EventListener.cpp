/*
 * Forwards each UI event to its callback field with this object as the first argument; an event
 * whose field is unset does nothing, because Delegate tests for a callback before calling.
 */
#include "platform/ui/EventListener.h"

#include "platform/core/GameObject.h"

namespace plat::ui {

// Repeated calls for one object return the same listener, so its users share the fields and the
// later assignment wins.
EventListener& EventListener::Get(GameObject& object) {
  if (EventListener* listener = object.GetComponentIfAny<EventListener>()) return *listener;
  return object.AddComponent<EventListener>();
}

void EventListener::OnUiClick() { onClick(gameObject()); }
void EventListener::OnUiPress(bool pressed) { onPress(gameObject(), pressed); }
void EventListener::OnUiHover(bool over) { onHover(gameObject(), over); }
void EventListener::OnUiSelect(bool selected) { onSelect(gameObject(), selected); }
void EventListener::OnUiDragStart() { onDragStart(gameObject()); }
void EventListener::OnUiDrag(Vector2 delta) { onDrag(gameObject(), delta); }
void EventListener::OnUiDragEnd() { onDragEnd(gameObject()); }
void EventListener::OnUiDrop(GameObject& dragged) { onDrop(gameObject(), dragged); }
void EventListener::OnUiTooltip(bool show) { onTooltip(gameObject(), show); }

}  // namespace plat::ui
