#pragma once
// Axis-aligned box by centre and half-size.
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace plat {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  // Grows the box to take in the point or the other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);

  // Faces count as inside.
  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // Distance along the ray to the first face it enters; negative when the
  // origin is inside the box. False when the ray misses.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const;
  // The point itself when inside, else the nearest point on the surface.
  Vector3 ClosestPoint(const Vector3& point) const;
  float SqrDistance(const Vector3& point) const;
};

bool operator==(const Bounds& a, const Bounds& b);
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace plat
