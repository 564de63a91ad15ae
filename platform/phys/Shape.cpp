#include "platform/phys/Shape.h"
#include "platform/phys/BoxFrame.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"

namespace plat::phys {
namespace {

Vector3 axisVector(int axis) { return axis == 0 ? Vector3::right : axis == 2 ? Vector3::forward : Vector3::up; }

// Entry of a ray into an axis-aligned box around the origin (local frame). Refuses an
// origin inside or on the box.
bool rayLocalBox(const Vector3& half, const Vector3& origin, const Vector3& direction, float maxDistance,
                 ShapeHit& hit) {
  float enter = Mathf::NegativeInfinity;
  float leave = Mathf::Infinity;
  int enterAxis = -1;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    float o = origin[i];
    float d = direction[i];
    if (o < -half[i] || o > half[i]) inside = false;
    if (d == 0.0f) {
      if (o < -half[i] || o > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o) / d;
    float t2 = (half[i] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
    }
    leave = std::min(leave, t2);
  }
  if (inside || enterAxis < 0 || enter > leave || enter < 0.0f || enter > maxDistance) return false;
  hit.distance = enter;
  hit.point = origin + direction * enter;
  Vector3 normal;
  normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
  hit.normal = normal;
  return true;
}

// Entry of a ray into the sphere; refuses an origin inside or on it.
bool raySphere(const Vector3& center, float radius, const Vector3& origin, const Vector3& direction,
               float maxDistance, ShapeHit& hit) {
  // In double: the exact distance is what the callers compare across placements.
  double ox = double(origin.x) - center.x, oy = double(origin.y) - center.y, oz = double(origin.z) - center.z;
  double dx = direction.x, dy = direction.y, dz = direction.z;
  double c = ox * ox + oy * oy + oz * oz - double(radius) * radius;
  if (c <= 0.0) return false;
  double b = ox * dx + oy * dy + oz * dz;
  if (b >= 0.0) return false;
  double disc = b * b - c;
  if (disc < 0.0) return false;
  double t = -b - std::sqrt(disc);
  if (t < 0.0 || t > maxDistance) return false;
  hit.distance = float(t);
  hit.point = origin + direction * hit.distance;
  hit.normal = (hit.point - center).normalized();
  return true;
}

// Entry of a ray into the capsule of segment a-b; refuses an origin inside or on it.
bool rayCapsule(const Vector3& a, const Vector3& b, float radius, const Vector3& origin, const Vector3& direction,
                float maxDistance, ShapeHit& hit) {
  Vector3 axis = b - a;
  double len2 = Vector3::Dot(axis, axis);
  if (len2 == 0.0) return raySphere(a, radius, origin, direction, maxDistance, hit);
  // Origin inside: distance to the segment at most the radius.
  double s = std::clamp(double(Vector3::Dot(origin - a, axis)) / len2, 0.0, 1.0);
  Vector3 nearest = a + axis * float(s);
  if ((origin - nearest).sqrMagnitude() <= radius * radius) return false;
  bool found = false;
  ShapeHit best;
  best.distance = maxDistance;
  // The cylinder side: solve in the plane across the axis.
  Vector3 m = origin - a;
  double md = Vector3::Dot(m, axis), nd = Vector3::Dot(direction, axis);
  double mn = Vector3::Dot(m, direction), mm = Vector3::Dot(m, m);
  double qa = len2 - nd * nd;
  double qb = len2 * mn - nd * md;
  double qc = len2 * (mm - double(radius) * radius) - md * md;
  if (qa > 1e-12) {
    double disc = qb * qb - qa * qc;
    if (disc >= 0.0) {
      double t = (-qb - std::sqrt(disc)) / qa;
      double along = md + t * nd;
      if (t >= 0.0 && t <= best.distance && along >= 0.0 && along <= len2) {
        best.distance = float(t);
        best.point = origin + direction * best.distance;
        Vector3 onAxis = a + axis * float(along / len2);
        best.normal = (best.point - onAxis).normalized();
        found = true;
      }
    }
  }
  for (const Vector3& end : {a, b}) {
    ShapeHit cap;
    if (raySphere(end, radius, origin, direction, best.distance, cap) && (!found || cap.distance < best.distance)) {
      best = cap;
      found = true;
    }
  }
  if (found) hit = best;
  return found;
}

bool rayBox(const WorldShape& shape, const Vector3& half, const Vector3& origin, const Vector3& direction,
            float maxDistance, ShapeHit& hit) {
  // One basis turns both the origin and the direction into the box's frame.
  const Basis inverse = toBasis(Quaternion::Inverse(shape.rotation));
  ShapeHit local;
  if (!rayLocalBox(half, inverse * (origin - shape.center), inverse * direction, maxDistance, local)) return false;
  hit.distance = local.distance;
  hit.point = origin + direction * local.distance;
  hit.normal = shape.rotation * local.normal;
  return true;
}

double segmentDistanceSq(const Vector3& p, const Vector3& a, const Vector3& b) {
  Vector3 ab = b - a;
  double len2 = Vector3::Dot(ab, ab);
  double s = len2 == 0.0 ? 0.0 : std::clamp(double(Vector3::Dot(p - a, ab)) / len2, 0.0, 1.0);
  Vector3 d = p - (a + ab * float(s));
  return double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
}

// Whether every value is finite. A value is infinite or NaN exactly when its exponent bits
// are all set: integer tests, without a branch per value or a chain of float additions
// (every placement asks).
bool allFinite(const float* values, std::size_t count) {
  constexpr std::uint32_t kExponent = 0x7f800000u;
  std::uint32_t notFinite = 0;
  for (std::size_t i = 0; i < count; ++i) {
    notFinite |= std::uint32_t((std::bit_cast<std::uint32_t>(values[i]) & kExponent) == kExponent);
  }
  return notFinite == 0;
}
}  // namespace

bool WorldShape::finite() const {
  const float values[] = {center.x,      center.y,      center.z,      rotation.x, rotation.y,
                          rotation.z,    rotation.w,    halfExtents.x, halfExtents.y,
                          halfExtents.z, radius,        halfSegment};
  return allFinite(values, std::size(values));
}

void WorldShape::segment(Vector3& a, Vector3& b) const {
  Vector3 along = rotation * axisVector(axis) * halfSegment;
  a = center - along;
  b = center + along;
}

Bounds WorldShape::bounds() const { return bounds(kind == Kind::Box ? toBasis(rotation) : Basis{}); }

Bounds WorldShape::bounds(const Basis& basis) const {
  Vector3 extents;
  if (kind == Kind::Box) {
    const auto& m = basis.m;
    // A column of a finite basis is its three entries: the turned unit axis adds only
    // signed zeros, which the absolute value drops. Same bits, a third of the work; a
    // basis with an entry that is not finite takes the full product (its NaNs spread).
    float zeros = 0.0f;
    for (const auto& row : m) zeros += row[0] * 0.0f + row[1] * 0.0f + row[2] * 0.0f;
    if (zeros == 0.0f) {
      for (int i = 0; i < 3; ++i) {
        extents.x += std::fabs(m[0][i]) * halfExtents[i];
        extents.y += std::fabs(m[1][i]) * halfExtents[i];
        extents.z += std::fabs(m[2][i]) * halfExtents[i];
      }
      Bounds box;
      box.center = center;
      box.extents = extents;
      return box;
    }
    for (int i = 0; i < 3; ++i) {
      Vector3 unit;
      unit[i] = 1.0f;
      Vector3 column = basis * unit;
      extents.x += std::fabs(column.x) * halfExtents[i];
      extents.y += std::fabs(column.y) * halfExtents[i];
      extents.z += std::fabs(column.z) * halfExtents[i];
    }
  } else {
    Vector3 a, b;
    segment(a, b);
    Vector3 half = b - center;
    extents = {std::fabs(half.x) + radius, std::fabs(half.y) + radius, std::fabs(half.z) + radius};
  }
  Bounds box;
  box.center = center;
  box.extents = extents;
  return box;
}

bool RayShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
              ShapeHit& hit) {
  switch (shape.kind) {
    case WorldShape::Kind::Box:
      return rayBox(shape, shape.halfExtents, origin, direction, maxDistance, hit);
    case WorldShape::Kind::Sphere:
      return raySphere(shape.center, shape.radius, origin, direction, maxDistance, hit);
    case WorldShape::Kind::Capsule: {
      Vector3 a, b;
      shape.segment(a, b);
      return rayCapsule(a, b, shape.radius, origin, direction, maxDistance, hit);
    }
  }
  return false;
}

