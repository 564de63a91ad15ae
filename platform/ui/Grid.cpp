/*
 * Collects the children, orders them by the chosen sorting and writes their local positions cell
 * by cell, then tells the listeners. The same pass runs at start and from LateUpdate when the flag
 * asks for it.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutChildren.h"

namespace plat::ui {

std::vector<Transform*> Grid::GetChildList() {
  std::vector<Transform*> list = LayoutChildren(gameObject(), hideInactive);
  auto byName = [](Transform* a, Transform* b) { return a->gameObject().name() < b->gameObject().name(); };
  auto byX = [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; };
  // Larger y comes first because rows run downwards; the stable sorts keep child order among equal
  // keys.
  auto byY = [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; };
  switch (sorting) {
    case GridSorting::Alphabetic: std::stable_sort(list.begin(), list.end(), byName); break;
    case GridSorting::Horizontal: std::stable_sort(list.begin(), list.end(), byX); break;
    case GridSorting::Vertical: std::stable_sort(list.begin(), list.end(), byY); break;
    case GridSorting::Custom: SortCustom(list); break;
    case GridSorting::None: break;
  }
  return list;
}

void Grid::SortCustom(std::vector<Transform*>&) {}

void Grid::Reposition() {
  // Cleared before the work, so a listener that sets it again gets another pass at a later
  // LateUpdate.
  repositionNow = false;
  const std::vector<Transform*> list = GetChildList();
  int x = 0;
  int y = 0;
  for (Transform* child : list) {
    const float z = child->localPosition().z;
    if (arrangement == GridArrangement::Horizontal) {
      child->setLocalPosition({cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z});
    } else {
      child->setLocalPosition({cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z});
    }
    // With maxPerLine 3 the fourth child gets x 0, y 1: one cell down when horizontal, one cell
    // right when vertical.
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  onReposition.emit();
}

void Grid::Start() { Reposition(); }

void Grid::LateUpdate() {
  if (repositionNow) Reposition();
}

}  // namespace plat::ui
