/*
 * Runs a healing ship, which picks a unit to heal, moves up to it and fires on it, in that order
 * on each step. The state never hands over to another one: OnStep returns Stay whatever happens.
 * The chosen unit is held both by the ship and in Target, and SetTarget keeps the two in step;
 * Move and Fire read the ship's. Healing starts below one life fraction and stops at another, both
 * taken from the tuning.
 */
#include "battle/ai/CureShipAIState.h"

#include <limits>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"

namespace {

bool lifeBelow(const FightBehavior& unit, float fraction) {
  // A unit without a record never counts as low on life.
  Fightable* record = unit.GetFightable();
  return record && record->IsLifeLessThan(fraction);
}

// A healer is known by the state it is in at the moment, not by its ship type.
bool isHealer(const FightBehavior& unit) {
  auto* armed = dynamic_cast<const ShipBehaviour*>(&unit);
  return armed && dynamic_cast<const CureShipAIState*>(armed->mAIState.get());
}

}  // namespace

void CureShipAIState::OnEnter() {
  EnterWithSearch();
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  // A unit that is not a ShipBehaviour leaves m_ship empty, and OnStep then does nothing but stay.
  m_ship = dynamic_cast<ShipBehaviour*>(self);
  ignoreLifePercent = BattleManager::InAtkFleet() || self->IsAttacker();
}

std::shared_ptr<AIState> CureShipAIState::OnStep() {
  ShipBehaviour* ship = m_ship.get();
  if (ship && ship->JumpFinished()) {
    GetTarget();
    Move();
    Fire();
  }
  return Stay();
}

void CureShipAIState::OnExit() {
  if (ArmerBehavior* self = SelfShip.get()) self->StopFire();
}

const UnitList& CureShipAIState::GetEnemyList(const ArmerBehavior& owner) const {
  // The list returned is that of the owner's own side, since that is where a healer's targets are.
  return owner.IsAttacker() ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
}

FightBehavior* CureShipAIState::GetTargetLock(const UnitList& targets, bool /*locktarget*/) {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return nullptr;
  const CommonSetting& tuning = CommonSetting::Tuning();
  Ship* record = self->ship();
  float rangeMin = record ? record->rangeMin : 0.0f;
  FightBehavior* best = nullptr;
  float m = std::numeric_limits<float>::max();
  int rankBest = 0;
  const plat::Vector3 selfPosition = self->transform().position();
  const float selfDiagonal = self->colliderDiagonal();
  const ArmerBehavior::AlertRule alert = self->CurrentAlertRule();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    FightBehavior* candidate = targets[i].get();
    if (!candidate || candidate == self) continue;
    bool low = lifeBelow(*candidate, tuning.治疗舰开始治疗百分比);
    // Units not low on life are taken only when ignoreLifePercent is set, and healers among them
    // not even then; a healer that is low is still accepted.
    if (!low && (!ignoreLifePercent || isHealer(*candidate))) continue;
    // An active self-destruction rules a unit out however low its life is.
    if (auto* destruct = candidate->getBuff<SelfDestruction>(); destruct && destruct->IsActive()) continue;
    float d = Distance(*candidate, selfPosition, selfDiagonal);
    if (!self->InAlertRange(alert, d, candidate) || !(d > rangeMin)) continue;
    // Low life brings 2 and being nearer than the best so far 1, so need outweighs distance. After
    // a healthy unit at 10 with rank 1, a low one at 60 gets 2 and replaces it; another healthy
    // one at 5 gets only 1 and loses.
    int rank = (low ? 2 : 0) + (d < m ? 1 : 0);
    if (rank >= rankBest) {
      best = candidate;
      m = d;
      rankBest = rank;
    }
  }
  return best;
}

void CureShipAIState::GetTarget() {
  ArmerBehavior* self = SelfShip.get();
  // A taunted ship keeps the target it has; Move and Fire still act on it.
  if (!self || self->HasBuff<TauntBuff>()) return;
  FightBehavior* current = self->target();
  if (current && current->battleCamp() != self->battleCamp() &&
      lifeBelow(*current, CommonSetting::Tuning().治疗舰停止治疗百分比)) {
    return;
  }
  SetTarget(FindTarget());
}

void CureShipAIState::SetTarget(FightBehavior* unit) {
  ArmerBehavior* self = SelfShip.get();
  // If the ship refuses the unit, Target and the selection marks stay as they were.
  if (!self || !self->SetTarget(unit, true)) return;
  Ship* record = self->ship();
  // The previous unit has to be released before Target is overwritten, as Target is what still
  // points to it.
  if (FightBehavior* previous = Target.get()) previous->RemoveBeselected(record);
  Target = unit;
  if (unit) unit->AddBeSelected(record);
}

void CureShipAIState::Move() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  const CommonSetting& tuning = CommonSetting::Tuning();
  FightBehavior* target = self->target();
  // Aiming comes before travel: the ship stands and turns until it is aimed, and closes the
  // distance only on later steps.
  if (target && !self->IsAimTarget(target)) {
    self->RotateToTarget(target->transform().position(), false);
    self->StopMove(false);
    return;
  }
  // Without a target an attacker heads for the world origin, the default vector, while a defender
  // takes its own position, which makes the distance 0 and lets it stand.
  plat::Vector3 destination;
  float stop = tuning.没有目标停止距离;
  if (target) {
    destination = target->transform().position();
    stop = tuning.治疗舰攻击停止距离;
  } else if (!self->IsAttacker()) {
    destination = self->transform().position();
  }
  self->RotateToTarget(destination, false);
  if (stop < plat::Vector3::Distance(self->transform().position(), destination)) {
    self->KeepMove(false, false);
  } else {
    self->StopMove(false);
  }
}

void CureShipAIState::Fire() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  const CommonSetting& tuning = CommonSetting::Tuning();
  FightBehavior* target = self->target();
  // Only a unit of the same camp within attack range is healed; in every other case, no target
  // included, the fire is stopped below.
  if (target && target->battleCamp() == self->battleCamp() && self->InAtkRange(target)) {
    WeaponBehaviour* first = self->weapons.empty() ? nullptr : self->weapons.front().get();
    bool firing = first && first->CanFire;
    // Two thresholds keep the fire from flickering. If healing started below 0.8 and stopped at
    // 0.95, a target at 0.85 would keep a running fire going but not start a new one.
    if (!firing) {
      if (lifeBelow(*target, tuning.治疗舰开始治疗百分比)) self->StartFire();
    } else if (!lifeBelow(*target, tuning.治疗舰停止治疗百分比)) {
      self->StopFire();
    }
    return;
  }
  self->StopFire();
}
