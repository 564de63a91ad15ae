#pragma once
// The base of the AI states that hold a target: the guard checks run before each step
// (a hidden target turns the unit on whoever hid it, a self-destructing or lost target
// ends the state, a taunt redirects), the common entry that hands the target to the host
// and fixes the opponents' layer, and the line-of-fire query.
#include <cstdint>
#include <memory>

#include "battle/units/AIState.h"
#include "battle/units/FightBehavior.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"

// The last line-of-fire result: whether a unit blocks the way closely, whether the line
// is clear, the nearest blocking hit (collider and body held by handle) and the direction.
struct TargetInfo {
  bool TargetNeedFindWay = false;
  bool TargetVisible = true;
  struct Hit {
    plat::Ref<plat::phys::Collider> collider;
    plat::Ref<plat::phys::Rigidbody> rigidbody;
    plat::Vector3 point;
    plat::Vector3 normal;
    float distance = 0.0f;
  } hit;
  plat::Vector3 dir;
};

class HasTargetState : public AIState {
 public:
  // The line-of-fire ray's length.
  static constexpr float kQueryLength = 10.0f;
  // A unit hit closer than this that is not the target blocks the way.
  static constexpr float kBlockDistance = 3.0f;

  HasTargetState() = default;
  explicit HasTargetState(FightBehavior* target) : Target(target) {}

  plat::Ref<FightBehavior> Target;
  std::int32_t enemy = 0;
  std::shared_ptr<TargetInfo> mlastTargetInfo;

  // The guard checks, then the state's own step.
  std::shared_ptr<AIState> Step() override;
  // The host takes the target (claims not checked), the state follows the host's target,
  // and the opponents' layer: 16 + (attacking xor friendly fire).
  void OnEnter() override;
  // Reuses the last result while lazy and its hit's body and collider live; otherwise a
  // 10-long ray towards the target on the opponents' layer.
  const TargetInfo& QueryTarget();

 protected:
  // The common entry; without a host target, the state's search gives one to the host
  // (claims checked), and the state follows the host's target.
  void EnterWithSearch();
  // Hover states skip the hiding and lost-target checks.
  virtual bool IsHover() const { return false; }
  // Only the plain hover state handles taunts itself.
  virtual bool HandlesTauntItself() const { return false; }
};
