#include "platform/ui/Collider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/ColliderBox.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

namespace {
bool zero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
}  // namespace

Vector3 Collider::effectiveCenter() const {
  if (!zero(size)) return center;
  if (const Widget* widget = gameObject().GetComponent<Widget>()) return widget->localCenter();
  return center;
}

Vector3 Collider::effectiveSize() const {
  if (!zero(size)) return size;
  if (const Widget* widget = gameObject().GetComponent<Widget>()) {
    return {static_cast<float>(widget->width), static_cast<float>(widget->height), 0.0f};
  }
  return size;
}

bool Collider::Contains(const Vector3& worldPoint) const {
  return ContainsLocalPoint(*this, transform().InverseTransformPoint(worldPoint));
}

bool ContainsLocalPoint(const Collider& collider, const Vector3& local) {
  const Vector3 c = collider.effectiveCenter();
  const Vector3 s = collider.effectiveSize();
  return std::fabs(local.x - c.x) <= s.x * 0.5f && std::fabs(local.y - c.y) <= s.y * 0.5f;
}

Vector3 Collider::worldCenter() const { return transform().TransformPoint(effectiveCenter()); }

}  // namespace plat::ui
