/*
 * Scrolls a panel's children by moving the panel while its clip region stays in place. An accepted
 * press stops any running spring and permits dragging; each drag turns screen movement into
 * movement in the parent's plane, limited to the allowed axes; the release ends the drag and may
 * spring the content back into the region. Content bounds are measured afresh whenever they are
 * needed. A companion component forwards touches on an object to the nearest scroll view on it or
 * above it.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutChildren.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

namespace {

bool uiDragging = false;

}  // namespace

bool IsUiDragging() { return uiDragging; }
void SetUiDragging(bool dragging) { uiDragging = dragging; }

Panel* ScrollView::panel() const { return gameObject().GetComponentIfAny<Panel>(); }

bool ScrollView::canMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool ScrollView::canMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0.0f);
}

// Bounds are taken in the panel's own space, so scrolling alone does not change them. The walk
// starts at the children, which leaves out widgets on the panel's own object.
std::pair<Vector2, Vector2> ScrollView::contentBounds() const {
  Box2 box;
  const GameObject& own = gameObject();
  for (std::size_t i = 0; i < own.childCount(); ++i) {
    const GameObject* child = own.GetChild(i);
    if (child->activeInHierarchy()) AddWidgetBounds(*child, transform(), true, box);
  }
  return {box.low, box.high};
}

bool ScrollView::contentFits() const {
  const Panel* owner = panel();
  if (!owner) return true;
  const auto [low, high] = contentBounds();
  const Vector4 region = owner->finalClipRegion();
  const bool fitsX = high.x - low.x <= region.z;
  const bool fitsY = high.y - low.y <= region.w;
  // An axis that cannot scroll is ignored: a vertical list wider than its region still fits if its
  // height does.
  return (!canMoveHorizontally() || fitsX) && (!canMoveVertically() || fitsY);
}

void ScrollView::MoveRelative(const Vector3& relative) {
  Panel* owner = panel();
  if (!owner) return;
  const Vector3 along{canMoveHorizontally() ? relative.x : 0.0f, canMoveVertically() ? relative.y : 0.0f, 0.0f};
  // Stops here so that a drag along a locked axis does not raise onClipMove.
  if (along.x == 0.0f && along.y == 0.0f) return;
  owner->MoveBy(along);
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  Panel* owner = panel();
  if (!owner) return false;
  const auto [low, high] = contentBounds();
  Vector2 offset = owner->CalculateConstrainOffset(low, high, pivotFraction(contentPivot));
  if (!canMoveHorizontally()) offset.x = 0.0f;
  if (!canMoveVertically()) offset.y = 0.0f;
  // The limit is on the squared length, so a shift shorter than 0.01 counts as already in place.
  // False tells the caller that nothing will move.
  if (offset.sqrMagnitude() < 0.0001f) return false;
  const Vector3 move{offset.x, offset.y, 0.0f};
  if (instant) {
    owner->MoveBy(move);
    return true;
  }
  SpringPanel& spring = SpringPanel::Begin(gameObject(), transform().localPosition() + move, 13.0f);
  springFinished_ = spring.onFinished.connect([this] { onStoppedMoving.emit(); });
  return true;
}

void ScrollView::DisableSpring() {
  if (SpringPanel* spring = gameObject().GetComponentIfAny<SpringPanel>()) spring->setEnabled(false);
}

// Aligns the pivot point even when the content is larger than the region, unlike
// RestrictWithinBounds. With a top pivot, a region from 0 to 100 and content from -300 to 50 move
// up by 100 - 50 = 50.
void ScrollView::ResetPosition() {
  Panel* owner = panel();
  if (!owner) return;
  const auto [low, high] = contentBounds();
  const Vector4 region = owner->finalClipRegion();
  const Vector2 at = pivotFraction(contentPivot);
  auto pointOf = [](float from, float to, float fraction) { return from * (1.0f - fraction) + to * fraction; };
  const float regionX = pointOf(region.x - region.z * 0.5f, region.x + region.z * 0.5f, at.x);
  const float regionY = pointOf(region.y - region.w * 0.5f, region.y + region.w * 0.5f, at.y);
  const Vector3 move{canMoveHorizontally() ? regionX - pointOf(low.x, high.x, at.x) : 0.0f,
                     canMoveVertically() ? regionY - pointOf(low.y, high.y, at.y) : 0.0f, 0.0f};
  if (move.x != 0.0f || move.y != 0.0f) owner->MoveBy(move);
}

void ScrollView::Press(bool pressed) {
  // Returning before pressed_ is set makes Drag ignore the movements that follow.
  if (pressed && disableDragIfFits && contentFits()) return;
  pressed_ = pressed;
  SetUiDragging(pressed);
  if (pressed) {
    DisableSpring();
    return;
  }
  // A press released without any drag raises no events.
  if (!dragging_) return;
  // Cleared before the event, so a listener that calls Press(false) again does not finish the drag
  // twice.
  dragging_ = false;
  onDragFinished.emit();
  const bool springs = dragEffect == DragEffect::MomentumAndSpring && restrictWithinPanel;
  // When a spring starts, its onFinished raises onStoppedMoving later; otherwise it is raised at
  // once.
  if (!springs || !RestrictWithinBounds(false)) onStoppedMoving.emit();
}

void ScrollView::Drag(Vector2 screenDelta) {
  if (!pressed_) return;
  if (!dragging_) {
    // Set on the first movement after a press, so onDragStarted comes once per drag, even if the
    // movement is along a locked axis.
    dragging_ = true;
    onDragStarted.emit();
  }
  const UiCamera* camera = UiCamera::current();
  if (!camera) return;
  // The screen movement as a movement in the panel's parent plane.
  const Vector3 from = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  // Two points are converted and subtracted, so the positions of camera and parent cancel and only
  // scale and rotation remain: at two pixels per unit, 10 pixels become 5 units.
  const Vector3 to = camera->ScreenToWorldPoint({screenDelta.x, screenDelta.y, 0.0f});
  const Transform* parent = transform().parent();
  const Vector3 localFrom = parent ? parent->InverseTransformPoint(from) : from;
  const Vector3 localTo = parent ? parent->InverseTransformPoint(to) : to;
  MoveRelative(localTo - localFrom);
  // Without a drag effect the content is held inside on every step; the other effects let it
  // overshoot while the finger is down.
  if (dragEffect == DragEffect::None && restrictWithinPanel) RestrictWithinBounds(true);
}

// Ends a drag silently, with neither onDragFinished nor onStoppedMoving; after enabling again a
// new press is needed.
void ScrollView::OnDisable() {
  pressed_ = false;
  dragging_ = false;
  SetUiDragging(false);
}

ScrollView* DragScrollView::target() const {
  // Looked up at each event, so an object moved under another scroll view drives that one from
  // then on.
  for (const GameObject* at = &gameObject(); at; at = at->parent()) {
    if (ScrollView* view = at->GetComponentIfAny<ScrollView>()) return view;
  }
  return nullptr;
}

void DragScrollView::OnUiPress(bool pressed) {
  if (ScrollView* view = target()) view->Press(pressed);
}

void DragScrollView::OnUiDrag(Vector2 delta) {
  if (ScrollView* view = target()) view->Drag(delta);
}

}  // namespace plat::ui
