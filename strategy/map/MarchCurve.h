#pragma once
// The map curve of march lines and preview arcs: a quadratic Bezier curve whose
// control point stands at an absolute height above the middle of its two ends.
// Float arithmetic throughout, so the same ends give the same vertices everywhere.
#include "platform/math/Vector3.h"

namespace march_curve {

// B(t) = (1 - t)^2 p1 + 2 (1 - t) t c + t^2 p2.
inline plat::Vector3 Point(float t, const plat::Vector3& p1, const plat::Vector3& c, const plat::Vector3& p2) {
  const float u = 1.0f - t;
  const float uu = u * u;
  const float ut2 = 2.0f * u * t;
  const float tt = t * t;
  return {uu * p1.x + ut2 * c.x + tt * p2.x, uu * p1.y + ut2 * c.y + tt * p2.y, uu * p1.z + ut2 * c.z + tt * p2.z};
}

// The control point: the middle of the ends at height h.
inline plat::Vector3 Control(const plat::Vector3& p1, const plat::Vector3& p2, float h) {
  return {(p1.x + p2.x) * 0.5f, h, (p1.z + p2.z) * 0.5f};
}

}  // namespace march_curve
