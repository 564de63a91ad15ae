// The query engine: broadphase candidates from Bullet, exact distances of our own, and the
// pinned order (by distance, ties by registration; overlaps by registration).
#include <algorithm>

#include "platform/phys/Collider.h"
#include "platform/phys/QueryOrder.h"
#include "platform/phys/SegmentReach.h"
#include "platform/phys/WorldState.h"

namespace plat::phys {
namespace {
RaycastHit toHit(WorldEntry& entry, const ShapeHit& shapeHit) { return ToHit(entry.collider, shapeHit); }

// The cast already touches the collider where it starts, so there is no surface point to report:
// the point is zero, the normal faces back along the cast, and distance 0 sorts the hit ahead of
// those met on the way.
RaycastHit startOverlap(WorldEntry& entry, const Vector3& direction) {
  return {entry.collider, Vector3::zero, -direction, 0.0f};
}

// Holds the result for one candidate. Fields are overwritten by each report, so an instance must
// not be shared between candidates; hit stays false when Bullet reports nothing.
struct AllSweeps : btCollisionWorld::ConvexResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    fraction = result.m_hitFraction;
    // Bullet gives the normal either in world space or in the struck object's own axes; the second
    // kind is turned by that object's rotation, so normal is in world space either way.
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    point = result.m_hitPointLocal;
    hit = true;
    // Keeps the closest fraction at 1 so each candidate is judged on its own.
    return 1;
  }
  bool hit = false;
  btScalar fraction = 1;
  btVector3 normal;
  btVector3 point;
};
}  // namespace

std::vector<RaycastHit> World::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                          std::uint32_t mask) {
  // Must run before candidates are gathered, or the query would see colliders where they stood
  // before the latest transform writes.
  state_->Sync();
  std::vector<RaycastHit> hits;
  // The list walked here is the state's shared one: another candidate search inside the loop would
  // refill it underway.
  for (WorldEntry* entry : state_->AlongSegment(origin, origin + direction * maxDistance, Vector3::zero, mask)) {
    ShapeHit hit;
    if (RayShape(entry->shape, origin, direction, maxDistance, hit)) hits.push_back(toHit(*entry, hit));
  }
  SortHits(hits);
  return hits;
}

// Gathers and sorts every hit, then takes the first, so it costs as much as RaycastAll. On a miss,
// hit is left as the caller had it.
bool World::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask,
                    RaycastHit& hit) {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, mask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> World::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                             float maxDistance, std::uint32_t mask, bool startOverlaps) {
  state_->Sync();
  std::vector<RaycastHit> hits;
  Vector3 reach{radius, radius, radius};
  for (WorldEntry* entry : state_->AlongSegment(origin, origin + direction * maxDistance, reach, mask)) {
    // Overlap is decided before the sweep. A collider touching the sphere at its start is never
    // swept: it gives a distance 0 hit, or nothing at all when startOverlaps is false.
    if (SphereOverlapsShape(entry->shape, origin, radius)) {
      if (startOverlaps) hits.push_back(startOverlap(*entry, direction));
      continue;
    }
    ShapeHit hit;
    if (SphereSweepShape(entry->shape, origin, radius, direction, maxDistance, hit)) hits.push_back(toHit(*entry, hit));
  }
  SortHits(hits);
  return hits;
}

// The query is built from the box member, so box has to stay declared before it. Both ends share
// one orientation: the box slides without turning.
BoxSweep::BoxSweep(const Vector3& center, const Vector3& halfExtents, const Vector3& direction_,
                   const Quaternion& orientation, float maxDistance_)
    : box(WorldShape::Box(center, halfExtents, orientation)),
      query(box),
      from(ToBullet(center, orientation)),
      to(ToBullet(center + direction_ * maxDistance_, orientation)),
      direction(direction_),
      maxDistance(maxDistance_) {}

void World::State::SweepBoxAgainst(BoxSweep& sweep, WorldEntry& entry, std::vector<RaycastHit>& hits) {
  // Returning here keeps each candidate to one hit at most, either the start overlap or the
  // sweep's touch.
  if (Touching(sweep.box, sweep.query.frame, sweep.query.object, entry.shape, entry.boxFrame(), entry.posedObject())) {
    hits.push_back(startOverlap(entry, sweep.direction));
    return;
  }
  AllSweeps found;
  btCollisionObject& object = entry.posedObject();
  auto* convex = static_cast<btConvexShape*>(sweep.query.bulletShape.get());
  btCollisionWorld::objectQuerySingle(convex, sweep.from, sweep.to, &object, entry.bulletShape.get(),
                                      object.getWorldTransform(), found, 0);
  if (!found.hit) return;
  // The fraction is of the whole path: 0.25 with a maxDistance of 8 gives 2. This is a world
  // length only when direction has length 1.
  float distance = float(found.fraction) * sweep.maxDistance;
  hits.push_back({entry.collider, FromBullet(found.point), FromBullet(found.normal).normalized(), distance});
}

std::vector<RaycastHit> World::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                          const Quaternion& orientation, float maxDistance, std::uint32_t mask) {
  state_->Sync();
  BoxSweep sweep(center, halfExtents, direction, orientation, maxDistance);
  std::vector<RaycastHit> hits;
  const Vector3 end = center + direction * maxDistance;
  // Half sizes along the world axes, turn included: a box of half extents 1 turned 45 degrees
  // about y needs about 1.41 on x and z.
  const Vector3 swept = sweep.box.bounds().extents;
  // The broadphase's boxes may be wider than the placed bounds, and the exact tests accept
  // shapes a little apart: only the placed bounds decide, as in the grid index.
  for (WorldEntry* entry : state_->AlongSegment(center, end, swept, mask)) {
    if (segmentCandidate(center, end, swept, entry->bounds.min(), entry->bounds.max())) {
      state_->SweepBoxAgainst(sweep, *entry, hits);
    }
  }
  SortHits(hits);
  return hits;
}

std::vector<Collider*> World::OverlapSphere(const Vector3& center, float radius, std::uint32_t mask) {
  state_->Sync();
  std::vector<Collider*> found;
  // Bounds takes full sizes, hence the doubling: radius 3 makes a box 6 wide. Its corners reach
  // outside the sphere, so the exact test still has to reject candidates there.
  for (WorldEntry* entry : state_->InBox(Bounds{center, Vector3::one * (2.0f * radius)}, mask)) {
    if (SphereOverlapsShape(entry->shape, entry->toShape(), center, radius)) found.push_back(entry->collider);
  }
  SortByRegistration(found);
  return found;
}

std::vector<Collider*> World::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                         const Quaternion& orientation, std::uint32_t mask) {
  state_->Sync();
  WorldShape box = WorldShape::Box(center, halfExtents, orientation);
  LooseObject query(box);
  std::vector<Collider*> found;
  for (WorldEntry* entry : state_->InBox(box.bounds(), mask)) {
    // The search used the upright bounds around the turned box, which can take in colliders the
    // box itself misses; this test drops them.
    if (state_->Touching(box, query.frame, query.object, entry->shape, entry->boxFrame(), entry->posedObject())) {
      found.push_back(entry->collider);
    }
  }
  // Candidates come in the broadphase's order; sorting makes the result independent of it.
  SortByRegistration(found);
  return found;
}

}  // namespace plat::phys
