/*
 * Moves units that have nothing to fight and, in the states that search, passes them to LockState
 * as soon as FindTarget gives a unit. Those states share lockOn, whose empty result means carry on
 * with this step. The flying and concussed states do not search: they end by time or by a buff and
 * then ask for a new state.
 */
#include "battle/ai/NoTargetStates.h"

#include "battle/ai/LockState.h"
#include "battle/buffs/HealingBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"

namespace {


std::shared_ptr<AIState> lockOn(FightBehavior* target) {
  return target ? std::make_shared<LockState>(target) : nullptr;
}

}  // namespace

void IdleState::OnEnter() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  self->StopMove(true);
  self->StopRotate();
  self->StopFire();
  self->SetTarget(nullptr, false);
}

std::shared_ptr<AIState> IdleState::OnStep() { return Stay(); }

std::shared_ptr<AIState> StayState::OnStep() {
  // The search comes before the halt, so a unit that finds a target is not stopped first.
  if (auto next = lockOn(FindTarget())) return next;
  ArmerBehavior* self = SelfShip.get();
  if (self) {
    self->StopFire();
    self->StopMove(false);
    self->StopRotate();
  }
  return Stay();
}

void MarchState::OnEnter() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  m_ship = dynamic_cast<ShipBehaviour*>(self);
  if (auto* body = self->gameObject().GetComponent<plat::phys::Rigidbody>()) {
    rigid = *body;
    body->setDrag(0.0f);
    body->setAngularDrag(0.0f);
  }
}

std::shared_ptr<AIState> MarchState::OnStep() {
  ShipBehaviour* ship = m_ship.get();
  if (!ship || !ship->JumpFinished()) return Stay();
  // A ship with this buff halts and searches wherever it is, without regard to the search radius.
  if (ship->HasBuff<CureShipBuff>()) {
    ship->StopMove(true);
    if (auto next = lockOn(FindTarget())) return next;
    return Stay();
  }
  // The battle centre is the origin, so the length of the position is the distance to it.
  float r = ship->transform().position().magnitude();
  if (r < kSearchRadius) {
    if (auto next = lockOn(FindTarget())) return next;
    // At 12 from the centre the ship just flies on, at 8 it searches as well, and below the stop
    // distance it halts if the search gave nothing.
    if (r < CommonSetting::Tuning().没有目标停止距离) {
      ship->StopMove(true);
      ship->StopRotate();
      return Stay();
    }
  }
  ship->KeepMove(false, false);
  ship->RotateToTarget(plat::Vector3{}, false);
  return Stay();
}

void PatrolState::OnEnter() {
  auto* ship = dynamic_cast<ShipBehaviour*>(SelfShip.get());
  // For a unit that is not a ship m_ship stays empty, and its steps search without moving it.
  if (!ship) return;
  m_ship = ship;
  PatrolPosition = ship->DefendersPosition;
  ship->RotateToTarget(PatrolPosition, false);
  NextPoint();
  mLastPointTime = BattleSceneBehaviour::clock().time();
}

void PatrolState::NextPoint() {
  float x = RandomNew::Range(-2.0f, 2.0f);
  float z = RandomNew::Range(-2.0f, 2.0f);
  // Draws of x = 2 and z = -1 put the point at (1, 0, -0.5) from the post.
  mNextPoint = PatrolPosition + plat::Vector3{x, 0.0f, z} / 2.0f;
}

std::shared_ptr<AIState> PatrolState::OnStep() {
  if (auto next = lockOn(FindTarget())) return next;
  if (BattleSceneBehaviour::clock().time() - mLastPointTime > kPointSeconds) {
    NextPoint();
    mLastPointTime = BattleSceneBehaviour::clock().time();
  }
  if (ShipBehaviour* ship = m_ship.get()) {
    ship->KeepMove(false, false);
    ship->RotateToTarget(mNextPoint, false);
  }
  return Stay();
}

void FlyState::OnEnter() { time = CommonSetting::Tuning().蚊飞行时间; }

std::shared_ptr<AIState> FlyState::OnStep() {
  time -= BattleSceneBehaviour::clock().stepSeconds();
  ArmerBehavior* self = SelfShip.get();
  // The flight ends on the step that uses up the time, and that step does not move the unit.
  if (time <= 0.0f) {
    Ship* record = self ? self->ship() : nullptr;
    return GetNoTargetState(self && self->IsAttacker(), record ? record->AIType : 0, false);
  }
  if (self) self->KeepMove(false, false);
  return Stay();
}

std::shared_ptr<AIState> BeConcussivedState::OnStep() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return Stay();
  // Tested before moving, so the drift stops on the first step without the buff.
  if (!self->HasBuff<ConcussiveBuff>()) return self->ResetAI();
  self->KeepMove(true, false);
  return Stay();
}
