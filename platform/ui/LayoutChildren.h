#pragma once
// What grids, tables and lists lay out, and how large widgets are: shared by the
// layout components.
#include <vector>

#include "platform/math/Vector2.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

namespace plat::ui {

// The object's children that are not being destroyed, in child order; without the
// inactive ones when hideInactive.
std::vector<Transform*> LayoutChildren(const GameObject& object, bool hideInactive);

// A box in a plane, grown point by point.
struct Box2 {
  bool any = false;
  Vector2 low;
  Vector2 high;
  void add(Vector2 point);
};

// Grows the box by the corners (seen in `space`) of the widgets on the object and its
// active descendants; with enabledOnly, hidden widgets count for nothing.
void AddWidgetBounds(const GameObject& object, const Transform& space, bool enabledOnly, Box2& box);

}  // namespace plat::ui