bool SphereSweepShape(const WorldShape& shape, const Vector3& origin, float radius, const Vector3& direction,
                      float maxDistance, ShapeHit& hit) {
  // The swept sphere's centre against the shape grown by the radius.
  ShapeHit centre;
  bool found = false;
  if (shape.kind != WorldShape::Kind::Box) {
    Vector3 a, b;
    shape.segment(a, b);
    found = rayCapsule(a, b, shape.radius + radius, origin, direction, maxDistance, centre);
  } else {
    // A box grown by a radius: three boxes each grown along one axis, and a capsule on
    // every edge.
    centre.distance = maxDistance;
    const Vector3& h = shape.halfExtents;
    for (int i = 0; i < 3; ++i) {
      Vector3 grown = h;
      grown[i] += radius;
      ShapeHit candidate;
      if (rayBox(shape, grown, origin, direction, centre.distance, candidate)) {
        centre = candidate;
        found = true;
      }
    }
    for (int i = 0; i < 3; ++i) {
      int j = (i + 1) % 3, k = (i + 2) % 3;
      for (float sj : {-1.0f, 1.0f}) {
        for (float sk : {-1.0f, 1.0f}) {
          Vector3 end;
          end[j] = sj * h[j];
          end[k] = sk * h[k];
          Vector3 start = end;
          start[i] = -h[i];
          end[i] = h[i];
          ShapeHit candidate;
          if (rayCapsule(shape.center + shape.rotation * start, shape.center + shape.rotation * end, radius, origin,
                         direction, centre.distance, candidate)) {
            centre = candidate;
            found = true;
          }
        }
      }
    }
  }
  if (!found) return false;
  hit.distance = centre.distance;
  hit.normal = centre.normal;
  hit.point = centre.point - centre.normal * radius;
  return true;
}

