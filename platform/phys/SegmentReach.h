#pragma once
// Which bounds a segment's candidates take, shared by the grid index and the world's box
// sweeps so that both take the same ones: bounds that meet the box round the segment swept
// by a box of half sizes `swept`, widened a little so that rounding in a shape's bounds or
// in a walk can never leave out a shape the segment meets.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/Vector3.h"

namespace plat::phys {

// How far a segment's candidates reach past it, so that rounding in a shape's bounds or in
// the cell walk can never leave out a shape the segment meets.
inline float segmentPadding(const Vector3& from, const Vector3& to) {
  float reach = std::max({std::fabs(from.x), std::fabs(from.y), std::fabs(from.z), std::fabs(to.x), std::fabs(to.y),
                          std::fabs(to.z)});
  return 1e-3f + 1e-5f * reach;
}

// Narrows [enter, leave] to where the segment's coordinate o + t·d lies in [lo, hi]; false
// when nothing is left. Both inline: each ray tests a few candidates.
[[gnu::always_inline]] inline bool clipSlab(double o, double d, double lo, double hi, double& enter, double& leave) {
  if (d == 0.0) return o >= lo && o <= hi;
  double t1 = (lo - o) / d, t2 = (hi - o) / d;
  if (t1 > t2) std::swap(t1, t2);
  enter = std::max(enter, t1);
  leave = std::min(leave, t2);
  return enter <= leave;
}

// Whether the segment, in double, passes within the box widened by pad on each axis.
[[gnu::always_inline]] inline bool segmentNearBox(const Vector3& from, const Vector3& to, const Vector3& low,
                                                  const Vector3& high, const Vector3& pad) {
  double enter = 0.0, leave = 1.0;
  return clipSlab(from.x, double(to.x) - from.x, double(low.x) - pad.x, double(high.x) + pad.x, enter, leave) &&
         clipSlab(from.z, double(to.z) - from.z, double(low.z) - pad.z, double(high.z) + pad.z, enter, leave) &&
         clipSlab(from.y, double(to.y) - from.y, double(low.y) - pad.y, double(high.y) + pad.y, enter, leave);
}

inline bool boxesMeet(const Vector3& lowA, const Vector3& highA, const Vector3& lowB, const Vector3& highB) {
  return lowA.x <= highB.x && highA.x >= lowB.x && lowA.y <= highB.y && highA.y >= lowB.y && lowA.z <= highB.z &&
         highA.z >= lowB.z;
}

// The padding of a segment's candidates on each axis.
inline Vector3 segmentPad(const Vector3& from, const Vector3& to, const Vector3& swept) {
  return Vector3::one * segmentPadding(from, to) + swept;
}

// Whether bounds low..high are among the segment's candidates.
inline bool segmentCandidate(const Vector3& from, const Vector3& to, const Vector3& pad, const Vector3& low,
                             const Vector3& high) {
  return boxesMeet(low, high, Vector3::Min(from, to) - pad, Vector3::Max(from, to) + pad) &&
         segmentNearBox(from, to, low, high, pad);
}

}  // namespace plat::phys
