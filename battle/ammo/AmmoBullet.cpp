/*
 * Flies cannon shots in steps of fixed length. init derives the step and the sweep box; on each
 * tick the base class checks life, queries the box and strikes the nearest accepted collider, and
 * only then does the bullet move. The point variant adds a burst near a position stored at launch,
 * and relies on isActive to tell whether the bullet already ended in the same tick.
 */
#include "battle/ammo/AmmoBullet.h"

#include "battle/ammo/AmmoHits.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/HitEvent.h"
#include "platform/phys/Collider.h"
#include "battle/units/UnitQueries.h"
#include "platform/phys/Physics.h"

using plat::phys::Physics;
using plat::phys::RaycastHit;

void AmmoBulletBehaviour::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind,
                               bool isAttacker, FightBehavior* holder, WeaponBehaviour* weaponBehaviour) {
  AmmoAble::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
  // Must follow the base init, which copies speed from the weapon. At speed 30 and a battle step
  // of 0.02 s, step is 0.6 and the box is 0.3 deep to either side of its centre.
  step = speed * stepSeconds();
  halfex = plat::Vector3(0.01f, 0.01f, step * 0.5f);
  startTime = now();
  if (auto* armed = dynamic_cast<ArmerBehavior*>(holder)) {
    if (FightBehavior* aimed = armed->target()) transform().LookAt(aimed->transform().position());
  }
}

bool AmmoBulletBehaviour::CanFire() { return BattleManager::InBattle() && now() - startTime <= m_lifeTime; }

void AmmoBulletBehaviour::C_FixedUpdate() {
  AmmoAble::C_FixedUpdate();
  plat::Transform& self = transform();
  self.setPosition(self.position() + self.forward() * step);
}

std::vector<RaycastHit> AmmoBulletBehaviour::GetHitedObjs() {
  const plat::Transform& self = transform();
  // With step 0.6 the box is centred 0.3 ahead and covers 0 to 0.6; sweeping it 0.3 further
  // reaches 0.9. The stretches of successive ticks overlap, leaving no gap between them.
  plat::Vector3 centre = self.position() + self.forward() * (step * 0.5f);
  return UnitQueries::BoxCastAll(centre, halfex, self.forward(), self.rotation(), step * 0.5f, kHitMask);
}

RaycastHit AmmoBulletBehaviour::GetHitedObj(const std::vector<RaycastHit>& hits) {
  if (hits.empty()) return {};
  const plat::Transform& self = transform();
  // The ray answers only yes or no, and on the default raycast layers rather than kHitMask. A
  // collider that the box touches while the axis itself is clear is not struck on this tick.
  if (!Physics::Raycast(self.position(), self.forward(), kGateLength, plat::phys::kDefaultRaycastLayers)) return {};
  return NearestAccepted(hits);
}

bool AmmoBulletBehaviour::CanBeHited(const RaycastHit& hit) {
  if (!hit.collider) return false;
  plat::GameObject& struck = hit.collider->gameObject();
  if (&struck == &gameObject()) return false;
  if (ammo::TaggedWith(struck, m_name)) return false;
  return !ammo::ShieldAround(*hit.collider, firePos);
}

bool AmmoBulletBehaviour::HitObj(const RaycastHit& hit) {
  if (!hit.collider) return false;
  // Colliders overlapping the box at the start of the sweep report the zero point.
  plat::Vector3 at = hit.point == plat::Vector3::zero ? transform().position() : hit.point;
  FightBehavior* unit = ammo::UnitOf(*hit.collider);
  if (!unit) return false;
  HitEvent event(at, m_weapon->realAttack(), m_holder.get(), m_weapon);
  plat::Vector3 direction = transform().forward();
  ammo::DeliverThroughShield(*unit, event, &direction);
  // Splash is centred on the shot's own transform, so it has to come before stopFireEffect gives
  // the object back.
  OnHitRadius(&unit->gameObject());
  makeHitEffect(at);
  stopFireEffect();
  return true;
}

void AmmoPointBulletBehavour::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject,
                                   std::int32_t kind, bool isAttacker, FightBehavior* holder,
                                   WeaponBehaviour* weaponBehaviour) {
  AmmoBulletBehaviour::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
  expDis = speed * stepSeconds();
  // Uses the target passed in, not _target, so a random re-aim in the base init does not move the
  // burst point.
  idlePos = targetObject ? targetObject->transform().position() : plat::Vector3::zero;
  _target = nullptr;
}

void AmmoPointBulletBehavour::C_FixedUpdate() {
  AmmoBulletBehaviour::C_FixedUpdate();
  // A bullet that struck or expired in the base tick is already back in the pool and must not
  // burst as well. The window equals one step, so a bullet flying through the point cannot jump
  // over it: at step 0.6 the window spans 1.2 along the path.
  if (!isActive() || !(plat::Vector3::Distance(transform().position(), idlePos) < expDis)) return;
  OnHitRadius(nullptr);
  makeHitEffect(idlePos);
  stopFireEffect();
}
