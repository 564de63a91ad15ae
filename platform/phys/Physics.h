#pragma once
// Scene queries on the current engine's world. Input is checked first: a zero or
// non-finite direction, origin, size or distance gives no hit and one warning; an infinite
// distance means "no limit" and is clipped to the world's extent. Default masks: casts and
// CheckSphere all layers but "Ignore Raycast", overlaps all layers; triggers are hit.
// Order: all-hit casts by distance, ties by registration number; single casts take the
// nearest, ties to the lower number; overlaps by number. NonAlloc forms fill at most the
// buffer, nearest (or lowest number) first, and return the count written.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Contacts.h"
#include "platform/phys/Layers.h"

namespace plat::phys {

class Collider;

class Physics {
 public:
  static constexpr float kNoLimit = Mathf::Infinity;

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kNoLimit,
                      std::uint32_t mask = kDefaultRaycastLayers);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kNoLimit,
                      std::uint32_t mask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kNoLimit,
                      std::uint32_t mask = kDefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kNoLimit,
                                            std::uint32_t mask = kDefaultRaycastLayers);
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kNoLimit,
                             std::uint32_t mask = kDefaultRaycastLayers);
  // From start to end; a zero-length line is a zero direction.
  static bool Linecast(const Vector3& start, const Vector3& end, std::uint32_t mask = kDefaultRaycastLayers);
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       std::uint32_t mask = kDefaultRaycastLayers);

  // Single sweeps skip colliders the sphere overlaps at the start; all-hit sweeps report
  // them at distance 0, point (0,0,0), normal -direction.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = kNoLimit, std::uint32_t mask = kDefaultRaycastLayers);
  static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = kNoLimit,
                                               std::uint32_t mask = kDefaultRaycastLayers);
  static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction,
                                            const Quaternion& orientation = Quaternion::identity,
                                            float maxDistance = kNoLimit, std::uint32_t mask = kDefaultRaycastLayers);

  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, std::uint32_t mask = kAllLayers);
  static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   std::uint32_t mask = kAllLayers);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion::identity,
                                           std::uint32_t mask = kAllLayers);
  static bool CheckSphere(const Vector3& position, float radius, std::uint32_t mask = kDefaultRaycastLayers);

  // Renumbers the present colliders in scene-tree order (a battle calls it as it starts).
  static void ResetRegistration();
  static LayerTable& layers();
};

}  // namespace plat::phys
