/*
 * Resolves four edge anchors to a widget's whole-pixel size and its centre.
 */
#include "hub/WidgetAnchor.h"

#include "platform/ui/Widget.h"

void ApplyAnchor(plat::GameObject& object, const WidgetAnchor& a, float w, float h) {
  auto* widget = object.GetComponent<plat::ui::Widget>();
  if (!widget) return;
  // On a frame 1000 wide, left {0, 10} and right {0.5, 0} give 10 and 500: width 490, x = 255 -
  // 500 = -245.
  const float left = a.left.relative * w + static_cast<float>(a.left.offset);
  const float right = a.right.relative * w + static_cast<float>(a.right.offset);
  const float bottom = a.bottom.relative * h + static_cast<float>(a.bottom.offset);
  const float top = a.top.relative * h + static_cast<float>(a.top.offset);
  widget->width = static_cast<int>(right - left);
  widget->height = static_cast<int>(top - bottom);
  object.transform().setLocalPosition({(left + right) / 2 - w / 2, (bottom + top) / 2 - h / 2, 0});
}
