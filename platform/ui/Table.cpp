/*
 * Places the children in two passes: the first measures every cell, because a column's width and a
 * row's height depend on all their cells, and the second sets positions. Children keep the order
 * GetChildList gives, filling each row from left to right. LateUpdate repeats the work only when
 * repositionNow asks for it.
 */
#include "platform/ui/Table.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutChildren.h"

namespace plat::ui {


std::vector<Transform*> Table::GetChildList() {
  std::vector<Transform*> list = LayoutChildren(gameObject(), hideInactive);
  if (sorting == TableSorting::Alphabetic) {
    std::stable_sort(list.begin(), list.end(),
                     [](Transform* a, Transform* b) { return a->gameObject().name() < b->gameObject().name(); });
  }
  return list;
}

void Table::Reposition() {
  // Cleared first, so a listener of onReposition that sets it again gets another layout.
  repositionNow = false;
  const std::vector<Transform*> list = GetChildList();
  // Each cell's box in the cell's own plane.
  std::vector<Box2> boxes;
  for (Transform* child : list) {
    Box2 box;
    AddWidgetBounds(child->gameObject(), *child, false, box);
    boxes.push_back(box);
  }
  const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  // Column widths and row heights are those of their largest cell.
  std::vector<float> widths(perRow, 0.0f);
  // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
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
      // With padding 5, a first cell whose box has low.x -20 and high.y 10 moves to (25, -15).
      const Box2& box = boxes[i];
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
