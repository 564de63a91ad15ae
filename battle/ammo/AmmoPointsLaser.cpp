/*
 * Strikes several units with one beam and shows an effect at each struck point. Fire casts, passes
 * the hits through CanBeHited and HitObj, which record points in m_hitPoints, and then turns these
 * points into pooled effects held in m_cacheEffects. The subclasses add damage and decide how a
 * colonize ship limits the beam: the penetrating laser stops its loop there, while the big laser
 * works out a maximum distance before the loop starts.
 */
#include "battle/ammo/AmmoPointsLaser.h"

#include <limits>

#include "battle/ammo/AmmoHits.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/HitEvent.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "ui/services/ResourcesLoader.h"

using plat::phys::Physics;
using plat::phys::RaycastHit;

namespace {

// Slack added to the colonize ship's distance, so that the ship itself and hits practically level
// with it still count.
constexpr float kColonizeTolerance = 0.02f;

bool isColonizeShip(const FightBehavior* unit) {
  return unit && unit->m_FightBehaviorType == FightBehaviorType::colonizeShip;
}

bool carriesColonizeShip(const RaycastHit& hit) {
  return hit.collider && isColonizeShip(hit.collider->gameObject().GetComponent<FightBehavior>());
}

// A shield collider's unit takes the hit on its shield along the beam; any other collider
// hands it to its own unit. The unit struck directly, or none.
FightBehavior* strike(const RaycastHit& hit, HitEvent& event, const plat::Vector3& forward) {
  plat::GameObject& struck = hit.collider->gameObject();
  if (ammo::OnShieldLayer(*hit.collider)) {
    FightBehavior* unit = ammo::UnitAbove(struck);
    // A shield collider whose unit has no ShieldBuff absorbs the hit without effect: nothing is
    // passed on to the unit.
    if (ShieldBuff* shield = unit ? unit->getBuff<ShieldBuff>() : nullptr) {
      event.SetDirction(forward);
      shield->OnAmmoHit(&event);
    }
    return nullptr;
  }
  FightBehavior* unit = struck.GetComponent<FightBehavior>();
  if (unit) unit->OnAmmoHit(&event);
  return unit;
}

}  // namespace

void AmmoPointsLaserBehaviour::Fire() {
  SetLinePoint(0, transform().position());
  HitObjs(GetHitedObjs());
  MakeHitEffects();
  // Judged by the effects made, not by the hits, so a strike whose effects could not be created
  // also counts as a miss.
  if (m_cacheEffects.empty()) HitNothing();
}

void AmmoPointsLaserBehaviour::HitObjs(const std::vector<RaycastHit>& hits) {
  for (const auto& hit : hits) {
    // A refused hit is skipped and the beam goes on; only HitObj returning false ends the loop.
    if (!CanBeHited(hit)) continue;
    if (!HitObj(hit)) break;
  }
}

bool AmmoPointsLaserBehaviour::HitObj(const RaycastHit& hit) {
  m_hitPoints.push_back(hit.point);
  return true;
}

void AmmoPointsLaserBehaviour::ReturnEffects() {
  for (auto& effect : m_cacheEffects) {
    // The pool is addressed by the weapon's effect name; without a weapon the object's own name
    // stands in.
    if (effect) ResourcesLoader::ReturnBattleObjectByName(m_weapon ? m_weapon->hitEffect : effect->name(), effect);
  }
  m_cacheEffects.clear();
}

void AmmoPointsLaserBehaviour::MakeHitEffects() {
  // The previous strike's effects go back first, so a beam firing repeatedly holds one set at a
  // time.
  ReturnEffects();
  for (const auto& point : m_hitPoints) {
    plat::Ref<plat::GameObject> effect =
        BattleEffectManager::InitEffect(m_weapon->hitEffect, point, plat::Quaternion::identity, nullptr);
    if (effect) m_cacheEffects.push_back(effect);
  }
  // Points must not carry over, or the next strike would show effects at old places.
  m_hitPoints.clear();
}

void AmmoPointsLaserBehaviour::stopFireEffect() {
  ReturnEffects();
  m_hitPoints.clear();
  AmmoLaserBehaviour::stopFireEffect();
}

