/*
 * Chooses a heading on each physics step, turns the unit part of the way there and pushes it
 * forward. FixedUpdate keeps a fixed order: drop an obstacle already passed, look along the line
 * to the target, scan through RayDetection if the way ahead is blocked, turn, measure the
 * distance, add force. Between steps _idealRot carries the heading and currentObstacleCheckPoint
 * the detour, so a course once found is held and not scanned again. Without a target FixedUpdate
 * does nothing.
 */
#include "battle/ai/Airway.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/tables/rows/Units.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/phys/Rigidbody.h"

using plat::Quaternion;
using plat::Vector3;
using plat::phys::Physics;
using plat::phys::RaycastHit;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A cast as the steering makes it: the hit record is cleared on a miss.
bool cast(const Vector3& origin, const Vector3& direction, float distance, RaycastHit& hit) {
  if (Physics::Raycast(origin, direction, hit, distance)) return true;
  hit = RaycastHit{};
  return false;
}

bool isSelfOrChildOf(const plat::GameObject* object, const plat::GameObject* ancestor) {
  for (; object; object = object->parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

}  // namespace

void Airway::Target(plat::GameObject* target) {
  target_ = target;
  if (!target) return;
  Vector3 to = target->transform().position() - transform().position();
  _idealRot = Quaternion::LookRotation(to);
}

void Airway::init(const Attacker& record) {
  range = std::clamp(record.range, 1.0f, 100.0f);
  speed = record.Speed() * 5.0f;
  angleSpeed = record.LockSpeed();
}

// The distance is the one the last FixedUpdate measured; setting a new target does not measure it
// again.
bool Airway::inRange() const { return target_ && distanceToTarget < range; }

float Airway::getAngleToTarget() const {
  if (!target_) return 0.0f;
  // Compares the two orientations, not the bearing: a target straight ahead that faces the unit
  // gives 180.
  return std::fabs(Quaternion::Angle(transform().rotation(), target_->transform().rotation()));
}

bool Airway::isObstacle(const plat::GameObject& object) const {
  if (!target_) return false;
  // Tested before identity, so a target carrying the tag counts as an obstacle itself.
  if (object.tag() == kObstacleTag) return true;
  return &object != target_.get();
}

bool Airway::IsLookTarget(const RaycastHit& hit) const {
  plat::GameObject* target = target_.get();
  if (!target || !hit.collider) return false;
  if (plat::Transform* hitTransform = hit.transform(); hitTransform && &hitTransform->gameObject() == target) return true;
  return isSelfOrChildOf(&hit.collider->gameObject(), target);
}

float Airway::getAngleSpeed(float flightSpeed, float S, float L, float A) {
  float aside = A / 2.0f + L;
  // The arc starts along the heading and turns through twice the angle a of its chord. With S 10,
  // L 5 and A 10, aside is 10, a is 45 and the radius 10; the quarter circle is about 15.7 long,
  // so at speed 5 it takes 3.14 seconds, about 28.6 degrees per second.
  float a = std::atan(aside / S) * 180.0f / kPi;
  float radius = (S * S + aside * aside) / (2.0f * aside);
  float arc = radius * 2.0f * kPi * 2.0f * a / 360.0f;
  return 2.0f * a / (arc / flightSpeed);
}

float Airway::colliderSizeSqr() const {
  auto* collider = gameObject().GetComponent<plat::phys::Collider>();
  // The squared diagonal of the bounds; -1 marks a missing collider, and callers test the sign.
  return collider ? collider->bounds().size().sqrMagnitude() : -1.0f;
}

Airway::HitTerms Airway::hitTerms(const RaycastHit& hit) const {
  Vector3 u = hit.point - transform().position();
  // The angle between the path and the surface normal: a head-on hit reflects by 180 and gives 0,
  // a hit that reflects by 90 gives 45.
  float angle = (180.0f - std::fabs(Vector3::Angle(u, Vector3::Reflect(u, hit.normal)))) / 2.0f;
  // The angles are taken as radians, as the steering always has.
  return {std::sin(angle), std::cos(angleStep + 90.0f - angle)};
}

float Airway::getShipAngleOffset(const RaycastHit& hit) const {
  float sizeSqr = colliderSizeSqr();
  if (sizeSqr < 0.0f) return 0.0f;
  HitTerms t = hitTerms(hit);
  return sizeSqr * 180.0f / (std::fabs(t.a * hit.distance / t.b) * kPi);
}

float Airway::getAngleSpeed(const RaycastHit& hit, float step) const {
  HitTerms t = hitTerms(hit);
  float L = std::sin(step) * t.a * hit.distance / t.b;
  float S = L / std::tan(step);
  float sizeSqr = colliderSizeSqr();
  float A = sizeSqr > 0.0f ? std::sqrt(sizeSqr) : 0.0f;
  return std::fabs(getAngleSpeed(speed, S, L, A));
}

Quaternion Airway::RayDetection() {
  struct Family {
    Vector3 axis;
    Quaternion turn = Quaternion::identity;
    float best = 90.0f;
    bool done = false;
  };
  Family roll{Vector3::forward};
  Family yaw{Vector3::up};
  const Vector3 origin = transform().position();
  // The scan's hit record is never filled: the offset comes from an empty hit.
  const float offset = getShipAngleOffset(RaycastHit{});
  // The offset can be infinite, so the turn is limited to one full circle either way, and NaN
  // becomes no turn.
  auto clampTurn = [](float degrees) { return std::isnan(degrees) ? 0.0f : std::clamp(degrees, -360.0f, 360.0f); };
  auto probe = [&](Family& family, float a) {
    if (family.done) return;
    const Vector3 forward = transform().forward();
    RaycastHit ignored;
    for (float sign : {1.0f, -1.0f}) {
      // A blocked side goes on to the next sign. As a only grows, the first free ray is the
      // family's smallest angle and ends its search. Without a collider the offset is 0, so a ray
      // free at 12 on the minus side gives a turn of -12.
      if (cast(origin, Quaternion::AngleAxis(sign * a, family.axis) * forward, Physics::kNoLimit, ignored)) continue;
      family.done = true;
      if (std::fabs(a) <= family.best) {
        family.turn = Quaternion::AngleAxis(clampTurn(sign > 0.0f ? a + offset : offset - a), family.axis);
        family.best = std::fabs(a);
      }
      return;
    }
  };
  // A step of zero or less would keep the loop from ever ending.
  const float step = angleStep > 0.0f ? angleStep : 1.0f;
  for (float a = 0.0f; a < 90.0f; a += step) {
    probe(roll, a);
    probe(yaw, a);
  }
  // Roll wins a tie. If neither family found a gap, both are still at 90 and the identity turn
  // keeps the present heading.
  return roll.best <= yaw.best ? roll.turn : yaw.turn;
}

void Airway::Start() {
  _idealRot = transform().rotation();
  if (plat::GameObject* target = target_.get()) {
    transform().LookAt(target->transform().position());
    _idealRot = Quaternion::LookRotation(target->transform().position() - transform().position());
  }
  float sizeSqr = colliderSizeSqr();
  if (sizeSqr >= 0.0f) checkRange = sizeSqr / 2.0f;
}

void Airway::FixedUpdate() {
  plat::GameObject* target = target_.get();
  if (!gameObject().activeInHierarchy() || !target) return;
  auto* body = gameObject().GetComponent<plat::phys::Rigidbody>();
  const Vector3 position = transform().position();
  const Vector3 goal = target->transform().position();
  targetRot = Quaternion::LookRotation(goal - position);

  // A local z of zero or less means the point is level with the unit or behind it, which ends the
  // detour.
  if (currentObstacleCheckPoint != Vector3::zero && transform().InverseTransformPoint(currentObstacleCheckPoint).z <= 0.0f) {
    currentObstacleCheckPoint = Vector3::zero;
    _idealRot = targetRot;
  }

  RaycastHit last;
  bool lineHit = Physics::Linecast(position, goal, last);
  if (!lineHit) last = RaycastHit{};
  bool inSight = lineHit && IsLookTarget(last);
  bool avoiding = currentObstacleCheckPoint != Vector3::zero;
  if (inSight && !avoiding) {
    _idealRot = targetRot;
  } else if (cast(position, transform().forward(), scanDistance, last) && !avoiding) {
    _idealRot = transform().rotation() * RayDetection();
    currentObstacleCheckPoint = last.point;
  } else if (!avoiding) {
    _idealRot = targetRot;
  }

  const float dt = plat::Engine::current().time().fixedDeltaTime();
  // Covers a share of the remaining angle, not a fixed one: a step of 0.02 seconds at angleSpeed
  // 10 gives 0.02, or 2 percent.
  Quaternion turned = Quaternion::Lerp(transform().rotation(), _idealRot, dt * angleSpeed * 0.1f);
  transform().setRotation(turned);
  const float g = Quaternion::Angle(turned, _idealRot);

  plat::Transform* hitTransform = last.collider ? last.transform() : nullptr;
  const bool hitTarget = hitTransform && &hitTransform->gameObject() == target;
  distanceToTarget = Vector3::Distance(position, hitTarget ? last.point : goal);

  if (!body) return;
  const Vector3 forward = transform().forward();
  // Thrust fades with the angle still to turn: full at 0, half at 90, none at 180.
  const float share = 1.0f - std::fabs(g) / 180.0f;
  Vector3 force = forward * body->mass() * speed * share;
  if (!inSight && g > 0.0f && body->velocity().magnitude() > 0.0f) force += -forward * body->mass() * share;
  // Arrival only withholds the force; the unit goes on turning, and nothing here takes away its
  // velocity.
  const bool arrived = inSight && distanceToTarget <= range && currentObstacleCheckPoint == Vector3::zero;
  if (!arrived) body->AddForce(force);
}
