/*
 * Builds planes and measures points and rays against them; the constructors normalise the normal,
 * so that dot products with it read as distances.
 */
#include "platform/math/Plane.h"

#include "platform/math/Mathf.h"

namespace plat {

// The distance is computed from the normalised member, which works because normal is declared
// before distance.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

float Plane::GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
  return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float vdot = Vector3::Dot(ray.direction, normal);
  const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(vdot, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // From height 5 straight down onto the ground plane: -5 / -1 = 5. An origin on the plane gives 0
  // and false.
  enter = ndot / vdot;
  return enter > 0.0f;
}

}  // namespace plat
