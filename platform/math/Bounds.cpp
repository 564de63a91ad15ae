/*
 * Works out the corners of the box from centre and half-size whenever it needs them, so growing
 * the box goes through SetMinMax, which turns corners back into that form. The tests compare the
 * corners axis by axis.
 */
#include "platform/math/Bounds.h"

#include <utility>
#include <limits>

#include "platform/math/Mathf.h"

namespace plat {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  // Two opposite corners are enough, because each axis is widened on its own.
  Encapsulate(other.center - other.extents);
  Encapsulate(other.center + other.extents);
}

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
         point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  const Vector3 otherLo = other.min();
  const Vector3 otherHi = other.max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
         hi.z >= otherLo.z;
}

// For a box from -1 to 1 on each axis and a ray from (-3, 0, 0) along +x, the x faces give 2 and 4
// and the other axes only check the origin, so distance is 2. On a miss, distance keeps its old
// value.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: the ray is inside every pair of parallel faces on [near, far].
  float nearest = -std::numeric_limits<float>::infinity();
  float farthest = std::numeric_limits<float>::infinity();
  const Vector3 lo = min();
  const Vector3 hi = max();
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float dir = ray.direction[axis];
    // A ray parallel to the faces never crosses them, and dividing by zero could give NaN.
    if (dir == 0.0f) {
      if (origin < lo[axis] || origin > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - origin) / dir;
    float t2 = (hi[axis] - origin) / dir;
    // A negative direction meets the high face first.
    if (t1 > t2) std::swap(t1, t2);
    nearest = Mathf::Max(nearest, t1);
    farthest = Mathf::Min(farthest, t2);
    if (nearest > farthest) return false;
  }
  // The whole box lies behind the origin.
  if (farthest < 0.0f) return false;
  distance = nearest;
  return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float ignored = 0.0f;
  return IntersectRay(ray, ignored);
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace plat
