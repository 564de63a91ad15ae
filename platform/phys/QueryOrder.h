#pragma once
// The pinned order of query answers, shared by the world and the grid index: all-hit casts
// by distance, ties by registration number; overlaps by registration number. Registration
// numbers are unique among the colliders in the world, so the order does not depend on the
// order in which candidates were found.
#include <algorithm>
#include <vector>

#include "platform/phys/Collider.h"
#include "platform/phys/Contacts.h"
#include "platform/phys/Shape.h"

namespace plat::phys {

inline bool NearerHit(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider->registration() < b.collider->registration();
}

inline void SortHits(std::vector<RaycastHit>& hits) { std::sort(hits.begin(), hits.end(), NearerHit); }

inline void SortByRegistration(std::vector<Collider*>& colliders) {
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider* a, const Collider* b) { return a->registration() < b->registration(); });
}

inline RaycastHit ToHit(Collider* collider, const ShapeHit& shapeHit) {
  return {collider, shapeHit.point, shapeHit.normal, shapeHit.distance};
}

}  // namespace plat::phys
