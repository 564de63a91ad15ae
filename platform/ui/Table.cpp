#include "platform/ui/Table.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

namespace {

// The box of the widgets of a child and its subtree, in the child's own plane.
void childBounds(const GameObject& object, const Transform& space, bool& any, Vector2& low, Vector2& high) {
  for (const Widget* widget : object.GetComponents<Widget>()) {
    for (const Vector3& corner : widget->worldCorners()) {
      const Vector3 p = space.InverseTransformPoint(corner);
      if (!any) {
        low = high = {p.x, p.y};
        any = true;
      }
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject* child = object.GetChild(i);
    if (child->activeInHierarchy()) childBounds(*child, space, any, low, high);
  }
}

}  // namespace

std::vector<Transform*> Table::GetChildList() {
  std::vector<Transform*> list;
  GameObject& own = gameObject();
  for (std::size_t i = 0; i < own.childCount(); ++i) {
    GameObject* child = own.GetChild(i);
    if (child->destroying()) continue;
    if (hideInactive && !child->activeSelf()) continue;
    list.push_back(&child->transform());
  }
  if (sorting == TableSorting::Alphabetic) {
    std::stable_sort(list.begin(), list.end(),
                     [](Transform* a, Transform* b) { return a->gameObject().name() < b->gameObject().name(); });
  }
  return list;
}

void Table::Reposition() {
  repositionNow = false;
  const std::vector<Transform*> list = GetChildList();
  struct Box {
    Vector2 low, high;
  };
  std::vector<Box> boxes;
  for (Transform* child : list) {
    bool any = false;
    Box box{};
    childBounds(child->gameObject(), *child, any, box.low, box.high);
    boxes.push_back(box);
  }
  const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  // Column widths and row heights are those of their largest cell.
  std::vector<float> widths(perRow, 0.0f);
  std::vector<float> heights((list.size() + perRow - 1) / perRow, 0.0f);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    widths[i % perRow] = std::max(widths[i % perRow], boxes[i].high.x - boxes[i].low.x);
    heights[i / perRow] = std::max(heights[i / perRow], boxes[i].high.y - boxes[i].low.y);
  }
  float y = 0.0f;
  for (std::size_t row = 0; row < heights.size(); ++row) {
    float x = 0.0f;
    for (std::size_t column = 0; column < perRow; ++column) {
      const std::size_t i = row * perRow + column;
      if (i >= list.size()) break;
      const Box& box = boxes[i];
      // Each cell's top left at (x, y), padding inside its edges.
      list[i]->setLocalPosition({x + padding.x - box.low.x, y - padding.y - box.high.y, list[i]->localPosition().z});
      x += widths[column] + padding.x * 2.0f;
    }
    y -= heights[row] + padding.y * 2.0f;
  }
  onReposition.emit();
}

void Table::Start() { Reposition(); }

void Table::LateUpdate() {
  if (repositionNow) Reposition();
}

}  // namespace plat::ui
