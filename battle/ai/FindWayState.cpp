/*
 * Steers a unit round whatever blocks its line to the target. Each step repeats the line-of-fire
 * query: a clear line hands over to LockState, a blocked one turns the unit to mNextPoint and
 * keeps it moving. That point outlives the step and is replaced once its time is up, from the hit
 * the query has just returned. mOcclusionColonizeShip ties entry, query, detour and push together,
 * as it names the ship whose path-finding collider is switched on for a moment.
 */
#include "battle/ai/FindWayState.h"

#include <cmath>
#include <numbers>

#include "battle/ai/LockState.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "platform/phys/Physics.h"
#include "platform/render/Renderer.h"
#include "battle/units/ColonizeShipBehaviour.h"

namespace {


bool isTurret(const FightBehavior& unit) { return unit.m_FightBehaviorType == FightBehaviorType::turret; }

// The unit vector turned from `from` towards `to` by at most 90 degrees.
plat::Vector3 turnedTowards(const plat::Vector3& from, const plat::Vector3& to) {
  plat::Vector3 a = from.normalized();
  plat::Vector3 b = to.normalized();
  float cosine = plat::Vector3::Dot(a, b);
  // Within 90 degrees the target direction needs no limiting and is returned as it is.
  if (cosine >= 0.0f) return b;
  // Taking away the part along a leaves what is perpendicular to it: a = (0,0,1) and b =
  // (0.6,0,-0.8) give cosine -0.8 and side (0.6,0,0), normalized to (1,0,0).
  plat::Vector3 side = b - a * cosine;
  // Exactly opposed vectors leave no perpendicular part, so a cross product supplies one. Up
  // replaces right when a lies nearly along x, where the product with right would vanish.
  if (side.magnitude() < 1e-6f) side = plat::Vector3::Cross(a, std::abs(a.x) < 0.9f ? plat::Vector3::right : plat::Vector3::up);
  return side.normalized();
}

ColonizeShipBehaviour* colonizeShipOf(const plat::phys::Collider* collider) {
  return collider ? collider->gameObject().GetComponentInParent<ColonizeShipBehaviour>() : nullptr;
}

bool finite(const plat::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void FindWayState::OnEnter() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  if (BattleManager::battleMode == BattleType::SLG_ATTACK_FORMATION || isTurret(*self)) {
    // Evaluated and dropped: its construction still takes its draw.
    NoTargetState();
    return;
  }
  HasTargetState::OnEnter();
  m_ship = dynamic_cast<ShipBehaviour*>(self);
  // Read after the common entry, which replaces Target with the one the host holds.
  FightBehavior* target = Target.get();
  if (!target) return;
  plat::phys::RaycastHit hit;
  if (plat::phys::Physics::Linecast(self->transform().position(), target->transform().position(), hit)) {
    mOcclusionColonizeShip = colonizeShipOf(hit.collider);
  }
}

void FindWayState::SetFindWayCollider(bool on) {
  ColonizeShipBehaviour* colonize = mOcclusionColonizeShip.get();
  if (!colonize) return;
  if (plat::phys::Collider* collider = colonize->findWayCollider.get()) collider->setEnabled(on);
}

std::shared_ptr<AIState> FindWayState::OnStep() {
  ArmerBehavior* self = SelfShip.get();
  FightBehavior* target = Target.get();
  if (!self || !target) return Stay();
  if (mOcclusionColonizeShip && !isTurret(*target)) SetFindWayCollider(true);
  // A copy, because the returned reference points at a record that the next query refills.
  TargetInfo q = QueryTarget();
  SetFindWayCollider(false);
  if (!q.TargetNeedFindWay) return std::make_shared<LockState>(target);
  if (BattleSceneBehaviour::clock().time() - mLastPointSetTime > kPointSeconds) {
    if (isTurret(*target)) {
      FindTurretPoint();
    } else {
      FindNextPoint(q.hit, q.dir);
    }
    // Stamped even when no new point was found, so the previous one is kept for another interval.
    mLastPointSetTime = BattleSceneBehaviour::clock().time();
  }
  if (ColonizeShipBehaviour* colonize = mOcclusionColonizeShip.get()) {
    if (ShipBehaviour* ship = m_ship.get()) {
      SetFindWayCollider(true);
      for (plat::phys::Collider* near : plat::phys::Physics::OverlapSphere(ship->transform().position(), kPushRadius)) {
        ColonizeShipBehaviour* found = colonizeShipOf(near);
        if (!found) continue;
        if (auto* unit = found->gameObject().GetComponent<FightBehavior>()) ship->HandleSoftTouch(*unit, kPushMultiple);
        // One push a step, however many colliders of colonize ships lie in the sphere.
        break;
      }
      // The push may have ended the ship that held the collider.
      if (mOcclusionColonizeShip.get() == colonize) SetFindWayCollider(false);
    }
  }
  self->RotateToTarget(mNextPoint, false);
  self->KeepMove(false, false);
  return Stay();
}

void FindWayState::FindTurretPoint() {
  if (FightBehavior* target = Target.get()) {
    const plat::Transform& turret = target->transform();
    mNextPoint = turret.position() + turret.up() * 1.0f;
  }
}

void FindWayState::FindNextPoint(const TargetInfo::Hit& hit, const plat::Vector3& dir) {
  plat::phys::Collider* collider = hit.collider.get();
  if (!collider) return;
  mOcclusionColonizeShip = colonizeShipOf(collider);
  plat::Vector3 along = turnedTowards(hit.normal, dir).normalized();
  std::vector<plat::Renderer*> renderers = collider->gameObject().GetComponentsInChildren<plat::Renderer>();
  plat::Bounds box;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (i == 0) {
      // The first bounds replace the default box, which would otherwise be part of the union.
      box = renderers[i]->bounds();
    } else {
      box.Encapsulate(renderers[i]->bounds());
    }
  }
  // Half the box diagonal carries the point clear of the obstacle: a box of 2 x 1 x 2 has diagonal
  // 3, so the point lies 1.5 from the hit.
  plat::Vector3 point = hit.point + along * (box.size().magnitude() / 2.0f);
  // A point that is not finite is dropped: mNextPoint keeps its old value and the obstacle is
  // forgotten.
  if (!finite(point)) {
    mOcclusionColonizeShip = nullptr;
    return;
  }
  mNextPoint = point;
}
