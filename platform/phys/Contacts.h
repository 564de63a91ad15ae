#pragma once
// What queries return and what contact events carry.
#include "platform/math/Vector3.h"

namespace plat {
class Transform;
}

namespace plat::phys {

class Collider;
class Rigidbody;

// Valid within the call that returned it; keep a Ref to the collider across frames.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

// One contact: the centre of the overlap of the two colliders' bounds (no solver).
struct Collision {
  Collider* collider = nullptr;  // the other collider
  Vector3 point;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

// Behaviours that take contact events derive from this as well as from Behaviour. Events
// go to every such behaviour of each collider's object and of its body's object.
class ContactReceiver {
 public:
  virtual ~ContactReceiver() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace plat::phys
