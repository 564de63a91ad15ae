#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0.
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace plat {

struct Plane {
  Vector3 normal = Vector3::up;
  float distance = 0.0f;

  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint);
  Plane(const Vector3& inNormal, float d);
  // Through three points, the normal by the left-hand rule from a, b, c.
  Plane(const Vector3& a, const Vector3& b, const Vector3& c);

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const;
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  Vector3 ClosestPointOnPlane(const Vector3& point) const;
  // True when the ray meets the plane ahead of its origin; enter is the
  // distance along the ray (negative when the plane is behind, 0 when the
  // ray runs parallel).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace plat
