/*
 * Derives directions and turns from the pose functions in Transform.cpp. Changes go through
 * setLocalRotation or setRotation, so each one is stamped and logged as a write.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace plat {

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

void Transform::Rotate(const Vector3& eulerAngles, Space space) {
  const Quaternion turn = Quaternion::Euler(eulerAngles);
  // The side of the product picks the axes: a turn on the right is about the object's own axes,
  // one on the left about the world's.
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * turn);
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    setRotation(Quaternion::AngleAxis(angle, axis) * rotation());
  }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 toward = worldPosition - position();
  // Too short a vector gives no usable direction to look in.
  if (toward.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return;
  setRotation(Quaternion::LookRotation(toward, worldUp));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node; node = node->parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

}  // namespace plat
