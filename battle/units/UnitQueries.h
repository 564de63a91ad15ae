#pragma once
// The battle units' per-step physics queries: answered by the battle scene's grid index
// (plat::phys::GridIndex, the same members in the same order as the world), or by the
// world when the scene has none or the index is switched off. Each answer is valid until
// the next query of its kind.
#include <cstdint>
#include <vector>

#include "battle/units/TargetGrid.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Contacts.h"

namespace plat::phys {
class Collider;
}

namespace UnitQueries {

struct Settings {
  // Off sends the queries to the physics world (tests and the benchmark compare the two);
  // on, the index also gives the physics step its contact pairs. Read when the battle
  // scene makes its index.
  bool useIndex = true;
  // Off leaves the contact pairs to Bullet's search while the queries use the index (the
  // benchmark measures the two).
  bool indexContacts = true;
  // The index's contact pairs checked against Bullet's every step (tests).
  bool checkContactPairs = false;
  // The grid's cell side, about the reach of a unit's separation box and a few cells along
  // the 10-long line of fire; read when the battle scene makes its index.
  float cellSize = 2.0f;
  // Off makes the target search scan the whole list (tests compare the two).
  bool targetGrid = true;
};
Settings& settings();

// Physics::OverlapSphere's answer.
const std::vector<plat::phys::Collider*>& OverlapSphere(const plat::Vector3& position, float radius,
                                                        std::uint32_t mask);
// Physics::RaycastAll's answer.
const std::vector<plat::phys::RaycastHit>& RaycastAll(const plat::Ray& ray, float maxDistance, std::uint32_t mask);
// Physics::BoxCastAll's answer.
const std::vector<plat::phys::RaycastHit>& BoxCastAll(const plat::Vector3& center, const plat::Vector3& halfExtents,
                                                      const plat::Vector3& direction,
                                                      const plat::Quaternion& orientation, float maxDistance,
                                                      std::uint32_t mask);

// The nearest-first target search (TargetGrid) over one of the battle's two side lists,
// through the scene's index: found is the pick's list index, or -1. False when it is off,
// there is no index or the list is another: the caller scans the list.
bool NearestTarget(const UnitList& list, const plat::Vector3& position, float diagonal, float below,
                   const TargetGrid::Admits& admits, std::int64_t& found);

}  // namespace UnitQueries
