#pragma once
// One level of Transform::InverseTransformPoint: a point in the parent's space
// into the transform's own. A walk down the tree carries a point level by level
// with it instead of starting from the root for each object.
#include "platform/core/Transform.h"

namespace plat {

Vector3 InverseTransformFromParent(const Transform& transform, const Vector3& inParent);

}  // namespace plat
