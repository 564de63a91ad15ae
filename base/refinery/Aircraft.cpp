/*
 * Steers a body toward m_target by force and rotation, one fixed step at a time. FixedUpdate
 * measures the distance, casts a line to learn whether the target is what it meets first, then
 * either flies on, bending away from obstacles, or only turns to face the target. Start supplies
 * the radius, body and avoidance offset this uses; ResetFlight drops the target, and without one
 * FixedUpdate does nothing.
 */
#include "base/refinery/Aircraft.h"

#include <optional>
#include <string>

#include "base/refinery/DredgerBehaviour.h"
#include "core/KestrionDebug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"

namespace {

constexpr float kMaxLookAhead = 10.0f;
constexpr float kTurnShare = 0.01f;
constexpr float kTurnAtOnceDegrees = 1.0f;

float stepSeconds() { return plat::Engine::current().time().fixedDeltaTime(); }

}  // namespace

bool Aircraft::inRange() const {
  // ResetFlight leaves a distance of 0, so 0 is treated as not measured and never as in range.
  return m_target.get() && m_distanceToTarget != 0.0f && m_distanceToTarget < m_range;
}

bool Aircraft::isHitTarget(const plat::phys::RaycastHit& hit) const {
  plat::GameObject* target = m_target.get();
  if (!target || !hit.collider) return false;
  plat::Transform& colliderTransform = hit.collider->transform();
  // In accurate mode only a collider on the target object itself counts; otherwise one on its
  // parents or children does too.
  if (m_accurateTarget) return &colliderTransform == &target->transform();
  if (hit.transform() == &target->transform() || &colliderTransform == &target->transform()) return true;
  return colliderTransform.IsChildOf(target->transform()) || target->transform().IsChildOf(colliderTransform);
}

void Aircraft::ResetFlight() {
  m_distanceToTarget = 0.0f;
  isLookTarget = false;
  m_target = plat::Ref<plat::GameObject>();
}

void Aircraft::Start() {
  m_Root = gameObject();
  m_rigidbody = gameObject().GetComponent<plat::phys::Rigidbody>();
  if (gameObject().name().find("Dredger") != std::string::npos) {
    m_radius = 0.05f;
  } else if (auto* collider = gameObject().GetComponent<plat::phys::Collider>()) {
    // Half the diagonal of the collider's bounds: a size of (3, 4, 0) has length 5 and gives 2.5.
    m_radius = collider->bounds().size().magnitude() * 0.5f;
  }
  if (auto* body = m_rigidbody.get()) m_avoidOffset = (m_radius + body->mass() + body->drag()) * m_speed;
  // This only logs; an object without the behaviour still flies.
  if (!gameObject().GetComponent<DredgerBehaviour>()) {
    KestrionDebug::LogError("需移除" + gameObject().name() + "上的Aircraft脚本");
  }
}

void Aircraft::turnToward(const plat::Quaternion& wanted) {
  plat::Transform& root = transform();
  // Turns by a share of the remaining angle, so the turn slows as it closes: a step of 0.02 s and
  // an angle speed of 100 give a share of 0.02.
  root.setRotation(plat::Quaternion::Slerp(root.rotation(), wanted, stepSeconds() * m_angleSpeed * kTurnShare));
}

void Aircraft::FixedUpdate() {
  plat::GameObject* target = m_target.get();
  if (!target) return;
  plat::Transform& root = transform();
  const plat::Vector3 from = root.position();
  const plat::Vector3 to = target->transform().position();
  float d = plat::Vector3::Distance(from, to);
  m_distanceToTarget = d;

  plat::phys::RaycastHit line;
  // At the target's very point there is no line to cast.
  if (d > 0.0f && plat::phys::Physics::Linecast(from, to, line)) {
    isLookTarget = isHitTarget(line);
    if (isLookTarget) {
      // From here the distance runs to the point hit on the target's surface, not to its centre.
      d = plat::Vector3::Distance(from, line.point);
      m_distanceToTarget = d;
      // Nearer than this the flag is cleared, which selects the flying branch below even inside
      // m_range.
      if (d < m_quaterOfRange) isLookTarget = false;
    }
  }
  if (d == 0.0f) return;

  plat::Vector3 direction = (to - from).normalized();
  const bool fly = m_alwaysFly || m_distanceToTarget > m_range || !isLookTarget;
  plat::phys::Rigidbody* body = m_rigidbody.get();
  if (fly) {
    const float speed = body ? body->velocity().magnitude() : 0.0f;
    // The look-ahead grows with speed: with m_speed 3, a velocity of 2 looks 6 ahead, and one of 5
    // is cut from 15 to 10.
    const float ahead = plat::Mathf::Clamp(speed * m_speed, m_radius, kMaxLookAhead);
    // None: nothing ahead limits the thrust.
    std::optional<float> obstacle;
    plat::phys::RaycastHit sweep;
    if (m_radius > 0.0f && plat::phys::Physics::SphereCast(from, m_radius, root.forward(), sweep, ahead)) {
      const bool self = sweep.collider && &sweep.collider->gameObject() == &gameObject();
      if (!self && isHitObstacle(sweep)) {
        direction = direction + sweep.normal * m_avoidOffset;
        obstacle = plat::Vector3::Distance(from, sweep.point);
      } else if (!self || !isHitObstacle(sweep)) {
        obstacle = 0.0f;
      }
    }
    // Avoidance can cancel the heading exactly, and a zero vector has no look rotation.
    const plat::Quaternion wanted =
        direction == plat::Vector3::zero ? plat::Quaternion::identity : plat::Quaternion::LookRotation(direction);
    turnToward(wanted);
    if (body) {
      float thrust = body->mass() * m_speed;
      // Mass 2 and m_speed 3 give a thrust of 6; at distance 0.5 it falls to 3, and an obstacle 2
      // away would cap it at 2.
      if (m_AutoDec || m_distanceToTarget < 1.0f) thrust *= plat::Mathf::Clamp01(m_distanceToTarget);
      if (obstacle) thrust = plat::Mathf::Clamp(thrust, 0.0f, *obstacle);
      // The force acts along the body's own forward axis, so the path bends only as the rotation
      // above takes effect.
      body->AddRelativeForce(plat::Vector3::forward * thrust);
    }
    return;
  }
  if (battleShip && inRange() && body && body->velocity() != plat::Vector3::zero) body->setVelocity(plat::Vector3::zero);
  const plat::Quaternion wanted =
      direction == plat::Vector3::zero ? plat::Quaternion::identity : plat::Quaternion::LookRotation(direction);
  // Under one degree the rotation is set outright, since the eased turn would only creep towards
  // it.
  if (plat::Quaternion::Angle(root.rotation(), wanted) >= kTurnAtOnceDegrees) {
    turnToward(wanted);
  } else {
    root.setRotation(wanted);
  }
}
