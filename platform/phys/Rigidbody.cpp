/*
 * Forces and torques gather in two sums between steps; Integrate turns them into velocities, moves
 * the transform by those and clears the sums. A body is in the physics world only between OnEnable
 * and OnDisable. Thruster feeds the same force sum from its own fixed update, so its push acts at
 * the body's next integration.
 */
#include "platform/phys/Rigidbody.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/phys/Collider.h"
#include "platform/phys/World.h"

namespace plat::phys {
namespace {

bool acceptForce(const Vector3& force, const char* call) {
  if (isFinite(force)) return true;
  log::warning(fmt::format("Rigidbody.{}: the vector is not finite and is ignored", call));
  return false;
}

// firstBit is the x axis's bit, with y and z in the next two: 16 for rotation leads to 32 and 64.
void freeze(Vector3& v, std::uint32_t constraints, std::uint32_t firstBit) {
  if (constraints & firstBit) v.x = 0.0f;
  if (constraints & (firstBit << 1)) v.y = 0.0f;
  if (constraints & (firstBit << 2)) v.z = 0.0f;
}
}  // namespace

void Rigidbody::setMass(float mass) {
  // Written as a negation so that NaN is refused too; Integrate divides by the mass.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    log::warning(fmt::format("Rigidbody mass {} is not positive and finite; it stays {}", mass, mass_));
    return;
  }
  mass_ = mass;
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(const Vector3& position) { transform().setPosition(position); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(const Quaternion& rotation) { transform().setRotation(rotation); }

void Rigidbody::AddForce(const Vector3& force) {
  if (acceptForce(force, "AddForce")) force_ += force;
}

void Rigidbody::AddRelativeForce(const Vector3& force) {
  // Turned to world space now, so a later rotation of the body does not redirect it.
  if (acceptForce(force, "AddRelativeForce")) force_ += transform().rotation() * force;
}

void Rigidbody::AddTorque(const Vector3& torque) {
  if (acceptForce(torque, "AddTorque")) torque_ += torque;
}

Vector3 Rigidbody::inverseInertia() const {
  // A solid box the size of the body's collider bounds; a unit box without colliders.
  Bounds box{transform().position(), Vector3::one};
  bool any = false;
  for (Collider* collider : gameObject().GetComponents<Collider>()) {
    if (!collider->enabled()) continue;
    Bounds b = collider->bounds();
    // The first enabled collider replaces the unit box instead of growing it.
    if (!any) {
      box = b;
      any = true;
    } else {
      box.Encapsulate(b);
    }
  }
  Vector3 s = box.size();
  // Mass 12 and size (1, 2, 3) give inertia (13, 10, 5).
  Vector3 inertia{mass_ * (s.y * s.y + s.z * s.z) / 12.0f, mass_ * (s.x * s.x + s.z * s.z) / 12.0f,
                  mass_ * (s.x * s.x + s.y * s.y) / 12.0f};
  // A box without extent across an axis has no inertia about it; 0 makes torque there do nothing
  // instead of dividing by zero.
  auto inverse = [](float i) { return i > 0.0f ? 1.0f / i : 0.0f; };
  return {inverse(inertia.x), inverse(inertia.y), inverse(inertia.z)};
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
  if (isKinematic_) {
    // Dropped, so they cannot act in a burst once the body stops being kinematic.
    force_ = torque_ = Vector3::zero;
    return;
  }
  Vector3 acceleration = force_ / mass_;
  if (useGravity_) acceleration += gravity;
  velocity_ += acceleration * dt;
  // Dividing keeps the velocity's sign however large the drag: drag 100 at dt 0.02 leaves a third.
  velocity_ *= 1.0f / (1.0f + drag_ * dt);
  // Comes after forces and drag, so a velocity set from outside is cleared on frozen axes too.
  freeze(velocity_, constraints_, kFreezePositionX);

  // Without torque the walk over the colliders is skipped.
  if (!torque_.Equals(Vector3::zero)) angularVelocity_ += Vector3::Scale(torque_, inverseInertia()) * dt;
  angularVelocity_ *= 1.0f / (1.0f + angularDrag_ * dt);
  freeze(angularVelocity_, constraints_, kFreezeRotationX);
  float rate = angularVelocity_.magnitude();
  if (rate > maxAngularVelocity_) {
    angularVelocity_ *= maxAngularVelocity_ / rate;
    rate = maxAngularVelocity_;
  }
  force_ = torque_ = Vector3::zero;

  Transform& t = transform();
  if (!velocity_.Equals(Vector3::zero)) t.setPosition(t.position() + velocity_ * dt);
  if (rate > 0.0f) {
    // A rate of 7 over 0.02 s is 0.14 radians, about 8 degrees.
    Quaternion turn = Quaternion::AngleAxis(rate * dt * Mathf::Rad2Deg, angularVelocity_);
    // The turn goes on the left because the angular velocity is about world axes; normalizing
    // stops rounding drift.
    t.setRotation((turn * t.rotation()).normalized());
  }
}

void Rigidbody::OnEnable() { engine().physicsWorld().Join(*this); }
void Rigidbody::OnDisable() { engine().physicsWorld().Leave(*this); }

void Thruster::FixedUpdate() {
  for (GameObject* object = &gameObject(); object; object = object->parent()) {
    if (Rigidbody* body = object->GetComponentIfAny<Rigidbody>()) {
      // The direction is the thruster object's own forward, not the body's.
      body->AddForce(transform().rotation() * Vector3::forward * force_);
      return;
    }
  }
}

}  // namespace plat::phys
