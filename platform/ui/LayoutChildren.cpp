#include "platform/ui/LayoutChildren.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

std::vector<Transform*> LayoutChildren(const GameObject& object, bool hideInactive) {
  std::vector<Transform*> list;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject* child = object.GetChild(i);
    if (child->destroying()) continue;
    if (hideInactive && !child->activeSelf()) continue;
    list.push_back(&child->transform());
  }
  return list;
}

void Box2::add(Vector2 point) {
  if (!any) {
    low = high = point;
    any = true;
    return;
  }
  low = {std::min(low.x, point.x), std::min(low.y, point.y)};
  high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

void AddWidgetBounds(const GameObject& object, const Transform& space, bool enabledOnly, Box2& box) {
  for (const Widget* widget : object.GetComponents<Widget>()) {
    if (enabledOnly && !widget->enabled()) continue;
    for (const Vector3& corner : widget->worldCorners()) {
      const Vector3 local = space.InverseTransformPoint(corner);
      box.add({local.x, local.y});
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject* child = object.GetChild(i);
    if (child->activeInHierarchy()) AddWidgetBounds(*child, space, enabledOnly, box);
  }
}

}  // namespace plat::ui
