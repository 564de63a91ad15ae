/*
 * Static entry points for queries against the current world. Each one checks its input first, and
 * a refused query ends as false or an empty list without reaching the world's query. Casts also go
 * through a preparation step that fills a unit direction and may shorten the distance, and only
 * those prepared values are passed on. The simpler overloads and the NonAlloc forms are built on
 * the fuller ones, so they share the same checks.
 */
#include "platform/phys/Physics.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/QueryInput.h"
#include "platform/phys/World.h"

namespace plat::phys {
namespace {

bool refuse(const char* call, const char* what) { return RefuseQuery(call, what); }

// `distance` is both input and output: the cast is clipped at the world's reach plus `padding`,
// the size of the swept shape, so callers must use the value left in it.
bool prepareCast(const char* call, const Vector3& origin, const Vector3& direction, float padding, float& distance,
                 Vector3& unit) {
  return PrepareCast(World::current(), call, origin, direction, padding, distance, unit);
}

bool checkRadius(const char* call, float radius) { return CheckRadius(call, radius); }

bool checkBox(const char* call, const Vector3& halfExtents, const Quaternion& orientation) {
  return CheckBox(call, halfExtents, orientation);
}

// Copies as many results as fit and drops the rest without a sign: 5 found with room for 3 returns
// 3. A return equal to the span's size may therefore mean that more were found.
template <class T>
int copyInto(const std::vector<T>& found, std::span<T> results) {
  std::size_t count = std::min(found.size(), results.size());
  std::copy_n(found.begin(), count, results.begin());
  return int(count);
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, mask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t mask) {
  Vector3 unit;
  // `maxDistance` is this function's own copy, so clipping it leaves the caller's value alone.
  // Distance is measured along the unit direction: direction (0, 0, 5) with a maximum of 10
  // reaches 10 units, not 50.
  if (!prepareCast("Raycast", origin, direction, 0.0f, maxDistance, unit)) return false;
  return World::current().Raycast(origin, unit, maxDistance, mask, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t mask) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t mask) {
  Vector3 unit;
  if (!prepareCast("RaycastAll", ray.origin, ray.direction, 0.0f, maxDistance, unit)) return {};
  return World::current().RaycastAll(ray.origin, unit, maxDistance, mask);
}

// The full list is still built and then copied; since it is sorted by distance, a short span keeps
// the nearest hits.
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, std::uint32_t mask) {
  return copyInto(RaycastAll(ray, maxDistance, mask), results);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, std::uint32_t mask) {
  RaycastHit hit;
  return Linecast(start, end, hit, mask);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, std::uint32_t mask) {
  Vector3 line = end - start;
  Vector3 unit;
  // The length is taken from the unnormalised line, so the cast ends at `end`: from (0, 0, 0) to
  // (3, 0, 4) it is 5.
  float distance = line.magnitude();
  if (!prepareCast("Linecast", start, line, 0.0f, distance, unit)) return false;
  return World::current().Raycast(start, unit, distance, mask, hit);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t mask) {
  Vector3 unit;
  // The radius is checked before it is used as the cast's padding; the short circuit keeps that
  // order.
  if (!checkRadius("SphereCast", radius) || !prepareCast("SphereCast", origin, direction, radius, maxDistance, unit)) {
    return false;
  }
  std::vector<RaycastHit> hits = World::current().SphereCastAll(origin, radius, unit, maxDistance, mask, false);
  // With no hit, `hit` keeps what the caller had in it.
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, std::uint32_t mask) {
  Vector3 unit;
  if (!checkRadius("SphereCastAll", radius) ||
      !prepareCast("SphereCastAll", origin, direction, radius, maxDistance, unit)) {
    return {};
  }
  return World::current().SphereCastAll(origin, radius, unit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, std::uint32_t mask) {
  Vector3 unit;
  // The padding is the box's half diagonal, which covers it in every orientation: half extents (1,
  // 2, 2) give 3. The orientation is normalised only after the check has accepted it.
  if (!checkBox("BoxCastAll", halfExtents, orientation) ||
      !prepareCast("BoxCastAll", center, direction, halfExtents.magnitude(), maxDistance, unit)) {
    return {};
  }
  return World::current().BoxCastAll(center, halfExtents, unit, orientation.normalized(), maxDistance, mask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, std::uint32_t mask) {
  // An overlap has no cast to prepare, so the position is checked here.
  if (!isFinite(position)) {
    refuse("OverlapSphere", "the position is not finite");
    return {};
  }
  if (!checkRadius("OverlapSphere", radius)) return {};
  return World::current().OverlapSphere(position, radius, mask);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   std::uint32_t mask) {
  // What is kept when the span is short follows the list's order, which is by registration number
  // and not by nearness.
  return copyInto(OverlapSphere(position, radius, mask), results);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, std::uint32_t mask) {
  if (!isFinite(center)) {
    refuse("OverlapBox", "the centre is not finite");
    return {};
  }
  if (!checkBox("OverlapBox", halfExtents, orientation)) return {};
  return World::current().OverlapBox(center, halfExtents, orientation.normalized(), mask);
}

// False means either that nothing overlaps or that the input was refused.
bool Physics::CheckSphere(const Vector3& position, float radius, std::uint32_t mask) {
  return !OverlapSphere(position, radius, mask).empty();
}

void Physics::ResetRegistration() { World::current().ResetRegistration(); }
// The reference is to the table of the world that is current at the call, so edits through it
// change that world's layers.
LayerTable& Physics::layers() { return World::current().layers(); }

}  // namespace plat::phys
