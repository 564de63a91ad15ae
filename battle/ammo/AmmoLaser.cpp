/*
 * Runs a beam as a shot that strikes again and again. init resets the clocks and the line, FirePre
 * paces the strikes and CanFire tells whether the beam may go on. GetHitedObjs casts the ray and
 * sets forwardMode, which HitObj and HitNothing rely on afterwards to place the line's end or stop
 * the beam. The healing beam keeps this course but swaps in its own target choice, collider filter
 * and effect scale, and pairs a mark on the patient in init with its removal in stopFireEffect.
 */
#include "battle/ammo/AmmoLaser.h"

#include <algorithm>

#include "battle/ammo/AmmoHits.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/flagship/DriveShip.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/HitEvent.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "ui/services/ResourcesLoader.h"

using plat::phys::Physics;
using plat::phys::RaycastHit;

void AmmoLaserBehaviour::C_Awake() {
  AmmoAble::C_Awake();
  if (auto* line = gameObject().GetComponent<plat::LineRenderer>()) laser = *line;
  TrackForClearing();
  // The listener is bound to this object, so the subscription is kept as a member and released in
  // C_OnDestroy; otherwise the event could reach a destroyed beam.
  beamListener_.subscription = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_ResetTarget, this, &AmmoLaserBehaviour::ResetBeamTarget));
}

void AmmoLaserBehaviour::C_OnDestroy() { beamListener_.subscription.reset(); }

void AmmoLaserBehaviour::SetLinePoint(int index, const plat::Vector3& point) {
  plat::LineRenderer* line = laser.get();
  if (!line) return;
  // Grows the line when the index lies past its end: index 1 on a line of one point makes it two
  // points long. It is not shortened here.
  if (line->positionCount() <= index) line->setPositionCount(index + 1);
  line->SetPosition(index, point);
}

void AmmoLaserBehaviour::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind,
                              bool isAttacker, FightBehavior* holder, WeaponBehaviour* weaponBehaviour) {
  startTime = now();
  // Starts one step below zero, so the first FirePre brings the clock to 0. With steps of 0.25 and
  // a hitCD of 0.5 the calls give 0, 0.25 and 0.5, and the third one strikes.
  atkCD = -stepSeconds();
  // Each flight has the full reach, whatever a big laser's last flight was cut to.
  shootDistance = kShootDistance;
  forwardMode = false;
  if (plat::LineRenderer* line = laser.get()) {
    plat::Vector3 origin = transform().position();
    // Every point moves to the beam's origin before the line is shown, so a reused object does not
    // show the end point of its last flight.
    for (int i = 0; i < line->positionCount(); ++i) line->SetPosition(i, origin);
    line->setEnabled(true);
  }
  AmmoAble::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
}

bool AmmoLaserBehaviour::FirePre() {
  atkCD += stepSeconds();
  if (atkCD >= m_weapon->hitCD) {
    // Subtracting instead of zeroing carries the overshoot on: a clock of 0.75 against a hitCD of
    // 0.5 leaves 0.25 towards the next strike, so the average pace holds.
    atkCD -= m_weapon->hitCD;
    return true;
  }
  return false;
}

bool AmmoLaserBehaviour::BeamAlive(bool needFindable) {
  plat::GameObject* aimed = _target.get();
  if (!aimed || !aimed->activeInHierarchy() || !BattleManager::InBattle()) return false;
  // The beam is over at the very moment its age equals m_lifeTime.
  if (!(now() - startTime < m_lifeTime)) return false;
  if (needFindable) {
    FightBehavior* unit = target.get();
    if (!unit || !unit->CanBeFind()) return false;
  }
  // The debuffs are tested only while the holder exists; a beam whose holder is gone passes this
  // step.
  if (FightBehavior* holder = m_holder.get()) {
    if (holder->HasBuff<ForbidAttackBuff>() || holder->HasBuff<GravitonBeamBuff>() || holder->HasBuff<FreezingBuff>() ||
        holder->HasBuff<ConcussiveBuff>()) {
      return false;
    }
  }
  return true;
}

bool AmmoLaserBehaviour::CanFire() { return BeamAlive(true); }

void AmmoLaserBehaviour::Fire() {
  SetLinePoint(0, transform().position());
  AmmoAble::Fire();
}

