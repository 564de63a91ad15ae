/*
 * Keeps a unit loitering while it looks for and shoots at targets. A step runs GetTarget, Move and
 * Fire in that order, so steering and firing work with the target just chosen. The state's Target
 * sets the centre and radius of the circle, while the host's target decides the firing; SetTarget
 * changes both together. The defending variant overrides those three calls and the choice of
 * centre, but shares the projection that places the next point.
 */
#include "battle/ai/HoverState.h"

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "battle/units/ColonizeShipBehaviour.h"

namespace {


ColonizeShipBehaviour* colonizeShip(bool attackingSide) {
  const plat::Ref<plat::Behaviour>& ship =
      attackingSide ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip;
  return dynamic_cast<ColonizeShipBehaviour*>(ship.get());
}

}  // namespace

HoverState::HoverState() : mHoverRadius(CommonSetting::Tuning().轰炸机徘徊范围) {}

void HoverState::OnEnter() {
  // The order counts: the hover point is centred on the target found here, and the defending
  // variant reads m_ship for its carrier.
  EnterWithSearch();
  m_ship = dynamic_cast<ShipBehaviour*>(SelfShip.get());
  ResetHoverPoint();
}

std::shared_ptr<AIState> HoverState::OnStep() {
  ShipBehaviour* ship = m_ship.get();
  if (!ship || !ship->JumpFinished()) return Stay();
  // A child craft that has lost its carrier is recorded as type 1. It fights on while it has a
  // target and then leaves for that type's no-target state.
  if (ship->m_IsChildShip && !ship->m_parentShipTran) {
    Ship* record = ship->ship();
    if (record) record->AIType = 1;
    if (!Target) return GetNoTargetState(ship->IsAttacker(), 1, StaysByName());
  }
  GetTarget();
  Move();
  Fire();
  return Stay();
}

void HoverState::SetTarget(FightBehavior* unit) {
  ArmerBehavior* self = SelfShip.get();
  // If the host refuses the unit, the state's target and hover point stay as they were.
  if (!self || !self->SetTarget(unit, false)) return;
  Target = unit;
  ResetHoverPoint();
}

void HoverState::GetTarget() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  if (auto* taunt = self->getBuff<TauntBuff>()) {
    // A taunt takes the place of the search. The comparison avoids a new centre and new draws at
    // each step on the same taunter.
    if (Target.get() != taunt->Releaser()) SetTarget(taunt->Releaser());
  } else if (!self->target()) {
    SetTarget(FindTarget());
  }
  if (FightBehavior* target = self->target()) {
    if (auto* hiding = target->getBuff<HidingBuff>()) SetTarget(hiding->Releaser());
  }
}

void HoverState::Move() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  float toPoint = plat::Vector3::Distance(self->transform().position(), mHoverPoint);
  // The time limit replaces a point that the unit keeps circling without reaching.
  if (toPoint < kArrivedDistance || BattleSceneBehaviour::clock().time() - mLastSetTime > kRenewSeconds) {
    GetHoverPoint();
    mLastSetTime = BattleSceneBehaviour::clock().time();
  }
  Rotate();
}

void HoverState::Rotate() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  self->RotateToTarget(mHoverPoint, false);
  self->KeepMove(false, false);
}

void HoverState::Fire() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  if (FightBehavior* target = self->target()) {
    if (self->InAtkRange(target)) {
      self->StartFire();
    } else {
      self->StopFire();
      // Out of range, the centre is taken again at each step, so the circle follows a moving
      // target.
      ResetHoverPoint();
    }
  } else {
    self->StopFire();
  }
}

plat::Vector3 HoverState::OwnSideCentre(bool attackingSide) const {
  ColonizeShipBehaviour* colonize = colonizeShip(attackingSide);
  return colonize ? colonize->transform().position() : plat::Vector3{};
}

bool HoverState::HasCarrier() const {
  ShipBehaviour* ship = m_ship.get();
  return ship && ship->m_parentShipTran;
}

