#pragma once
// The loitering AI of bombers and carrier craft. HoverState (attacking side) circles a
// centre (its target, its side's colonize ship, or the battle centre) by renewing a
// jittered point on the circle ahead, and fires while the target is in attack range.
// DefendHoverState circles its carrier or colonize ship without a target, and with one
// turns to face it and stands to fire in range.
#include <memory>

#include "battle/ai/HasTargetState.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class ShipBehaviour;

class HoverState : public HasTargetState {
 public:
  // Within this of the hover point the next one is chosen; or after kRenewSeconds.
  static constexpr float kArrivedDistance = 0.2f;
  static constexpr float kRenewSeconds = 3.0f;

  // The radius starts at the bomber loiter range.
  HoverState();

  float mLastSetTime = 0.0f;
  plat::Vector3 mHoverPoint;
  plat::Vector3 mHoverPointCenter;
  float mHoverRadius = 0.0f;
  plat::Ref<ShipBehaviour> m_ship;

  void OnEnter() override;
  std::shared_ptr<AIState> OnStep() override;
  // When the host takes the unit: the state follows and re-centres.
  void SetTarget(FightBehavior* unit);

  virtual void GetTarget();
  virtual void Fire();
  virtual void Move();
  virtual void Rotate();
  virtual void ResetHoverPoint();
  // Three battle draws (x, height, z jitter of a fifth of the radius each) round the
  // centre, in the direction the unit heads.
  virtual void GetHoverPoint();

 protected:
  bool IsHover() const override { return true; }
  bool HandlesTauntItself() const override { return true; }
  // The radius, the projection and the jitter draws.
  void ProjectHoverPoint();
  // The unit's side's colonize ship position, else the battle centre.
  plat::Vector3 OwnSideCentre(bool attackingSide) const;
  bool HasCarrier() const;
};

class DefendHoverState : public HoverState {
 public:
  plat::Ref<FightBehavior> lastTarget;

  void GetTarget() override;
  void Fire() override;
  void Move() override;
  void ResetHoverPoint() override;
  void GetHoverPoint() override;

 protected:
  // A taunt puts a defender into the lock state through the guard checks.
  bool HandlesTauntItself() const override { return false; }

 private:
  // The carrier, else the defending colonize ship, else the battle centre; no height.
  void SetDefendCentre();
};
