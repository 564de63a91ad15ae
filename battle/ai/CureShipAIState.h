#pragma once
// The AI of healer ships: picks wounded friends of its own side, flies to them and
// switches its healing on below the start percentage and off at the stop percentage.
// It never leaves by itself and skips the guard checks of the target states.
#include <memory>

#include "battle/ai/HasTargetState.h"
#include "platform/core/Ref.h"

class ShipBehaviour;

class CureShipAIState : public HasTargetState {
 public:
  plat::Ref<ShipBehaviour> m_ship;
  bool ignoreLifePercent = false;

  // No guard checks: the state's own step only.
  std::shared_ptr<AIState> Step() override { return OnStep(); }
  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
  void OnExit() override;
  // The unit's own side (buffs do not turn it).
  const UnitList& GetEnemyList(const ArmerBehavior& owner) const override;
  // Ranks low patients over healthy ones, then nearer over farther; no claim recorded.
  FightBehavior* GetTargetLock(const UnitList& targets, bool locktarget) override;

  void GetTarget();
  void Move();
  void Fire();
  // When the host takes the unit: the claim moves from the previous patient to it.
  void SetTarget(FightBehavior* unit);
};