bool AmmoPenetrateLaserBehaviour::HitObj(const RaycastHit& hit) {
  m_hitPoints.push_back(hit.point);
  HitEvent event(transform().position(), m_weapon->realAttack(), m_holder.get(), m_weapon);
  bool shieldLayer = ammo::OnShieldLayer(*hit.collider);
  FightBehavior* unit = strike(hit, event, transform().forward());
  // A shield leaves the line's end as it was.
  if (shieldLayer) return true;
  if (isColonizeShip(unit)) {
    SetLinePoint(1, hit.point);
    return false;
  }
  // An ordinary unit does not shorten the line. If a colonize ship comes later in the list, its
  // branch sets the end again and stops the loop.
  SetLinePoint(1, ray.GetPoint(shootDistance));
  return true;
}

void AmmoBigLaserBehaviour::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject,
                                 std::int32_t kind, bool isAttacker, FightBehavior* holder,
                                 WeaponBehaviour* weaponBehaviour) {
  AmmoPointsLaserBehaviour::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
  plat::Vector3 origin = transform().position();
  direction = (transform().forward() * shootDistance - origin).normalized();
  ray = plat::Ray(origin, direction);
  hitRadius = weapon->hitRadius;
  if (plat::LineRenderer* line = laser.get()) {
    // The line is as wide as the swept sphere: a radius of 1.5 gives a width of 3.
    line->startWidth = 2.0f * hitRadius;
    line->endWidth = 2.0f * hitRadius;
  }
  SetLinePoint(0, origin);
  SetLinePoint(1, origin + direction * shootDistance);
  for (const auto& hit : Physics::SphereCastAll(origin, hitRadius, direction, shootDistance, kHitMask)) {
    if (!hit.collider || ammo::TaggedWith(hit.collider->gameObject(), m_name)) continue;
    if (!carriesColonizeShip(hit)) continue;
    SetLinePoint(1, hit.point);
    // Shortens the reach for the whole life of the beam, because every later cast uses
    // shootDistance. A ship struck 40 away cuts a reach of 100 to 40.
    shootDistance = plat::Vector3::Distance(origin, hit.point);
    break;
  }
}

bool AmmoBigLaserBehaviour::CanFire() { return now() - startTime < m_lifeTime; }

std::vector<RaycastHit> AmmoBigLaserBehaviour::GetHitedObjs() {
  // Uses the ray stored at launch, so later turns of the object do not move the sweep.
  return Physics::SphereCastAll(ray.origin, hitRadius, ray.direction, shootDistance, kHitMask);
}

void AmmoBigLaserBehaviour::HitObjs(const std::vector<RaycastHit>& hits) {
  // The largest float stands for no limit, and the check after the loop relies on it to tell that
  // no colonize ship was found.
  maxDis = std::numeric_limits<float>::max();
  for (const auto& hit : hits) {
    if (!carriesColonizeShip(hit)) continue;
    // A ship at distance 40 sets the limit to 40.02: a hit at 40.01 is still taken, one at 41 is
    // refused. This has to be set before the base loop, which asks CanBeHited for each hit.
    maxDis = hit.distance + kColonizeTolerance;
    SetLinePoint(1, hit.point);
    break;
  }
  if (maxDis == std::numeric_limits<float>::max()) SetLinePoint(1, ray.GetPoint(shootDistance));
  AmmoPointsLaserBehaviour::HitObjs(hits);
}

bool AmmoBigLaserBehaviour::CanBeHited(const RaycastHit& hit) {
  return hit.collider && !ammo::TaggedWith(hit.collider->gameObject(), m_name) && hit.distance <= maxDis;
}

bool AmmoBigLaserBehaviour::HitObj(const RaycastHit& hit) {
  m_hitPoints.push_back(hit.point);
  HitEvent event(transform().position(), m_weapon->realAttack(), m_holder.get(), m_weapon);
  strike(hit, event, transform().forward());
  // Goes on after every hit, as maxDis already keeps out those beyond the limit.
  return true;
}