std::vector<RaycastHit> AmmoLaserBehaviour::GetHitedObjs() {
  const plat::Transform& self = transform();
  plat::GameObject* aimed = _target.get();
  const DriveShip* piloted = aimed ? aimed->GetComponent<DriveShip>() : nullptr;
  // Must be set on each cast, because HitNothing reads it to choose between a full-length line and
  // the end of the beam. With no target the ray also follows the beam's own axis, but the flag
  // stays false, so a miss then ends the beam.
  forwardMode = piloted && piloted->IsFlagship();
  plat::Vector3 direction = forwardMode || !aimed ? self.forward() : aimed->transform().position() - self.position();
  ray = plat::Ray(self.position(), direction);
  return Physics::RaycastAll(ray, shootDistance, kHitMask);
}

RaycastHit AmmoLaserBehaviour::GetHitedObj(const std::vector<RaycastHit>& hits) { return NearestAccepted(hits); }

bool AmmoLaserBehaviour::CanBeHited(const RaycastHit& hit) {
  if (!hit.collider) return false;
  if (ammo::TaggedWith(hit.collider->gameObject(), m_name)) return false;
  return !ammo::ShieldAround(*hit.collider, firePos);
}

bool AmmoLaserBehaviour::HitObj(const RaycastHit& hit) {
  // A hit without a collider is how a miss arrives here.
  if (!hit.collider) {
    HitNothing();
    return false;
  }
  HitEvent event(transform().position(), m_weapon->realAttack(), m_holder.get(), m_weapon);
  ShieldBuff* shield = nullptr;
  plat::GameObject& struck = hit.collider->gameObject();
  if (ammo::OnShieldLayer(*hit.collider)) {
    // A shield collider whose unit has no shield buff deals nothing.
    if (FightBehavior* unit = ammo::UnitAbove(struck)) shield = unit->getBuff<ShieldBuff>();
    // The shield pointer is set only for a collider on the shield layer, so ChainLightning gets
    // null after a direct hit on a unit, even if that unit has a shield buff.
    if (shield) shield->OnAmmoHit(&event);
  } else if (auto* unit = struck.GetComponent<FightBehavior>()) {
    unit->OnAmmoHit(&event);
  }
  // From here on it no longer matters whether anything took damage: a collider with no unit behind
  // it still triggers the hit action, the effect and the chain, and counts as a hit.
  if (WeaponBehaviour* control = m_weaponBehaviour.get(); control && control->HitAction) control->HitAction();
  makeHitEffect(hit.point);
  ChainLightning(shield, hit.point);
  return true;
}

void AmmoLaserBehaviour::HitNothing() {
  if (forwardMode) {
    // Uses the ray stored by GetHitedObjs, so that cast has to come first.
    SetLinePoint(1, ray.GetPoint(shootDistance));
    return;
  }
  plat::log::info("----laser no hit anythin...-");
  stopFireEffect();
}

void AmmoLaserBehaviour::makeHitEffect(const plat::Vector3& point) {
  SetLinePoint(1, point);
  AmmoAble::makeHitEffect(point);
  plat::GameObject* effect = _cacheEffect.get();
  if (!effect) return;
  if (!particle) {
    if (auto* system = effect->GetComponentInChildren<plat::ParticleSystem>(true)) particle = *system;
  }
  // Strikes repeat through the beam's life; a system already playing is left alone so that it does
  // not restart at each one.
  if (plat::ParticleSystem* system = particle.get(); system && !system->isPlaying()) system->Play();
}

void AmmoLaserBehaviour::stopFireEffect() {
  if (plat::GameObject* effect = _cacheEffect.get()) {
    ResourcesLoader::ReturnBattleObjectByName(effect->name(), _cacheEffect);
  }
  if (WeaponBehaviour* control = m_weaponBehaviour.get()) control->SetLastFireTime();
  if (plat::LineRenderer* line = laser.get()) line->setEnabled(false);
  AmmoAble::stopFireEffect();
}

void AmmoLaserBehaviour::ResetBeamTarget(FightBehavior* unit) {
  // The subscription lasts from C_Awake to C_OnDestroy, so idle objects hear the event too; the
  // isActive test keeps them from running the end of a beam again.
  if (isActive() && unit && target.get() == unit) stopFireEffect();
}

