#pragma once
// The area loops of buffs: a side list walked as a snapshot taken at the loop's start, so
// a death inside the loop (a craft leaving its list) skips or repeats no one, and hits that
// a shield other than a frontal defence shield takes instead of its unit.
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class FightBehavior;
class HitEvent;

namespace area_hits {

using UnitList = std::vector<plat::Ref<FightBehavior>>;

// The hit goes to the unit's active shield unless that is a defence shield; else to the unit.
void HitShieldFirst(FightBehavior& unit, HitEvent& hit);

// Every unit of the snapshot of side that still exists and lies strictly closer than range
// to centre gets a hit at its own position of damage(distance), from releaser, no weapon.
void HitAround(const UnitList& side, const plat::Vector3& centre, float range, FightBehavior* releaser,
               const std::function<float(float)>& damage);

// The unit is there and neither it nor its object is being destroyed.
bool Exists(const FightBehavior* unit);

}  // namespace area_hits
