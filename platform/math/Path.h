#pragma once
// Points on a smooth path through control points (Catmull-Rom), for camera and
// movement paths.
#include <vector>

#include "platform/math/Vector3.h"

namespace plat {

// The Catmull-Rom segment from p1 (t = 0) to p2 (t = 1), shaped by p0 and p3.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
// The point at t (clamped to [0, 1]) along the path through every point, the segments
// taking equal shares of t; the ends are shaped by mirrored neighbours. An empty path
// gives zero, a single point that point.
Vector3 PointOnPath(const std::vector<Vector3>& points, float t);

}  // namespace plat
