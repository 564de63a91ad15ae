#pragma once
// A half-line from origin; the direction is kept normalized.
#include "platform/math/Vector3.h"

namespace plat {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward;

  Ray() = default;
  Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace plat
