#pragma once
// Soft touch: free units whose boxes meet push apart. The box is a quarter of the unit's
// collider bounds, capped at 0.15 in length, plus the scatter margin; the push is along
// the line between the two (drawn from the battle generator when they share a point).
#include <vector>

#include "platform/math/Vector3.h"

class FightBehavior;

namespace UnitSeparation {

// The unit carries an active self-destruction buff.
bool AboutToBlowUp(const FightBehavior& unit);
// The units the unit's soft-touch box meets on the unit layers, its own collider and
// units about to blow up left out; none without a collider or while it is about to blow up.
// The list is reused: valid until the next call.
const std::vector<FightBehavior*>& Neighbours(FightBehavior& self);
// The velocity change that pushes self away from unit, scaled by multiple.
plat::Vector3 Push(const FightBehavior& self, const FightBehavior& unit, float multiple);

}  // namespace UnitSeparation