// --- Healing beam -----------------------------------------------------------------------

void AmmoCureLaserBehaviour::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject,
                                  std::int32_t kind, bool isAttacker, FightBehavior* holder,
                                  WeaponBehaviour* weaponBehaviour) {
  // First: the base set-up's patient choice reads the holder's range.
  ship = holder ? std::dynamic_pointer_cast<Ship>(holder->record) : nullptr;
  AmmoLaserBehaviour::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
  // Read after the base set-up, which settles the target. The mark is tied to this fire control,
  // and stopFireEffect removes it with the same one.
  FightBehavior* patient = target.get();
  if (patient && weaponBehaviour) patient->AddSelectedCureWeapon(*weaponBehaviour);
}

bool AmmoCureLaserBehaviour::CanFire() {
  if (!BeamAlive(false)) return false;
  FightBehavior* patient = target.get();
  Fightable* record = patient ? patient->GetFightable() : nullptr;
  // The stop level is separate from the start level in GetRandomEnemy. With a start of 50% and a
  // stop of 90%, a friend at 70% is not newly chosen, yet a beam already on it goes on.
  return record && record->IsLifeLessThan(CommonSetting::Tuning().治疗舰停止治疗百分比);
}

bool AmmoCureLaserBehaviour::CanBeHited(const RaycastHit& hit) {
  FightBehavior* patient = target.get();
  // Compares the objects themselves, so other units in the ray's path, or a shield collider on a
  // child object, do not block the healing.
  return hit.collider && patient && &hit.collider->gameObject() == &patient->gameObject();
}

bool AmmoCureLaserBehaviour::HitObj(const RaycastHit& hit) {
  if (!hit.collider) {
    HitNothing();
    return false;
  }
  // The weapon's attack value serves as the amount healed. No hit action or chain follows, unlike
  // in the base strike.
  if (auto* unit = hit.collider->gameObject().GetComponent<FightBehavior>()) unit->AddHp(m_weapon->realAttack(), m_weapon);
  makeHitEffect(hit.point);
  return true;
}

plat::GameObject* AmmoCureLaserBehaviour::GetRandomEnemy(const plat::Vector3& /*center*/) {
  FightBehavior* holder = m_holder.get();
  // A holder whose record is not a Ship has no range to measure with, so it finds no patient.
  if (!holder || !ship) return nullptr;
  const float start = CommonSetting::Tuning().治疗舰开始治疗百分比;
  for (const auto& ref : Friends()) {
    FightBehavior* unit = ref.get();
    if (!unit || unit->destroying() || unit == holder) continue;
    Fightable* record = unit->GetFightable();
    if (!record || !record->IsLifeLessThan(start) || !unit->CanBeCureWeaponSelected()) continue;
    // Strictly less: a friend at exactly the range is passed over.
    if (plat::Vector3::Distance(unit->transform().position(), holder->transform().position()) < ship->range) {
      return &unit->gameObject();
    }
  }
  return nullptr;
}

void AmmoCureLaserBehaviour::makeHitEffect(const plat::Vector3& point) {
  AmmoLaserBehaviour::makeHitEffect(point);
  plat::GameObject* effect = _cacheEffect.get();
  FightBehavior* patient = target.get();
  if (!effect || !patient) return;
  // Mesh colliders (and anything else but a box) leave the effect as it is.
  if (auto* box = dynamic_cast<plat::phys::BoxCollider*>(patient->m_colider.get())) {
    plat::Vector3 size = box->size();
    float largest = std::max({size.x, size.y, size.z});
    // The longest side sets an even scale: a box of 2 by 6 by 4 with a zoom of 0.5 gives 0.5 * 6 /
    // 2 = 1.5 on every axis.
    effect->transform().setLocalScale(plat::Vector3::one * (m_weapon->zoom * largest / 2.0f));
  }
}

void AmmoCureLaserBehaviour::stopFireEffect() {
  FightBehavior* patient = target.get();
  // Takes back the mark from init before the beam's own end; left in place, it would keep other
  // healing beams from choosing this patient.
  if (WeaponBehaviour* control = m_weaponBehaviour.get(); control && patient) patient->RemoveSelectedCureWeapon(*control);
  AmmoLaserBehaviour::stopFireEffect();
}
