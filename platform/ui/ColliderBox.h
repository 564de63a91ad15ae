#pragma once
// Collider::Contains for a point already in the collider's local space (the UI
// ray's walk works such points out once per object).
#include "platform/ui/Collider.h"

namespace plat::ui {

bool ContainsLocalPoint(const Collider& collider, const Vector3& localPoint);

}  // namespace plat::ui
