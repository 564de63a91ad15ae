/*
 * Each check stops at the first bad value, reports it through RefuseQuery and hands back its
 * false, so a caller can return at once. PrepareCast runs CheckCast before it asks the world for
 * its reach, so clipping starts from a positive distance. The outputs are usable only after a true
 * result.
 */
#include "platform/phys/QueryInput.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/phys/World.h"

namespace plat::phys {

bool RefuseQuery(const char* call, const char* what) {
  log::warning(fmt::format("Physics.{}: {}; no hit", call, what));
  return false;
}

bool CheckCast(const char* call, const Vector3& origin, const Vector3& direction, float distance, Vector3& unit) {
  if (!isFinite(origin)) return RefuseQuery(call, "the origin is not finite");
  if (!isFinite(direction) || direction.magnitude() <= Vector3::kEpsilon) {
    return RefuseQuery(call, "the direction is zero or not finite");
  }
  // NaN fails every comparison, so it needs its own test; infinity passes.
  if (std::isnan(distance) || distance <= 0.0f) {
    return RefuseQuery(call, "the distance is zero, negative or not a number");
  }
  unit = direction.normalized();
  return true;
}

bool PrepareCast(World& world, const char* call, const Vector3& origin, const Vector3& direction, float padding,
                 float& distance, Vector3& unit) {
  if (!CheckCast(call, origin, direction, distance, unit)) return false;
  float reach = world.reachFrom(origin);
  // Sound input with nothing in reach, so no warning.
  if (reach <= 0.0f) return false;
  // With reach 50 and padding 2, an infinite distance becomes 52 and a distance of 10 stays 10.
  distance = std::min(distance, reach + padding);
  return true;
}

bool CheckRadius(const char* call, float radius) {
  if (!std::isfinite(radius) || radius <= 0.0f) return RefuseQuery(call, "the radius is zero, negative or not finite");
  return true;
}

bool CheckBox(const char* call, const Vector3& halfExtents, const Quaternion& orientation) {
  // A flat box such as (1, 0, 1) passes.
  if (!isFinite(halfExtents) || halfExtents.x < 0.0f || halfExtents.y < 0.0f || halfExtents.z < 0.0f ||
      halfExtents.Equals(Vector3::zero)) {
    return RefuseQuery(call, "the box size is zero, negative or not finite");
  }
  if (!std::isfinite(orientation.x) || !std::isfinite(orientation.y) || !std::isfinite(orientation.z) ||
      !std::isfinite(orientation.w)) {
    return RefuseQuery(call, "the orientation is not finite");
  }
  return true;
}

}  // namespace plat::phys
