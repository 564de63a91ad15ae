/*
 * Brings a unit into range of its target and picks the state that follows. Ships check for a
 * blocked way before they check the range, so a blocked ship goes round the obstacle even when the
 * target is near enough.
 */
#include "battle/ai/LockState.h"

#include "battle/ai/AtkState.h"
#include "battle/ai/FindWayState.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/units/ShipBehaviour.h"

namespace {

bool isTurret(const ArmerBehavior& unit) { return unit.m_FightBehaviorType == FightBehaviorType::turret; }

}  // namespace

void LockState::OnEnter() {
  ArmerBehavior* self = SelfShip.get();
  if (self && isTurret(*self)) return;
  HasTargetState::OnEnter();
}

std::shared_ptr<AIState> LockState::OnStep() {
  ArmerBehavior* self = SelfShip.get();
  FightBehavior* target = Target.get();
  if (!self || !target) return Stay();
  // OnEnter gives a turret's host no target, so a turret without one goes straight to the attack,
  // whatever the range.
  if (isTurret(*self) && !self->target()) return std::make_shared<AtkState>(target);
  if (dynamic_cast<ShipBehaviour*>(self) && QueryTarget().TargetNeedFindWay) {
    return std::make_shared<FindWayState>(target);
  }
  Ship* record = self->ship();
  float range = record ? record->range : 0.0f;
  if (Distance(*self, *target) < range) return std::make_shared<AtkState>(target);
  // Steps 1 to 10 out of range are tolerated and the eleventh gives up.
  if (isTurret(*self) && ++count > kTurretPatience) return NoTargetState();
  auto* destruct = self->getBuff<SelfDestruction>();
  self->RotateToTarget(target->transform().position(), destruct && destruct->IsActive());
  self->KeepMove(false, false);
  return Stay();
}
