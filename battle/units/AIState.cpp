/*
 * Picks targets for an armed unit and spreads the cost of searching over its steps. FindTarget
 * either returns the remembered result or takes the opponents' list from GetEnemyList and searches
 * it with GetTargetLock, which applies the unit's alert rule, buffs and selection claims. The
 * state needs SelfShip for this and finds nothing without it; ArmerBehavior::SwitchState sets it
 * before OnEnter. When there is nothing to fight, NoTargetState asks the installed provider for an
 * idle state.
 */
#include "battle/units/AIState.h"

#include <limits>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/HealingBuffs.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/UnitQueries.h"
#include "core/RandomNew.h"
#include "core/tools/UnitDistance.h"

// The random phase keeps units built together from all searching on the same step. Each state
// built uses up one draw, so building more or fewer of them shifts the later draws.
AIState::AIState() : mStartLazy(RandomNew::Range(100, 200)) {}

std::shared_ptr<AIState> AIState::GetNoTargetState(bool isAttacker, std::int32_t aitype, bool isStay) {
  return noTargetProvider ? noTargetProvider(isAttacker, aitype, isStay) : nullptr;
}

float AIState::Distance(const FightBehavior& a, const FightBehavior& b) {
  // With both diagonals 40, centres 100 apart give |100 - 20| = 80, and centres 10 apart give 10,
  // not -10.
  return UnitDistance::FromDiagonals(a.transform().position(), a.colliderDiagonal(), b.transform().position(),
                                     b.colliderDiagonal());
}

float AIState::Distance(const FightBehavior& a, const plat::Vector3& bPosition, float bDiagonal) {
  return UnitDistance::FromDiagonals(a.transform().position(), a.colliderDiagonal(), bPosition, bDiagonal);
}

const UnitList& AIState::GetEnemyList(const ArmerBehavior& owner) const {
  // The comparison works as an exclusive or: friendly fire flips the side, and a cure-ship buff
  // flips it again. An attacker with both buffs is back to searching the defenders.
  bool attacks = owner.IsAttacker() != owner.HasBuff<FriendlyFire>();
  if (owner.HasBuff<CureShipBuff>()) attacks = !attacks;
  return attacks ? BattleSceneBehaviour::Defenders : BattleSceneBehaviour::Attackers;
}

// From a phase of 103 the first read gives 104 and is lazy, the second gives 105 and is not.
bool AIState::lazy() {
  ++mStartLazy;
  return mStartLazy % 5 != 0;
}

FightBehavior* AIState::FindTarget() {
  // The first call does not advance the phase, so the cadence starts with the second.
  if (!mSteped) {
    mSteped = true;
  } else if (lazy()) {
    // A search that found nothing is reused too, so a new enemy can go unnoticed for up to four
    // calls.
    return mLastTarget.get();
  }
  ArmerBehavior* self = SelfShip.get();
  FightBehavior* found = nullptr;
  if (self) {
    const UnitList& enemies = GetEnemyList(*self);
    if (!enemies.empty()) {
      Ship* record = self->ship();
      bool lockTarget = record && record->lockTarget;
      found = GetTargetLock(enemies, lockTarget);
      // When claims rule out every candidate, a second pass ignores them, and it records no claim
      // of its own.
      if (!found && lockTarget) found = GetTargetLock(enemies, false);
    }
  }
  mLastTarget = found;
  return found;
}

FightBehavior* AIState::GetTargetLock(const UnitList& targets, bool locktarget) {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return nullptr;
  if (self->HasBuff<CureShipBuff>()) return self->target();
  Ship* claimer = dynamic_cast<Ship*>(self->GetFightable());
  PriorityAttackBuff* priority = self->getBuff<PriorityAttackBuff>();
  bool checkClaims = locktarget && claimer;
  float rangeMin = claimer ? claimer->rangeMin : 0.0f;
  float best = std::numeric_limits<float>::max();
  // Nothing in the search moves the unit.
  const plat::Vector3 selfPosition = self->transform().position();
  const float selfDiagonal = self->colliderDiagonal();
  const ArmerBehavior::AlertRule alert = self->CurrentAlertRule();
  // The checks only read. The distance ones go first: they spare the buff lookups of a
  // unit out of reach.
  auto admits = [&](FightBehavior* candidate, float d) {
    if (!candidate || candidate == self) return false;
    // Written as a negated comparison so that a distance that is not a number is rejected as well.
    if (!(d > rangeMin) || !alert.reaches(d)) return false;
    if (!candidate->CanBeFind()) return false;
    if (checkClaims && !candidate->CanBeSelected(claimer)) return false;
    if (auto* destruct = candidate->getBuff<SelfDestruction>(); destruct && destruct->IsActive()) return false;
    return self->InAlertRange(alert, d, candidate);
  };
  FightBehavior* priorityPick = nullptr;
  FightBehavior* plainPick = nullptr;
  // Without a priority buff the pick is the nearest admitted unit, ties to the lower index:
  // the nearest-first search finds it without reading every unit.
  std::int64_t nearest = -1;
  auto admitsAt = [&](std::size_t i, float d) { return admits(targets[i].get(), d); };
  // The search's upper bound: infinite when distance does not matter, the alert distance when it
  // does, and minus infinity when the rule reaches no unit.
  float below = alert.admitsAll || alert.admitsFound ? std::numeric_limits<float>::infinity()
                : alert.hasAlert                     ? alert.alert
                                                     : -std::numeric_limits<float>::infinity();
  // A false result hands the work to the index loop below. A true one can still leave nearest at
  // -1, when no unit was admitted.
  if (!priority && UnitQueries::NearestTarget(targets, selfPosition, selfDiagonal, below, admitsAt, nearest)) {
    plainPick = nearest >= 0 ? targets[std::size_t(nearest)].get() : nullptr;
  } else {
    // By index: the list is live and is only read here.
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // Tested here as well as in admits, because Distance needs a real unit.
      FightBehavior* candidate = targets[i].get();
      if (!candidate || candidate == self) continue;
      float d = Distance(*candidate, selfPosition, selfDiagonal);
      // Without a priority buff only a nearer unit can be picked, and the checks change
      // nothing: a farther one is passed over before them.
      if (!priority && !(d < best)) continue;
      if (!admits(candidate, d)) continue;
      if (!priority) {
        if (d < best) {
          plainPick = candidate;
          best = d;
        }
      } else if (priority->IsBuffTarget(candidate)) {
        // The first priority target is taken at any distance, and from then on best measures
        // priority targets only. A plain unit at 50, then priority ones at 200 and 120, moves best
        // from 50 to 200 to 120, and the last one wins.
        if (d < best || !priorityPick) {
          priorityPick = candidate;
          best = d;
        }
      } else if (!priorityPick && d < best) {
        plainPick = candidate;
        best = d;
      }
    }
  }
  FightBehavior* result = priorityPick ? priorityPick : plainPick;
  // Only the final pick is claimed, not the candidates that led on the way.
  if (locktarget && result) result->AddBeSelected(claimer);
  return result;
}

bool AIState::StaysByName() const {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return false;
  const std::string& name = self->gameObject().name();
  // A case-sensitive substring test: "turret_2" stays, "Turret_2" does not.
  return name.find("guard") != std::string::npos || name.find("turret") != std::string::npos;
}

std::shared_ptr<AIState> AIState::NoTargetState() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return nullptr;
  Ship* record = self->ship();
  return GetNoTargetState(self->IsAttacker(), record ? record->AIType : 0, StaysByName());
}