void HoverState::ResetHoverPoint() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  FightBehavior* target = Target.get();
  mHoverPointCenter = target ? target->transform().position() : OwnSideCentre(self->IsAttacker());
  mHoverPointCenter.y += CommonSetting::Tuning().轰炸机起始高度;
  GetHoverPoint();
}

void HoverState::GetHoverPoint() { ProjectHoverPoint(); }

void HoverState::ProjectHoverPoint() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  const CommonSetting& tuning = CommonSetting::Tuning();
  float r = tuning.轰炸机徘徊范围;
  // The other two ranges apply to a defender without a target: one with a carrier, one without.
  if (!Target && !self->IsAttacker()) r = HasCarrier() ? tuning.航母小飞机徘徊范围 : tuning.轰炸机巡航范围;
  mHoverRadius = r;
  // The flat direction to the old point sets where the next one lies. With centre (0,5,0), r = 10,
  // the unit at (0,5,-10) and the old point at (10,5,0), the new one is about (7.1,5,7.1), then
  // moved by up to 2 sideways and 0 to 2 upwards.
  plat::Vector3 heading = mHoverPoint - self->transform().position();
  heading.y = 0.0f;
  heading = heading.normalized();
  mHoverPoint = mHoverPointCenter + heading * r;
  mHoverPoint.x += RandomNew::Range(-r / 5.0f, r / 5.0f);
  mHoverPoint.y += RandomNew::Range(0.0f, r / 5.0f);
  mHoverPoint.z += RandomNew::Range(-r / 5.0f, r / 5.0f);
}

void DefendHoverState::GetTarget() {
  HoverState::GetTarget();
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  // Also catches a host target that changed without passing through SetTarget, for instance one
  // dropped in Fire.
  if (self->target() != lastTarget.get()) ResetHoverPoint();
  lastTarget = self->target();
}

void DefendHoverState::Move() {
  ColonizeShipBehaviour* defending = colonizeShip(false);
  if (defending && defending->isMove && BattleManager::colonizeState == ColonizeAttackState::DoubleColonizeAttack) {
    // Only the steering is skipped; Fire still runs in this step.
    return;
  }
  FightBehavior* target = Target.get();
  if (!target) {
    HoverState::Move();
    return;
  }
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  plat::Transform& own = self->transform();
  const plat::Transform& other = target->transform();
  float a = plat::Vector3::Angle(own.forward(), own.position() - other.forward());
  if (a < 2.0f) {
    own.setRotation(plat::Quaternion::Inverse(other.rotation()));
    self->StopRotate();
  } else {
    self->RotateToTarget(other.position(), false);
  }
}

void DefendHoverState::Fire() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  FightBehavior* target = self->target();
  if (target && self->InAtkRange(target)) {
    self->StartFire();
    self->StopMove(false);
    return;
  }
  if (target) {
    auto* destruct = self->getBuff<SelfDestruction>();
    // Dropping the target that is out of range makes the next GetTarget search afresh. During an
    // active self-destruction the unit holds on to it.
    if (!(destruct && destruct->IsActive())) self->SetTarget(nullptr, false);
  }
  self->StopFire();
  self->KeepMove(false, false);
}

void DefendHoverState::SetDefendCentre() {
  ShipBehaviour* ship = m_ship.get();
  if (ship && ship->m_parentShipTran) {
    mHoverPointCenter = ship->m_parentShipTran->transform().position();
    return;
  }
  mHoverPointCenter = OwnSideCentre(false);
}

void DefendHoverState::ResetHoverPoint() {
  if (Target) {
    GetHoverPoint();
  } else {
    // Without a target only the centre moves here; the point itself follows when Move renews it.
    SetDefendCentre();
  }
}

void DefendHoverState::GetHoverPoint() {
  if (FightBehavior* target = Target.get()) {
    mHoverPoint = target->transform().position();
    return;
  }
  // The centre is read again for each new point, so the circle travels with a moving carrier.
  SetDefendCentre();
  ProjectHoverPoint();
}
