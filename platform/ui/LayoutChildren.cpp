#include "platform/ui/LayoutChildren.h"

#include <algorithm>
#include <optional>

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/math/Matrix4x4.h"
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

namespace {

Matrix4x4 localPose(const Transform& pose) {
  return Matrix4x4::TRS(pose.localPosition(), pose.localRotation(), pose.localScale());
}

// The map from a child's plane into the plane its parent's `toSpace` maps into. Most UI
// objects are only moved: their pose is then a shift of the parent's.
Matrix4x4 childPose(const Matrix4x4& toSpace, const Transform& child) {
  const Quaternion& turn = child.localRotation();
  const bool unturned = turn.x == 0.0f && turn.y == 0.0f && turn.z == 0.0f && turn.w == 1.0f;
  if (!unturned || !child.localScale().Equals(Vector3::one)) return toSpace * localPose(child);
  Matrix4x4 moved = toSpace;
  const Vector3 at = toSpace.MultiplyPoint3x4(child.localPosition());
  moved.at(0, 3) = at.x;
  moved.at(1, 3) = at.y;
  moved.at(2, 3) = at.z;
  return moved;
}

// The map from the object's plane into the plane of `space` (the world's for null), when
// `space` is the object's own transform or an ancestor's; none otherwise.
std::optional<Matrix4x4> poseWithin(const GameObject& object, const Transform* space) {
  Matrix4x4 toSpace = Matrix4x4::identity;
  for (const Transform* at = &object.transform(); at != space; at = at->parent()) {
    if (!at) return std::nullopt;
    toSpace = localPose(*at) * toSpace;
  }
  return toSpace;
}

// `toSpace` maps the object's plane into the plane the box is in (the world's when
// `outside` is set, which then takes the corners into its own plane). Building it on
// the way down costs each corner one product instead of two walks of the parent chain.
void addBoundsBelow(const GameObject& object, const Matrix4x4& toSpace, const Transform* outside, bool enabledOnly,
                    Box2& box) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const Widget* widget = componentCast<Widget>(object.GetComponentAt(i));
    if (!widget || widget->destroying() || (enabledOnly && !widget->enabled())) continue;
    for (const Vector3& corner : widget->localCorners()) {
      Vector3 at = toSpace.MultiplyPoint3x4(corner);
      if (outside) at = outside->InverseTransformPoint(at);
      box.add({at.x, at.y});
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject* child = object.GetChild(i);
    if (child->activeInHierarchy())
      addBoundsBelow(*child, childPose(toSpace, child->transform()), outside, enabledOnly, box);
  }
}

}  // namespace

void AddWidgetBounds(const GameObject& object, const Transform& space, bool enabledOnly, Box2& box) {
  if (const std::optional<Matrix4x4> toSpace = poseWithin(object, &space)) {
    addBoundsBelow(object, *toSpace, nullptr, enabledOnly, box);
    return;
  }
  // A space elsewhere in the scene: through the world.
  const Matrix4x4 toWorld = *poseWithin(object, nullptr);
  addBoundsBelow(object, toWorld, &space, enabledOnly, box);
}

}  // namespace plat::ui
