#pragma once
// EventListener: one callback per UI event for an object, for code that has no
// component of its own on it. Assigning a callback replaces the previous one; a copy
// of the object (Instantiate) starts with none.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Event.h"
#include "platform/ui/UiEvents.h"

namespace plat::ui {

class EventListener : public Behaviour, public UiEventHandler {
 public:
  Delegate<void(GameObject&)> onClick;
  Delegate<void(GameObject&, bool)> onPress;
  Delegate<void(GameObject&, bool)> onHover;
  Delegate<void(GameObject&, bool)> onSelect;
  Delegate<void(GameObject&)> onDragStart;
  Delegate<void(GameObject&, Vector2)> onDrag;
  Delegate<void(GameObject&)> onDragEnd;
  Delegate<void(GameObject&, GameObject&)> onDrop;
  Delegate<void(GameObject&, bool)> onTooltip;

  // The object's listener, added when it has none.
  static EventListener& Get(GameObject& object);

  void OnUiClick() override;
  void OnUiPress(bool pressed) override;
  void OnUiHover(bool over) override;
  void OnUiSelect(bool selected) override;
  void OnUiDragStart() override;
  void OnUiDrag(Vector2 delta) override;
  void OnUiDragEnd() override;
  void OnUiDrop(GameObject& dragged) override;
  void OnUiTooltip(bool show) override;
};

}  // namespace plat::ui
