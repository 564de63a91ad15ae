/*
 * Finds the units overlapping a unit's soft-touch box and works out the velocity change that parts
 * one pair. Neighbours gathers candidates with a physics box query and filters them; Push takes
 * one pair and returns a vector without moving either unit. Both read the shared tuning on each
 * call.
 */
#include "battle/units/UnitSeparation.h"

#include <cmath>

#include "battle/ai/CollisionCheck.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/ShipBehaviour.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "platform/phys/Collider.h"

using plat::Vector3;

namespace {
// Shields (2), attacking units (16) and defending units (17).
constexpr std::uint32_t kUnitLayers = (1u << 2) | (1u << 16) | (1u << 17);
}  // namespace

namespace UnitSeparation {

bool AboutToBlowUp(const FightBehavior& unit) {
  auto* buff = unit.getBuff<SelfDestruction>();
  return buff && buff->IsActive();
}

const std::vector<FightBehavior*>& Neighbours(FightBehavior& self) {
  // Every unit asks once a step: the lists keep their room.
  static std::vector<FightBehavior*> units;
  static std::vector<plat::phys::Collider*> found;
  // Cleared before the early return, so a unit without a collider never sees the previous caller's
  // list.
  units.clear();
  plat::phys::Collider* own = self.m_colider.get();
  if (!own || AboutToBlowUp(self)) return units;
  const CommonSetting& tuning = CommonSetting::Tuning();
  Vector3 half = self.colliderSize() / 4.0f;
  // The cap comes before the margin, so the margin still widens a capped box.
  if (half.magnitude() > ShipBehaviour::maxbound) half = half.normalized() * ShipBehaviour::maxbound;
  half += Vector3(tuning.飞机分散边距, tuning.飞机分散边距, tuning.飞机分散边距);
  CollisionCheck::OverlapBox(self.transform().position(), half, self.transform().rotation(), found, kUnitLayers, own);
  for (plat::phys::Collider* collider : found) {
    if (!collider) continue;
    auto* unit = collider->gameObject().GetComponent<FightBehavior>();
    if (unit && !AboutToBlowUp(*unit)) units.push_back(unit);
  }
  return units;
}

Vector3 Push(const FightBehavior& self, const FightBehavior& unit, float multiple) {
  Vector3 away = self.transform().position() - unit.transform().position();
  if (away.magnitude() < 0.0001f) {
    // Two units on one point part along a direction drawn from the battle generator.
    away.x = RandomNew::Range(-1.0f, 1.0f);
    away.z = RandomNew::Range(-1.0f, 1.0f);
  }
  away = away.normalized();
  // Against a ship the push leans towards x; normalising again restores its length: (0, 0.6, 0.8)
  // becomes about (0, 0.91, 0.41).
  if (dynamic_cast<const ShipBehaviour*>(&unit)) {
    away.y *= 0.3f;
    away.z *= 0.1f;
    away = away.normalized();
  }
  // No collider means no push; a diagonal of 4 counts as 1.
  float size = 0.0f;
  if (unit.m_colider) size = std::fmin(unit.colliderDiagonal(), 1.0f);
  return away * size * 0.05f * CommonSetting::Tuning().飞机飞散强度 * multiple;
}

}  // namespace UnitSeparation
