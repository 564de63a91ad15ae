#pragma once
// Attacking a target in range: the unit stands, turns to it and fires while the line of
// fire is clear and it is aimed; it closes in again beyond range, goes round a blocking
// unit, and gives the target up outside alert range, inside rangeMin, or (a locking ship)
// once none of its lasers is live.
#include <memory>

#include "battle/ai/HasTargetState.h"

class AtkState : public HasTargetState {
 public:
  // A laser counts as live with at least this much beam life left (or none counted yet).
  static constexpr float kLiveLaserSeconds = 0.7f;

  // A target of the defending side is announced (E_WhenEnterShipAttackRange) at once.
  explicit AtkState(FightBehavior* target);

  bool mIsFire = false;

  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
  // Stops the fire this state started.
  void OnExit() override;
  // Once: the host fires at the target.
  void Fire();
  void StopFire();

 private:
  // Whether any of the unit's weapons (as many as the record has) is a live laser.
  bool HasLiveLaser(const ArmerBehavior& self) const;
};
