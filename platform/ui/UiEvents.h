#pragma once
// What the UI camera tells the objects it routes touches to. Every enabled component
// of the target object that derives from UiEventHandler gets the call; a handler that
// throws is logged and the others still run.
#include "platform/math/Vector2.h"

namespace plat {
class GameObject;
}

namespace plat::ui {

class UiEventHandler {
 public:
  virtual ~UiEventHandler() = default;

  // Finger down on the object (true), and up again wherever it is then (false).
  virtual void OnUiPress(bool /*pressed*/) {}
  // Down and up on the same object without a drag in between.
  virtual void OnUiClick() {}
  // The object under the finger while it is down.
  virtual void OnUiHover(bool /*over*/) {}
  // The object pressed last gains (true) or loses (false) the selection.
  virtual void OnUiSelect(bool /*selected*/) {}
  // The finger moved past the drag threshold after pressing the object.
  virtual void OnUiDragStart() {}
  // Each move while dragging, in screen pixels.
  virtual void OnUiDrag(Vector2 /*delta*/) {}
  // The finger went up after a drag; sent after the drop.
  virtual void OnUiDragEnd() {}
  // A drag that began on `dragged` ended over this object.
  virtual void OnUiDrop(GameObject& /*dragged*/) {}
  // The finger rested on the object for the tooltip delay (true); released (false).
  virtual void OnUiTooltip(bool /*show*/) {}
};

}  // namespace plat::ui
