#pragma once
// The base of an armed unit's AI states: a plain object its unit holds and steps once per
// battle step. Each state draws its lazy phase from the battle generator when built; the
// no-target rule that picks a unit's idle state is a provider the AI sets.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

class ArmerBehavior;
class FightBehavior;

using UnitList = std::vector<plat::Ref<FightBehavior>>;

class AIState {
 public:
  // Draws the lazy phase: one battle draw, 100 to 199.
  AIState();
  virtual ~AIState() = default;

  // The no-target rule: a new state for (attacking side, AI type, staying), or none.
  using NoTargetProvider = std::function<std::shared_ptr<AIState>(bool, std::int32_t, bool)>;
  static inline NoTargetProvider noTargetProvider;
  // None while no provider is set.
  static std::shared_ptr<AIState> GetNoTargetState(bool isAttacker, std::int32_t aitype, bool isStay);
  // The unit distance: |centre distance - (sum of the collider box diagonals) / 4|.
  static float Distance(const FightBehavior& a, const FightBehavior& b);

  std::int32_t mStartLazy = 0;
  bool mSteped = false;
  plat::Ref<FightBehavior> mLastTarget;
  plat::Ref<ArmerBehavior> SelfShip;

  // One step: the state to run next (itself to stay; none also stays).
  virtual std::shared_ptr<AIState> Step() { return OnStep(); }

  virtual void OnEnter() {}
  virtual std::shared_ptr<AIState> OnStep() { return nullptr; }
  virtual void OnExit() {}
  // The other side's units.
  virtual const UnitList& GetEnemyList(const ArmerBehavior& owner) const;
  // The state's target choice among the candidates; the base chooses none.
  virtual FightBehavior* GetTargetLock(const UnitList& /*targets*/, bool /*locktarget*/) { return nullptr; }
};

// Repair ships search their own side.
class CureShipAIState : public AIState {
 public:
  const UnitList& GetEnemyList(const ArmerBehavior& owner) const override;
};
