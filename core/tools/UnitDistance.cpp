#include "core/tools/UnitDistance.h"

#include <cmath>

#include "platform/phys/Collider.h"

namespace {

float diagonal(const plat::phys::Collider* collider) { return collider ? collider->bounds().size().magnitude() : 0.0f; }

}  // namespace

float UnitDistance::Distance(const plat::Vector3& a, const plat::phys::Collider* aCollider, const plat::Vector3& b,
                             const plat::phys::Collider* bCollider) {
  return std::fabs(plat::Vector3::Distance(a, b) - (diagonal(aCollider) + diagonal(bCollider)) / 4.0f);
}