bool SphereOverlapsShape(const WorldShape& shape, const Vector3& center, float radius) {
  return SphereOverlapsShape(shape, shape.kind == WorldShape::Kind::Box ? ToShapeFrame(shape) : Basis{}, center, radius);
}

bool SphereOverlapsShape(const WorldShape& shape, const Basis& toShape, const Vector3& center, float radius) {
  double r2 = double(radius) * radius;
  if (shape.kind == WorldShape::Kind::Box) {
    Vector3 local = toShape * (center - shape.center);
    double d2 = 0.0;
    for (int i = 0; i < 3; ++i) {
      double excess = std::fabs(local[i]) - shape.halfExtents[i];
      if (excess > 0.0) d2 += excess * excess;
    }
    return d2 <= r2;
  }
  Vector3 a, b;
  shape.segment(a, b);
  double reach = double(shape.radius) + radius;
  return segmentDistanceSq(center, a, b) <= reach * reach;
}

bool ContainsPoint(const WorldShape& shape, const Vector3& point) { return SphereOverlapsShape(shape, point, 0.0f); }

}  // namespace plat::phys

namespace plat::phys {
namespace {

double dot3(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Gap (positive) or overlap (negative) of the two boxes along the unit axis.
double separationAlong(const BoxFrame& a, const BoxFrame& b, const double* axis, const double* offset) {
  double reach = 0.0;
  for (int i = 0; i < 3; ++i) reach += a.half[i] * std::fabs(dot3(a.axis[i], axis)) + b.half[i] * std::fabs(dot3(b.axis[i], axis));
  return std::fabs(dot3(offset, axis)) - reach;
}

}  // namespace

// The box's rotated axes as the pair test builds them (the rotation need not be of unit length).
BoxFrame MakeBoxFrame(const WorldShape& box) {
  const Quaternion& q = box.rotation;
  double x = q.x, y = q.y, z = q.z, w = q.w;
  double n = x * x + y * y + z * z + w * w;
  double s = n > 0.0 ? 2.0 / n : 0.0;
  double xs = x * s, ys = y * s, zs = z * s;
  double wx = w * xs, wy = w * ys, wz = w * zs, xx = x * xs, xy = x * ys, xz = x * zs, yy = y * ys, yz = y * zs,
         zz = z * zs;
  BoxFrame f{};
  // Columns of the rotation matrix: the images of the local x, y and z axes.
  const double m[3][3] = {{1.0 - (yy + zz), xy - wz, xz + wy}, {xy + wz, 1.0 - (xx + zz), yz - wx}, {xz - wy, yz + wx, 1.0 - (xx + yy)}};
  for (int i = 0; i < 3; ++i) {
    for (int r = 0; r < 3; ++r) f.axis[i][r] = m[r][i];
    f.half[i] = box.halfExtents[i];
    f.center[i] = box.center[i];
  }
  return f;
}

BoxPair ClassifyBoxes(const WorldShape& a, const WorldShape& b, double gap, double depth) {
  return ClassifyBoxFrames(MakeBoxFrame(a), MakeBoxFrame(b), gap, depth);
}

BoxPair ClassifyBoxFrames(const BoxFrame& fa, const BoxFrame& fb, double gap, double depth) {
  const double offset[3] = {fb.center[0] - fa.center[0], fb.center[1] - fa.center[1], fb.center[2] - fa.center[2]};
  double deepest = -std::numeric_limits<double>::infinity();
  auto judge = [&](const double* axis) {
    double s = separationAlong(fa, fb, axis, offset);
    deepest = std::max(deepest, s);
    return s > gap;
  };
  for (int i = 0; i < 3; ++i) {
    if (judge(fa.axis[i]) || judge(fb.axis[i])) return BoxPair::Apart;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const double* u = fa.axis[i];
      const double* v = fb.axis[j];
      double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
      double length = std::sqrt(dot3(c, c));
      // Parallel edges add no axis of their own (the face axes cover them); for nearly
      // parallel ones the overlap depth the caller asks for covers the skipped tilt.
      if (length < 1e-3) continue;
      for (double& k : c) k /= length;
      if (judge(c)) return BoxPair::Apart;
    }
  }
  if (deepest < -depth) return BoxPair::Overlapping;
  return BoxPair::Unsure;
}

}  // namespace plat::phys
