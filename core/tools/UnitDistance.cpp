/*
 * Measures the distance between two units, allowing for their size. Distance reads the diagonals
 * from the colliders and FromDiagonals does the arithmetic.
 */
#include "core/tools/UnitDistance.h"

#include <cmath>

#include "platform/phys/Collider.h"

namespace {

float diagonal(const plat::phys::Collider* collider) { return collider ? collider->bounds().size().magnitude() : 0.0f; }

}  // namespace

float UnitDistance::Distance(const plat::Vector3& a, const plat::phys::Collider* aCollider, const plat::Vector3& b,
                             const plat::phys::Collider* bCollider) {
  return FromDiagonals(a, diagonal(aCollider), b, diagonal(bCollider));
}

float UnitDistance::FromDiagonals(const plat::Vector3& a, float aDiagonal, const plat::Vector3& b, float bDiagonal) {
  // Positions 10 apart with diagonals 4 and 8 give 10 - 12 / 4 = 7. At 2 apart the result is |2 -
  // 3| = 1, so it grows again as units overlap more.
  return std::fabs(plat::Vector3::Distance(a, b) - (aDiagonal + bDiagonal) / 4.0f);
}
