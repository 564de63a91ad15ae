#pragma once
// The AI states without a target: idle (still and silent until switched from outside),
// stay (searches where it stands), march (heads for the battle centre and searches once
// near it), patrol (wanders round the ship's defending post), fly (a launched craft's
// straight flight) and concussed (drifts until the knock-back ends).
#include <memory>

#include "battle/units/AIState.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Rigidbody.h"

class ShipBehaviour;

class IdleState : public AIState {
 public:
  // Stops at once, stops turning and firing, clears the host target.
  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
};

class StayState : public AIState {
 public:
  std::shared_ptr<AIState> OnStep() override;
};

class MarchState : public AIState {
 public:
  // A marching unit searches only closer than this to the centre.
  static constexpr float kSearchRadius = 10.0f;

  // The point is not used: the march goes to the battle centre.
  explicit MarchState(const plat::Vector3& /*point*/ = {}) {}

  plat::Ref<ShipBehaviour> m_ship;
  plat::Ref<plat::phys::Rigidbody> rigid;

  // The unit's body loses its linear and angular drag.
  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
};

class PatrolState : public AIState {
 public:
  // Seconds a patrol point is kept.
  static constexpr float kPointSeconds = 0.5f;

  plat::Vector3 PatrolPosition;
  plat::Vector3 mNextPoint;
  float mLastPointTime = 0.0f;
  // Declared for the patrol's data; the wander is fixed at one unit per axis.
  float PatrolRadius = 0.0f;
  plat::Ref<ShipBehaviour> m_ship;

  // Ships only: the centre is the defending post.
  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
  // Two battle draws: x then z in [-2, 2], halved, round the centre.
  void NextPoint();
};

class FlyState : public AIState {
 public:
  // Seconds of flight left.
  float time = 0.0f;

  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
};

class BeConcussivedState : public AIState {
 public:
  std::shared_ptr<AIState> OnStep() override;
};
