#pragma once
// DragDropItem: an object the player picks up and drops elsewhere. While dragged it
// moves with the finger under the nearest DragDropRoot (so it shows above its list) and
// its collider is off, so the drop finds what lies below. Released over an object below
// a DragDropContainer it moves under that container's target; released anywhere else it
// goes back where it came from. The grid or table it lands in is repositioned.
// Derived items extend the steps (each override calls the base).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiEvents.h"

namespace plat::ui {

enum class DragRestriction { None, Horizontal, Vertical };

class DragDropItem : public Behaviour, public UiEventHandler {
 public:
  DragRestriction restriction = DragRestriction::None;
  bool interactable = true;

  bool dragging() const { return dragging_; }

  void OnUiDragStart() override;
  void OnUiDrag(Vector2 delta) override;
  void OnUiDragEnd() override;

 protected:
  // Picks the item up; false (nothing happens) when it is not interactable.
  virtual bool StartDragging();
  virtual void OnDragDropStart();
  virtual void OnDragDropMove(Vector2 screenDelta);
  // surface: the object under the finger at the release, or null.
  virtual void OnDragDropRelease(GameObject* surface);
  virtual void OnDragDropEnd();

 private:
  Ref<GameObject> originalParent_;
  bool dragging_ = false;
};

// Where dropped items go: under `reparentTarget`, or under this object when unset.
class DragDropContainer : public Behaviour {
 public:
  Ref<GameObject> reparentTarget;
  void RemapReferences(const CloneMap& map) override;
};

// Marks the object that dragged items move under while they are dragged.
class DragDropRoot : public Behaviour {};

}  // namespace plat::ui
