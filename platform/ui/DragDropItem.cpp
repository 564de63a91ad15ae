/*
 * Runs a drag as a chain of virtual steps: the UI event handlers check the dragging flag and hand
 * control to the steps that start, move, release and end it. The parent noted at pick-up is the
 * fallback destination at release. The end step clears the flag and that parent, so an override
 * that leaves out its base keeps the item marked as dragged and blocks the next pick-up.
 */
#include "platform/ui/DragDropItem.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/UiCamera.h"

namespace plat::ui {

namespace {

// Checks the starting object before its parents, so the nearest match wins; a null start gives
// null.
template <class T>
T* findAbove(GameObject* from) {
  for (GameObject* at = from; at; at = at->parent()) {
    if (T* found = at->GetComponentIfAny<T>()) return found;
  }
  return nullptr;
}

void repositionUnder(GameObject* parent) {
  if (!parent) return;
  if (Grid* grid = parent->GetComponentIfAny<Grid>()) grid->Reposition();
  if (Table* table = parent->GetComponentIfAny<Table>()) table->Reposition();
}

}  // namespace

void DragDropItem::OnUiDragStart() {
  if (!StartDragging()) return;
  OnDragDropStart();
}

void DragDropItem::OnUiDrag(Vector2 delta) {
  if (dragging_) OnDragDropMove(delta);
}

void DragDropItem::OnUiDragEnd() {
  if (!dragging_) return;
  const TouchRecord* touch = UiCamera::currentTouch();
  // Without a current touch the surface is null, which sends the item back to its original parent.
  OnDragDropRelease(touch ? touch->current.get() : nullptr);
}

bool DragDropItem::StartDragging() {
  if (!interactable || dragging_) return false;
  dragging_ = true;
  SetUiDragging(true);
  GameObject& own = gameObject();
  // Must be read before SetParent below, or the drag root would be recorded as the place to return
  // to.
  originalParent_ = Ref<GameObject>(own.parent());
  if (DragDropRoot* root = findAbove<DragDropRoot>(own.parent())) own.SetParent(&root->gameObject(), true);
  return true;
}

void DragDropItem::OnDragDropStart() {
  if (Collider* collider = gameObject().GetComponentIfAny<Collider>()) collider->setEnabled(false);
}

void DragDropItem::OnDragDropMove(Vector2 screenDelta) {
  const UiCamera* camera = UiCamera::current();
  if (!camera) return;
  if (restriction == DragRestriction::Horizontal) screenDelta.y = 0.0f;
  if (restriction == DragRestriction::Vertical) screenDelta.x = 0.0f;
  // Converting two screen points and subtracting them cancels the camera's own position, leaving
  // just the offset in world units that matches the finger's movement.
  const Vector3 from = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  const Vector3 to = camera->ScreenToWorldPoint({screenDelta.x, screenDelta.y, 0.0f});
  Transform& t = transform();
  t.setPosition(t.position() + (to - from));
}

void DragDropItem::OnDragDropRelease(GameObject* surface) {
  GameObject& own = gameObject();
  if (Collider* collider = own.GetComponentIfAny<Collider>()) collider->setEnabled(true);
  GameObject* destination = originalParent_.get();
  if (DragDropContainer* container = findAbove<DragDropContainer>(surface)) {
    GameObject* target = container->reparentTarget.get();
    destination = target ? target : &container->gameObject();
  }
  own.SetParent(destination, true);
  // Runs after the reparenting, so the layout already counts the item among the children.
  repositionUnder(destination);
  OnDragDropEnd();
}

void DragDropItem::OnDragDropEnd() {
  dragging_ = false;
  originalParent_.reset();
  SetUiDragging(false);
}

void DragDropContainer::RemapReferences(const CloneMap& map) { map.Remap(reparentTarget); }

}  // namespace plat::ui
