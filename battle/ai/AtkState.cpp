/*
 * Decides on each step whether to keep attacking or hand over to another state. OnStep runs its
 * tests from giving up to closing in, and only a unit that passes them all stands, turns and
 * fires. mIsFire records whether this state started the fire, so repeated calls to Fire and
 * StopFire act once, and OnExit ends it whichever way the state is left.
 */
#include "battle/ai/AtkState.h"

#include "battle/ai/FindWayState.h"
#include "battle/ai/LockState.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/HealingBuffs.h"
#include "battle/units/ShipBehaviour.h"
#include "core/Messenger.h"

AtkState::AtkState(FightBehavior* target) : HasTargetState(target) {
  if (target && !target->IsAttacker()) {
    Messenger::Broadcast(EGameEvent::E_WhenEnterShipAttackRange, &target->gameObject());
  }
}

void AtkState::OnEnter() { HasTargetState::OnEnter(); }

void AtkState::OnExit() { StopFire(); }

void AtkState::Fire() {
  if (mIsFire) return;
  mIsFire = true;
  if (ArmerBehavior* self = SelfShip.get()) self->FireTarget(Target.get());
}

void AtkState::StopFire() {
  if (!mIsFire) return;
  mIsFire = false;
  if (ArmerBehavior* self = SelfShip.get()) self->StopFire();
}

bool AtkState::HasLiveLaser(const ArmerBehavior& self) const {
  Ship* record = self.ship();
  // The shorter of the two lists sets the limit, so a missing record means no live laser.
  std::size_t count = record ? std::min(self.weapons.size(), record->weapons.size()) : 0;
  for (std::size_t i = 0; i < count; ++i) {
    WeaponBehaviour* weapon = self.weapons[i].get();
    if (!weapon || weapon->weaponType != Weapon::LASER) continue;
    float remain = weapon->RemainLifetime();
    if (remain >= kLiveLaserSeconds || remain < 0.0f) return true;
  }
  return false;
}

std::shared_ptr<AIState> AtkState::OnStep() {
  ArmerBehavior* self = SelfShip.get();
  FightBehavior* target = Target.get();
  if (!self || !target) return Stay();
  Ship* record = self->ship();
  if (record && record->lockTarget && !HasLiveLaser(*self)) {
    // The target's record of being selected by this ship is taken back before the target is given
    // up.
    target->RemoveBeselected(record);
    return GetNoTargetState(self->IsAttacker(), record->AIType, StaysByName());
  }
  const TargetInfo& q = QueryTarget();
  if (q.TargetNeedFindWay && dynamic_cast<ShipBehaviour*>(self)) return std::make_shared<FindWayState>(target);
  bool visible = q.TargetVisible;
  float d = Distance(*target, *self);
  float rangeMin = record ? record->rangeMin : 0.0f;
  float range = record ? record->range : 0.0f;
  // With rangeMin 2 and range 10, a target in alert range is dropped at 1.5, attacked from 2 to 10
  // and handed to LockState at 12.
  if (!self->InAlertRange(d, target) || d < rangeMin) return NoTargetState();
  if (d > range) return std::make_shared<LockState>(target);
  self->RotateToTarget(target->transform().position(), false);
  self->StopMove(false);
  FightBehavior* hostTarget = self->target();
  bool otherSide = hostTarget && hostTarget->IsAttacker() != self->IsAttacker();
  // A unit with a CureBuff fires only while its own current target belongs to the other side; with
  // no current target it holds fire.
  if (visible && self->IsAimTarget(target) && (!self->HasBuff<CureBuff>() || otherSide)) {
    Fire();
  } else {
    StopFire();
  }
  // Hiding ends once the unit stands in range, even if it did not fire in this step.
  if (auto* hiding = self->getBuff<HidingBuff>()) {
    if (!self->RemoveBattleBuff(hiding)) self->RemoveSelfAttrib(hiding);
  }
  return Stay();
}
