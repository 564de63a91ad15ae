/*
 * Reuses a fixed set of rows for a long list by moving them one whole row-set length when they get
 * too far from the panel's centre. Start finds the scroll view and panel, hooks the panel's clip
 * movement, collects and lays out the rows, then wraps them once. From then on clip moves drive
 * WrapContent. A row's slot is its index in children_, while its entry is derived from its local
 * position, so a row must be moved before UpdateItem reports it.
 */
#include "platform/ui/WrapList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutChildren.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace plat::ui {

namespace {
int roundToInt(float f) { return static_cast<int>(std::lround(f)); }
}  // namespace

ScrollView* WrapList::scrollView() const { return scrollView_.get(); }

// Searches from this object upwards and takes the nearest scroll view. The result is false without
// a panel too, but the view and axis are then still cached, so rows can be laid out although
// WrapContent does nothing.
bool WrapList::cacheScrollView() {
  ScrollView* view = nullptr;
  for (const GameObject* at = &gameObject(); at && !view; at = at->parent()) view = at->GetComponentIfAny<ScrollView>();
  if (!view) return false;
  scrollView_ = Ref<ScrollView>(view);
  panel_ = Ref<Panel>(view->panel());
  horizontal_ = view->canMoveHorizontally();
  return panel_.get() != nullptr;
}

void WrapList::Start() {
  if (cacheScrollView()) {
    // Held weakly: the panel may outlive this list.
    panel_->onClipMove = [self = Ref<WrapList>(this)](Panel& panel) {
      if (WrapList* list = self.get()) list->OnMove(panel);
    };
  }
  SortBasedOnScrollMovement();
  WrapContent();
  firstTime_ = false;
}

void WrapList::OnMove(Panel&) { WrapContent(); }

std::vector<Transform*> WrapList::children() const {
  std::vector<Transform*> rows;
  for (const Ref<GameObject>& row : children_) {
    if (GameObject* alive = row.get()) rows.push_back(&alive->transform());
  }
  return rows;
}

namespace {
std::vector<Ref<GameObject>> refsOf(const std::vector<Transform*>& rows) {
  std::vector<Ref<GameObject>> refs;
  refs.reserve(rows.size());
  for (Transform* row : rows) refs.emplace_back(&row->gameObject());
  return refs;
}
}  // namespace

void WrapList::collectRows(RowOrder before) {
  if (!scrollView_ && !cacheScrollView()) return;
  std::vector<Transform*> rows = LayoutChildren(gameObject(), false);
  // Stable, so rows that compare equal, such as those at the same place, keep the order they were
  // collected in.
  std::stable_sort(rows.begin(), rows.end(), before);
  children_ = refsOf(rows);
  ResetChildPositions();
}

WrapList::RowOrder WrapList::axisOrder() const {
  if (horizontal_) return [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; };
  // Vertical lists run downwards, so the highest y comes first.
  return [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; };
}

void WrapList::SortBasedOnScrollMovement() {
  if (!scrollView_ && !cacheScrollView()) return;
  collectRows(axisOrder());
}

void WrapList::UpdateItemsInPlace() {
  if (!scrollView_ && !cacheScrollView()) return;
  std::vector<Transform*> rows = LayoutChildren(gameObject(), false);
  std::stable_sort(rows.begin(), rows.end(), axisOrder());
  children_ = refsOf(rows);
  // Slots are renumbered by present place, so a row that wrapped earlier can get a different slot
  // here.
  for (std::size_t i = 0; i < rows.size(); ++i) UpdateItem(*rows[i], static_cast<int>(i));
}

void WrapList::SortAlphabetically() {
  collectRows([](Transform* a, Transform* b) { return a->gameObject().name() < b->gameObject().name(); });
}

void WrapList::ResetChildPositions() {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject* row = children_[i].get();
    if (!row) continue;
    // With itemSize 100 the third row (i = 2) lies at x 200, or at y -200 in a vertical list.
    const float offset = static_cast<float>(itemSize) * static_cast<float>(i);
    row->transform().setLocalPosition(horizontal_ ? Vector3{offset, 0.0f, 0.0f} : Vector3{0.0f, -offset, 0.0f});
    UpdateItem(row->transform(), static_cast<int>(i));
  }
}

int WrapList::positionOf(const Vector3& local) const {
  // Guards the division below; a non-positive size puts every row at position 0.
  if (itemSize <= 0) return 0;
  const float size = static_cast<float>(itemSize);
  // A vertical row at y -300 with itemSize 100 is at position 3. Rounding absorbs small float
  // errors in the place.
  return horizontal_ ? roundToInt(local.x / size) : roundToInt(-local.y / size);
}

void WrapList::UpdateItem(Transform& row, int slot) {
  onInitializeItem(row.gameObject(), slot, entryAt(positionOf(row.localPosition())));
}

void WrapList::WrapContent() {
  Panel* panel = panel_.get();
  if (!panel || children_.empty() || itemSize <= 0) return;
  std::array<Vector3, 4> corners = panel->worldCorners();
  // Brings the region into the list's own plane, where the rows' local positions can be compared
  // with it.
  for (Vector3& corner : corners) corner = transform().InverseTransformPoint(corner);
  const Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
  // Half the length of all rows: five rows of 100 give extents 250 and span 500, so a row 260 past
  // the centre moves to 240 on the other side. Rows that no longer exist still count until the
  // next collection, which keeps the spacing and slots of the others.
  const float extents = static_cast<float>(itemSize) * static_cast<float>(children_.size()) * 0.5f;
  const float span = extents * 2.0f;
  const bool bounded = minIndex != maxIndex;

  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject* rowObject = children_[i].get();
    if (!rowObject || rowObject->destroying()) continue;
    Transform* row = &rowObject->transform();
    Vector3 p = row->localPosition();
    const float distance = horizontal_ ? p.x - center.x : p.y - center.y;
    float shift = 0.0f;
    if (distance < -extents) shift = span;
    if (distance > extents) shift = -span;
    if (shift != 0.0f) {
      Vector3 moved = p;
      (horizontal_ ? moved.x : moved.y) += shift;
      const int position = positionOf(moved);
      // A move outside the bounds is dropped and the row stays put: with bounds 0 to 9, a vertical
      // row that would land at y 100 has position -1 and is not moved. This stops the list at its
      // ends.
      if (!bounded || (minIndex <= position && position <= maxIndex)) {
        row->setLocalPosition(moved);
        UpdateItem(*row, static_cast<int>(i));
      }
    } else if (firstTime_) {
      UpdateItem(*row, static_cast<int>(i));
    }
  }
}

}  // namespace plat::ui
