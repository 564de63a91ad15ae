#pragma once
// The physics-driven steering of a small craft: each fixed step it turns toward its
// target, pushes itself along its own forward axis, slows near the target and steers
// around what a sphere cast ahead of it finds. Only the dredgers fly with it; any
// other carrier logs that it should lose it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/phys/Contacts.h"
#include "platform/phys/Rigidbody.h"

class Aircraft : public plat::Behaviour {
 public:
  // Template values.
  float m_speed = 1.0f;
  float m_angleSpeed = 1.0f;
  float m_range = 1.0f;
  bool m_accurateTarget = false;
  bool m_alwaysFly = false;
  bool m_AutoDec = false;
  bool battleShip = false;
  float m_quaterOfRange = 0.0f;

  // Computed at start and by each step.
  float m_radius = 0.0f;
  float m_avoidOffset = 0.0f;
  float m_distanceToTarget = 0.0f;
  bool isLookTarget = false;
  plat::Ref<plat::phys::Rigidbody> m_rigidbody;
  plat::Ref<plat::GameObject> m_Root;

  const plat::Ref<plat::GameObject>& Target() const { return m_target; }
  void setTarget(const plat::Ref<plat::GameObject>& target) { m_target = target; }

  // A target exists and the last measured distance is neither 0 nor beyond the range.
  virtual bool inRange() const;
  virtual bool isHitTarget(const plat::phys::RaycastHit& hit) const;
  virtual bool isHitObstacle(const plat::phys::RaycastHit& hit) const { return !isHitTarget(hit); }

  // Forgets what the last flight measured (a pooled craft starts anew).
  void ResetFlight();

  void Start() override;
  void FixedUpdate() override;

 private:
  // Turns the root toward the rotation by the step's share of the turn rate.
  void turnToward(const plat::Quaternion& wanted);

  plat::Ref<plat::GameObject> m_target;
};
