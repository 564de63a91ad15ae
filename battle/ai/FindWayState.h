#pragma once
// Steering a ship round a unit that blocks its way to the target: a detour point along
// the obstacle's surface on the side facing the target, renewed every 0.3 s, until the
// line of fire is clear. A colonize ship in the way counts as an obstacle through its
// path-finding collider, switched on only inside this unit's step.
#include <memory>

#include "battle/ai/HasTargetState.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class ColonizeShipBehaviour;
class ShipBehaviour;

class FindWayState : public HasTargetState {
 public:
  // Seconds a detour point is kept.
  static constexpr float kPointSeconds = 0.3f;
  // Radius within which the unit is pushed off a colonize ship, and the push's multiple.
  static constexpr float kPushRadius = 0.6f;
  static constexpr float kPushMultiple = 3.0f;

  explicit FindWayState(FightBehavior* target) : HasTargetState(target) {}

  plat::Ref<ShipBehaviour> m_ship;
  float mLastPointSetTime = 0.0f;
  plat::Vector3 mNextPoint;
  plat::Ref<ColonizeShipBehaviour> mOcclusionColonizeShip;

  // In an attack-formation battle and on a turret the no-target rule is evaluated and
  // dropped, and nothing else is done; otherwise the common entry and the colonize ship
  // between the unit and its target.
  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
  // The detour point off the hit's surface towards the direction.
  void FindNextPoint(const TargetInfo::Hit& hit, const plat::Vector3& dir);
  // One unit above the target turret, in its own frame.
  void FindTurretPoint();

 private:
  void SetFindWayCollider(bool on);
};
