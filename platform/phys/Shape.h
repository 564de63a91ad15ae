#pragma once
// A collider's shape placed in the world, and the exact tests the queries use on it.
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat::phys {

struct WorldShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 center;
  Quaternion rotation = Quaternion::identity;
  // Box: half sizes along the rotated axes.
  Vector3 halfExtents;
  // Sphere and capsule.
  float radius = 0.0f;
  // Capsule: half the length of the core segment, along the rotated axis (0 x, 1 y, 2 z).
  float halfSegment = 0.0f;
  int axis = 1;

  static WorldShape Box(const Vector3& center, const Vector3& halfExtents,
                        const Quaternion& rotation = Quaternion::identity) {
    WorldShape box;
    box.kind = Kind::Box;
    box.center = center;
    box.rotation = rotation;
    box.halfExtents = halfExtents;
    return box;
  }

  bool finite() const;
  // World axis-aligned box of the rotated shape.
  Bounds bounds() const;
  // The same with toBasis(rotation) given, for a caller that made it already.
  Bounds bounds(const Basis& turn) const;
  // The capsule's core segment ends (a sphere's are both its centre).
  void segment(Vector3& a, Vector3& b) const;
};

struct ShapeHit {
  float distance = 0.0f;
  Vector3 point;
  Vector3 normal;
};

// The first entry of the ray into the shape within maxDistance (direction unit length).
// An origin inside (or on) the shape gives no hit.
bool RayShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
              ShapeHit& hit);
// The first contact of a sphere of that radius moved along the ray; point on the shape.
// A sphere that overlaps the shape at the start gives no hit (callers test that first).
bool SphereSweepShape(const WorldShape& shape, const Vector3& origin, float radius, const Vector3& direction,
                      float maxDistance, ShapeHit& hit);
// Whether the sphere touches or overlaps the shape.
bool SphereOverlapsShape(const WorldShape& shape, const Vector3& center, float radius);
// The same with the turn into the shape's frame given (ToShapeFrame of the shape), for a
// shape that many spheres are tested against.
bool SphereOverlapsShape(const WorldShape& shape, const Basis& toShape, const Vector3& center, float radius);
inline Basis ToShapeFrame(const WorldShape& shape) { return toBasis(Quaternion::Inverse(shape.rotation)); }
bool ContainsPoint(const WorldShape& shape, const Vector3& point);

}  // namespace plat::phys

namespace plat::phys {

// Two boxes judged by their separating axes with slack on both sides: Apart when some axis
// shows a gap wider than `gap`, Overlapping when every axis shows an overlap deeper than
// `depth`, Unsure in between (the caller then asks the exact pair test).
enum class BoxPair { Apart, Overlapping, Unsure };
BoxPair ClassifyBoxes(const WorldShape& a, const WorldShape& b, double gap, double depth);

}  // namespace plat::phys
