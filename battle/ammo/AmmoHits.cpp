/*
 * Works out which object tree and which unit stand behind a struck collider, and passes a hit on
 * to that unit or to its shield buff.
 */
#include "battle/ammo/AmmoHits.h"

#include "battle/buffs/ShieldBuffs.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/HitEvent.h"
#include "platform/phys/Collider.h"

namespace ammo {

plat::GameObject& RootOf(plat::GameObject& object) {
  plat::GameObject* node = &object;
  while (node->parent()) node = node->parent();
  return *node;
}

bool TaggedWith(plat::GameObject& object, std::string_view tag) {
  return object.CompareTag(tag) || RootOf(object).CompareTag(tag);
}

bool OnShieldLayer(const plat::phys::Collider& collider) { return collider.gameObject().layer() == kShieldLayer; }

bool ShieldAround(const plat::phys::Collider& collider, const plat::Vector3& point) {
  return OnShieldLayer(collider) && collider.bounds().Contains(point);
}

FightBehavior* UnitAbove(plat::GameObject& object) { return object.GetComponentInParent<FightBehavior>(true); }

FightBehavior* UnitOf(const plat::phys::Collider& collider) {
  plat::GameObject& object = collider.gameObject();
  return OnShieldLayer(collider) ? UnitAbove(object) : object.GetComponent<FightBehavior>();
}

// One receiver gets the hit: when a shield buff takes it, the unit's own OnAmmoHit is not called
// from here. The direction is written only on the shield path, and before the shield handles the
// event.
void DeliverThroughShield(FightBehavior& unit, HitEvent& hit, const plat::Vector3* direction) {
  if (auto* shield = unit.getBuff<ShieldBuff>()) {
    if (direction) hit.SetDirction(*direction);
    shield->OnAmmoHit(&hit);
    return;
  }
  unit.OnAmmoHit(&hit);
}

}  // namespace ammo
