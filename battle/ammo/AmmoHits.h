#pragma once
// What the shot families share about struck colliders: whose side an object is on, the
// unit behind a collider, shields around the launch point, and handing a hit to a unit
// or to its shield.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Contacts.h"

class FightBehavior;
class HitEvent;

namespace ammo {

// The layer of shield colliders, which sit under their unit.
inline constexpr int kShieldLayer = 2;

plat::GameObject& RootOf(plat::GameObject& object);
// The object or its root carries the tag.
bool TaggedWith(plat::GameObject& object, std::string_view tag);
bool OnShieldLayer(const plat::phys::Collider& collider);
// A shield collider whose world box holds the point (the shot was fired from inside it).
bool ShieldAround(const plat::phys::Collider& collider, const plat::Vector3& point);
// For a shield collider the unit on its object or a parent, else the unit on the object.
FightBehavior* UnitOf(const plat::phys::Collider& collider);
// The unit on the object or one of its parents.
FightBehavior* UnitAbove(plat::GameObject& object);
// A unit with a shield buff hands the hit to the shield (with the direction when one is
// given), any other takes it itself.
void DeliverThroughShield(FightBehavior& unit, HitEvent& hit, const plat::Vector3* direction);

}  // namespace ammo
