#pragma once
// The base of an armed unit's AI states: a plain object its unit holds and steps once per
// battle step. Each state draws its lazy phase from the battle generator when built; the
// lazy cadence spreads the full target searches over the steps; the target choice among
// the opponents; the no-target rule that picks a unit's idle state is a provider the AI
// sets (battle/ai/NoTargetRule.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class ArmerBehavior;
class FightBehavior;

using UnitList = std::vector<plat::Ref<FightBehavior>>;

class AIState : public std::enable_shared_from_this<AIState> {
 public:
  // Draws the lazy phase: one battle draw, 100 to 199.
  AIState();
  virtual ~AIState() = default;

  // The no-target rule: a new state for (attacking side, AI type, staying), or none.
  using NoTargetProvider = std::function<std::shared_ptr<AIState>(bool, std::int32_t, bool)>;
  static inline NoTargetProvider noTargetProvider;
  // None while no provider is set, and for an AI type the rule does not know.
  static std::shared_ptr<AIState> GetNoTargetState(bool isAttacker, std::int32_t aitype, bool isStay);
  // The unit distance: |centre distance - (sum of the collider box diagonals) / 4|.
  static float Distance(const FightBehavior& a, const FightBehavior& b);
  // The same with b given by its position and collider diagonal, read once for a search.
  static float Distance(const FightBehavior& a, const plat::Vector3& bPosition, float bDiagonal);

  std::int32_t mStartLazy = 0;
  bool mSteped = false;
  plat::Ref<FightBehavior> mLastTarget;
  plat::Ref<ArmerBehavior> SelfShip;

  // One step: the state to run next (itself to stay; none also stays).
  virtual std::shared_ptr<AIState> Step() { return OnStep(); }

  virtual void OnEnter() {}
  virtual std::shared_ptr<AIState> OnStep() { return nullptr; }
  virtual void OnExit() {}
  // The other side's units (the live list).
  virtual const UnitList& GetEnemyList(const ArmerBehavior& owner) const;
  // The nearest candidate in alert range beyond rangeMin; a priority-attack buff prefers
  // its targets; with locktarget the record's selection claim is checked and recorded.
  // A unit under a cure-ship buff keeps its host target.
  virtual FightBehavior* GetTargetLock(const UnitList& targets, bool locktarget);

  // Every read counts: false on one read in five.
  bool lazy();
  // The first search always runs; later ones reuse the last result while lazy.
  FightBehavior* FindTarget();
  // The unit's no-target state (staying when its object is a guard or turret), or none.
  std::shared_ptr<AIState> NoTargetState();

 protected:
  // The state itself, to stay (none for a state not held by a shared pointer, which
  // stays too).
  std::shared_ptr<AIState> Stay() { return weak_from_this().lock(); }
  // Whether the unit's object name holds "guard" or "turret".
  bool StaysByName() const;
};
