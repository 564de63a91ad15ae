#pragma once
// Steering towards a target object through physics queries and forces alone: each physics
// step the body turns smoothly towards its ideal heading and is pushed along its nose;
// when something lies ahead it scans for a free direction to the side and holds that
// course until the obstacle point falls behind it.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Contacts.h"

class Attacker;

class Airway : public plat::Behaviour {
 public:
  static constexpr const char* kObstacleTag = "TAG_OBSTACLE";

  float checkRange = 0.1f;
  float range = 1.0f;
  float scanDistance = 20.0f;
  float speed = 2.0f;
  float angleSpeed = 10.0f;
  float U = 0.0f;
  float B = 0.0f;
  float m = 2.5f;
  plat::Quaternion _idealRot = plat::Quaternion::identity;
  float angleStep = 1.0f;
  // Zero: no obstacle being avoided.
  plat::Vector3 currentObstacleCheckPoint;
  plat::Quaternion targetRot = plat::Quaternion::identity;
  float distanceToTarget = 0.0f;

  plat::GameObject* Target() const { return target_.get(); }
  // A present target also becomes the ideal heading.
  void Target(plat::GameObject* target);
  // Reach, thrust and turning from a unit record.
  void init(const Attacker& record);

  bool inRange() const;
  float getAngleToTarget() const;
  bool isObstacle(const plat::GameObject& object) const;
  bool IsLookTarget(const plat::phys::RaycastHit& hit) const;
  // Degrees per second to fly, at speed, the arc from the current heading through the
  // point S ahead and A / 2 + L aside.
  static float getAngleSpeed(float speed, float S, float L, float A);
  float getAngleSpeed(const plat::phys::RaycastHit& hit, float step) const;
  // The extra turn in degrees the unit's size asks for past the free angle (0 without a
  // collider; unbounded for a hit at zero distance).
  float getShipAngleOffset(const plat::phys::RaycastHit& hit) const;
  // The smaller free turn of the roll (world z) and yaw (world vertical) scans.
  plat::Quaternion RayDetection();

  void Start() override;
  void FixedUpdate() override;

 private:
  // The hit-based terms a and b of the size offset.
  struct HitTerms {
    float a = 0.0f;
    float b = 1.0f;
  };
  HitTerms hitTerms(const plat::phys::RaycastHit& hit) const;
  float colliderSizeSqr() const;

  plat::Ref<plat::GameObject> target_;
};
