/*
 * Evaluates a curve through control points: PointOnPath picks the segment and its four shaping
 * points, and CatmullRom computes the cubic there.
 */
#include "platform/math/Path.h"

#include <cstddef>

#include "platform/math/Mathf.h"

namespace plat {

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 PointOnPath(const std::vector<Vector3>& points, float t) {
  if (points.empty()) return Vector3::zero;
  if (points.size() == 1) return points.front();
  const std::size_t segments = points.size() - 1;
  // With four points and t = 0.5, scaled is 1.5: segment 1, halfway along.
  const float scaled = Mathf::Clamp01(t) * static_cast<float>(segments);
  std::size_t segment = static_cast<std::size_t>(Mathf::FloorToInt(scaled));
  // At t = 1 the floor equals the segment count, one past the last segment; stepping back makes u
  // = 1, the path's end.
  if (segment >= segments) segment = segments - 1;
  const float u = scaled - static_cast<float>(segment);
  const Vector3& p1 = points[segment];
  const Vector3& p2 = points[segment + 1];
  const Vector3 p0 = segment > 0 ? points[segment - 1] : p1 + (p1 - p2);
  const Vector3 p3 = segment + 2 < points.size() ? points[segment + 2] : p2 + (p2 - p1);
  return CatmullRom(p0, p1, p2, p3, u);
}

}  // namespace plat
