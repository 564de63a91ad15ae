#pragma once
// Closing in on a target: hands over to the attack once within range, to way-finding when
// a ship's way is blocked; a turret gives up after ten out-of-range steps.
#include <cstdint>
#include <memory>

#include "battle/ai/HasTargetState.h"

class LockState : public HasTargetState {
 public:
  // Out-of-range steps a turret tolerates in one lock state.
  static constexpr std::int32_t kTurretPatience = 10;

  explicit LockState(FightBehavior* target) : HasTargetState(target) {}

  std::int32_t count = 0;

  // The common target entry; nothing for a turret.
  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
};
