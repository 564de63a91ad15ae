/*
 * Sends each battle physics query to the scene's grid index when there is one and it is switched
 * on, and otherwise to the physics world. Results are handed out by reference from one static
 * buffer per kind of query, so callers share them.
 */
#include "battle/units/UnitQueries.h"

#include "battle/session/BattleSceneBehaviour.h"
#include "platform/phys/GridIndex.h"
#include "platform/phys/Physics.h"

namespace UnitQueries {
namespace {

// Asked afresh at every query, so a change of useIndex or of the scene's index takes effect at the
// next call.
plat::phys::GridIndex* activeIndex() { return settings().useIndex ? BattleSceneBehaviour::unitIndex() : nullptr; }

}  // namespace

Settings& settings() {
  static Settings kept;
  return kept;
}

const std::vector<plat::phys::Collider*>& OverlapSphere(const plat::Vector3& position, float radius,
                                                        std::uint32_t mask) {
  // A caller looping over the answer must copy it first if anything in the loop may call
  // OverlapSphere again.
  static std::vector<plat::phys::Collider*> found;
  if (plat::phys::GridIndex* index = activeIndex()) {
    index->OverlapSphere(position, radius, mask, found);
  } else {
    found = plat::phys::Physics::OverlapSphere(position, radius, mask);
  }
  return found;
}

const std::vector<plat::phys::RaycastHit>& RaycastAll(const plat::Ray& ray, float maxDistance, std::uint32_t mask) {
  static std::vector<plat::phys::RaycastHit> hits;
  if (plat::phys::GridIndex* index = activeIndex()) {
    index->RaycastAll(ray, maxDistance, mask, hits);
  } else {
    hits = plat::phys::Physics::RaycastAll(ray, maxDistance, mask);
  }
  return hits;
}

const std::vector<plat::phys::RaycastHit>& BoxCastAll(const plat::Vector3& center, const plat::Vector3& halfExtents,
                                                      const plat::Vector3& direction,
                                                      const plat::Quaternion& orientation, float maxDistance,
                                                      std::uint32_t mask) {
  static std::vector<plat::phys::RaycastHit> hits;
  if (plat::phys::GridIndex* index = activeIndex()) {
    index->BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask, hits);
  } else {
    hits = plat::phys::Physics::BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask);
  }
  return hits;
}

bool NearestTarget(const UnitList& list, const plat::Vector3& position, float diagonal, float below,
                   const TargetGrid::Admits& admits, std::int64_t& found) {
  // Only the side lists, which outlive every search: the record keeps its lists.
  if (!settings().targetGrid || (&list != &BattleSceneBehaviour::Attackers && &list != &BattleSceneBehaviour::Defenders)) {
    return false;
  }
  plat::phys::GridIndex* index = activeIndex();
  if (!index) return false;
  // One record serves both sides and lasts between calls, which lets a search reuse what earlier
  // ones read.
  static TargetGrid grid;
  // True with found at -1 means no unit was admitted; false means no answer was given, so callers
  // must not take it for an empty result.
  return grid.Nearest(*index, list, position, diagonal, below, admits, found);
}

}  // namespace UnitQueries
