#pragma once
// A body moved by the world's integrator on each fixed step (platform/README.md, "Physics").
// Colliders on its object and below it move with it. Nothing sleeps.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat::phys {

enum RigidbodyConstraints : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = 14,
  kFreezeRotation = 112,
  kFreezeAll = 126,
};

class Rigidbody final : public Behaviour {
 public:
  // The turn rates of the ships were tuned under this cap.
  static constexpr float kDefaultMaxAngularVelocity = 7.0f;

  const Vector3& velocity() const { return velocity_; }
  void setVelocity(const Vector3& velocity) { velocity_ = velocity; }
  // Radians per second about the world axes.
  const Vector3& angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(const Vector3& omega) { angularVelocity_ = omega; }
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = drag; }
  float mass() const { return mass_; }
  // A mass that is not positive and finite is refused with a warning.
  void setMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool gravity) { useGravity_ = gravity; }
  std::uint32_t constraints() const { return constraints_; }
  void setConstraints(std::uint32_t constraints) { constraints_ = constraints; }
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float cap) { maxAngularVelocity_ = cap; }
  // Whether the step's push-apart pass moves this body out of other such bodies' solid
  // boxes (phys/PushApart.h). Off by default; battle bodies never set it.
  bool pushApart() const { return pushApart_; }
  void setPushApart(bool on) { pushApart_ = on; }

  // The object's world pose; writes teleport the body.
  Vector3 position() const;
  void setPosition(const Vector3& position);
  Quaternion rotation() const;
  void setRotation(const Quaternion& rotation);

  // Accumulated until the next integration; one added outside a step acts in the next.
  // A non-finite force is ignored with a warning.
  void AddForce(const Vector3& force);
  // In the body's own frame.
  void AddRelativeForce(const Vector3& force);
  void AddTorque(const Vector3& torque);

  // One integration step of dt seconds under gravity g (the world calls it).
  void Integrate(float dt, const Vector3& gravity);

  void OnEnable() override;
  void OnDisable() override;

  // Moves on whenever a body is made (copies too) or destroyed: a collider's cached
  // attachedRigidbody answer holds only within one generation.
  static std::uint64_t generation() { return generation_; }

 private:
  struct GenerationMark {
    GenerationMark() { ++generation_; }
    GenerationMark(const GenerationMark&) { ++generation_; }
    GenerationMark& operator=(const GenerationMark&) = default;
    ~GenerationMark() { ++generation_; }
  };
  static inline std::uint64_t generation_ = 0;

  Vector3 inverseInertia() const;

  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 force_;
  Vector3 torque_;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float mass_ = 1.0f;
  float maxAngularVelocity_ = kDefaultMaxAngularVelocity;
  std::uint32_t constraints_ = kFreezeNone;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool pushApart_ = false;
  GenerationMark mark_;
};

// Pushes its body along the object's forward axis on every fixed step while enabled.
class Thruster final : public Behaviour {
 public:
  float force() const { return force_; }
  void setForce(float force) { force_ = force; }
  void FixedUpdate() override;

 private:
  float force_ = 0.0f;
};

}  // namespace plat::phys
