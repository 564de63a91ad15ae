/*
 * Runs a shot from launch to its return to the pool. Create takes an object from the pool, gives
 * it a behaviour if it has none and calls init; C_FixedUpdate then goes through CanFire, FirePre
 * and Fire until stopFireEffect hands the object back. Objects are reused, so state set during one
 * flight reaches the next unless init resets it. The side travels as the object name "0" or "1",
 * which Create must set before init copies it.
 */
#include "battle/ammo/AmmoAble.h"

#include <fmt/format.h>

#include "battle/ammo/AddBehaviour.h"
#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/HitEvent.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/RandomNew.h"
#include "platform/log/Log.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// The path of the shot being created, for the clearing list of its first Awake.
std::string& creatingPath() {
  static std::string path;
  return path;
}

void setLayerRecursive(plat::GameObject& object, int layer) {
  object.setLayer(layer);
  for (std::size_t i = 0; i < object.childCount(); ++i) setLayerRecursive(*object.GetChild(i), layer);
}

}  // namespace

AmmoAble* AmmoAble::Create(const std::shared_ptr<Weapon>& src, plat::GameObject& shooter, BattleCamp camp,
                           std::int32_t kind, plat::GameObject* targetObject, FightBehavior* holder,
                           bool isTacticsWeapon) {
  if (!src) return nullptr;
  // The flag is written into the shared Weapon itself, so whoever holds the same pointer sees the
  // value of the latest launch.
  src->isTacticsWeapon = isTacticsWeapon;
  plat::Transform& from = shooter.transform();
  plat::Ref<plat::GameObject> sound = SoundKit::playSound(from.position(), src->fireSound);
  if (!src->fireEffect.empty()) {
    plat::Ref<plat::GameObject> effect =
        BattleEffectManager::InitEffect(src->fireEffect, from.position(), from.rotation(), nullptr);
    if (!effect) {
      plat::log::error(fmt::format("weaponsid:{0} fire effect path err:{1}", src->sid, src->fireEffect));
    } else {
      effect->setTag("EFFECT");
    }
  }
  bool laser = src->attackType == Weapon::LASER;
  if (isTacticsWeapon && laser) {
    plat::Ref<plat::GameObject> mount = ResourcesLoader::rentObject("missile_03", from.position(), from.rotation());
    if (mount) {
      mount->SetParent(&shooter);
      mount->transform().setLocalScale(plat::Vector3::one);
      mount->transform().setLocalPosition(plat::Vector3::zero);
    }
    from.setPosition(from.position() + from.forward() * 0.5f);
  }
  plat::Ref<plat::GameObject> object = ResourcesLoader::RentBattleObj(src->ammoType, from.position(), from.rotation(), nullptr);
  if (!object) return nullptr;
  if (laser) {
    // A beam hangs on the shooter so that it follows the shooter's movement, and its sound follows
    // the beam; other shots fly free unless they are tactical.
    object->SetParent(&shooter);
    if (sound) sound->SetParent(object.get());
  }
  bool friendlyFire = holder && holder->HasBuff<FriendlyFire>();
  // Friendly fire flips the digit: an attacker's shot is normally "0" but becomes "1" with the
  // buff, and a defender's goes from "1" to "0". Since init receives its side from this name,
  // Enemies and Friends swap along with it.
  object->setName(FightBehavior::IsAttacker(camp) != friendlyFire ? "0" : "1");
  if (isTacticsWeapon) {
    object->SetParent(&shooter);
    object->transform().setLocalPosition(plat::Vector3::zero);
  }
  AmmoAble* shot = object->GetComponent<AmmoAble>();
  if (!shot) {
    // By now the object is already named "0" or "1", so its name can't serve as the template path
    // when the new component's Awake registers it. The path is therefore lent through this static
    // and cleared straight afterwards.
    creatingPath() = src->ammoType;
    shot = AddBehaviour(*src, *object);
    creatingPath().clear();
  }
  if (!shot) {
    // Nothing flies: the copy goes back rather than sitting at the shooter for good.
    ResourcesLoader::ReturnBattleObjectByName(src->ammoType, object);
    return nullptr;
  }
  shot->IsTacticsWeapon = isTacticsWeapon;
  // IsTacticsWeapon is already set when init runs, isCure only afterwards, so an init override can
  // rely on the first but not on the second.
  shot->init(src, targetObject, kind, object->name() == "0", holder, shooter.GetComponent<WeaponBehaviour>());
  shot->isCure = src->cure == 1;
  // A pooled shot whose tick-list entry went with an earlier battle's clearing would
  // otherwise never be ticked again.
  if (BattleManager::InBattle() && !BattleSceneBehaviour::InFightInfo(*shot)) {
    BattleSceneBehaviour::AddFightInfo(*shot, *shot);
  }
  return shot;
}

// A launch whose shooter no longer resolves is dropped silently, whereas one without a target
// still fires, with null passed on to Create.
void AmmoAble::Launch(const AmmoLaunch& shot) {
  WeaponBehaviour* shooter = shot.shooter.get();
  if (!shooter) return;
  FightBehavior* aimed = shot.target.get();
  Create(shot.weapon, shooter->gameObject(), shot.camp, shot.kind, aimed ? &aimed->gameObject() : nullptr,
         shot.holder.get(), shot.isTacticsWeapon);
}

void AmmoAble::InstallLaunch() { WeaponBehaviour::launch = &AmmoAble::Launch; }

float AmmoAble::stepSeconds() { return BattleSceneBehaviour::clock().stepSeconds(); }

float AmmoAble::now() { return BattleSceneBehaviour::clock().time(); }

void AmmoAble::Awake() {
  C_Awake();
  // The subscription lasts from Awake to OnDestroy, not for one flight, so a shot resting in the
  // pool still receives the event.
  resetListener_.subscription = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_ResetTargetForAmmo, this, &AmmoAble::ResetTarget));
}

void AmmoAble::TrackForClearing() {
  BattleEffectManager::AddEffect(creatingPath().empty() ? gameObject().name() : creatingPath(), gameObject());
}

void AmmoAble::C_Awake() {
  if (BattleManager::InBattle()) TrackForClearing();
  particles.clear();
  for (auto* system : gameObject().GetComponentsInChildren<plat::ParticleSystem>(true)) particles.emplace_back(*system);
  if (auto* line = gameObject().GetComponentInChildren<plat::TrailRenderer>(true)) trail = *line;
}

void AmmoAble::Start() { C_Start(); }

void AmmoAble::C_Start() {
  if (BattleManager::InBattle()) BattleSceneBehaviour::AddFightInfo(*this, *this);
}

void AmmoAble::OnDestroy() {
  BattleSceneBehaviour::RemoveFightInfo(*this);
  ResourcesLoader::ClearBattleSrc(m_ammoType);
  resetListener_.subscription.reset();
  C_OnDestroy();
}

void AmmoAble::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind,
                    bool isAttacker, FightBehavior* holder, WeaponBehaviour* weaponBehaviour) {
  setLayerRecursive(gameObject(), kShotLayer);
  isActive_ = true;
  // Each flight starts from a new object's state.
  m_centerPos = plat::Vector3::zero;
  _target = targetObject ? plat::Ref<plat::GameObject>(*targetObject) : plat::Ref<plat::GameObject>();
  m_weapon = weapon;
  m_lifeTime = weapon->lifeTime;
  m_ammoType = weapon->ammoType;
  speed = weapon->speed;
  _ShipKind = kind;
  m_holder = holder ? plat::Ref<FightBehavior>(*holder) : plat::Ref<FightBehavior>();
  m_weaponBehaviour = weaponBehaviour ? plat::Ref<WeaponBehaviour>(*weaponBehaviour) : plat::Ref<WeaponBehaviour>();
  mIsAttacker = isAttacker;
  // The re-aim needs m_weapon and mIsAttacker from above, because GetRandomEnemy reads the radius
  // from one and picks the enemy list by the other. If nobody is in range, the given target stays.
  if (weapon->isRandom && targetObject) {
    if (plat::GameObject* other = GetRandomEnemy(targetObject->transform().position())) _target = *other;
  }
  // Taken once at launch and not updated in flight; bullets later use it to ignore a shield they
  // were fired from inside.
  firePos = transform().position();
  m_name = gameObject().name();
  if (plat::GameObject* aimed = _target.get()) {
    // Asked only to learn whether a unit still drives it: a unit being destroyed in this
    // frame (a station shot down as the salvo leaves) is no target.
    FightBehavior* unit = aimed->GetComponentIfAny<FightBehavior>();
    target = unit ? plat::Ref<FightBehavior>(*unit) : plat::Ref<FightBehavior>();
  }
  ShowParticles(true);
}

// Life is tested before any query, so an expired shot strikes nothing on its last tick. FirePre
// returning false only skips this tick; the shot lives on.
void AmmoAble::C_FixedUpdate() {
  if (!isActive_) return;
  if (!CanFire()) {
    stopFireEffect();
    return;
  }
  if (FirePre()) Fire();
}

void AmmoAble::Fire() {
  // One call gathers candidates and a second chooses among them; a hit without a collider means
  // nothing was chosen. The base versions of both return empty results, so a class overriding
  // neither ends in HitNothing.
  std::vector<plat::phys::RaycastHit> hits = GetHitedObjs();
  plat::phys::RaycastHit hit = GetHitedObj(hits);
  if (hit.collider) {
    HitObj(hit);
  } else {
    HitNothing();
  }
}

plat::phys::RaycastHit AmmoAble::NearestAccepted(const std::vector<plat::phys::RaycastHit>& hits) {
  plat::phys::RaycastHit chosen;
  bool found = false;
  for (const auto& hit : hits) {
    if (!CanBeHited(hit)) continue;
    // The found flag spares the first accepted hit a comparison with the unset one. With accepted
    // distances 5, 3 and 3 the second hit wins, as the third is not strictly nearer.
    if (!found || hit.distance < chosen.distance) {
      chosen = hit;
      found = true;
    }
  }
  return found ? chosen : plat::phys::RaycastHit{};
}

void AmmoAble::makeHitEffect(const plat::Vector3& point) {
  if (!m_weapon) return;
  // Beams stay active so they can strike again on later ticks. Other shots go inactive here, which
  // makes C_FixedUpdate return at once.
  if (m_weapon->attackType != Weapon::LASER) isActive_ = false;
  // Repeated strikes of one flight move the same effect object instead of starting another;
  // stopFireEffect drops the reference so that the next flight gets its own.
  if (!_cacheEffect) {
    _cacheEffect = BattleEffectManager::InitEffect(m_weapon->hitEffect, point, plat::Quaternion::identity, nullptr);
  }
  if (plat::GameObject* effect = _cacheEffect.get()) {
    if (m_weapon->zoom > 0.0f) effect->transform().setLocalScale(plat::Vector3::one * m_weapon->zoom);
    effect->transform().setPosition(point);
  } else {
    plat::log::error("path:" + m_weapon->hitEffect + " is null ");
    plat::log::error(fmt::format("weapon{0} hiteffect is null", m_weapon->sid));
  }
  if (!m_weapon->hitSound.empty()) SoundKit::playSound(transform().position(), m_weapon->hitSound);
}

// ShootOver fires while the shot still counts as active. The return to the pool comes last because
// the object may be handed out again afterwards, and it uses m_ammoType, the same path the object
// was rented under.
void AmmoAble::stopFireEffect() {
  _cacheEffect = nullptr;
  if (WeaponBehaviour* control = m_weaponBehaviour.get()) control->ShootOver.Invoke();
  ShowParticles(false);
  isActive_ = false;
  ResourcesLoader::ReturnBattleObjectByName(m_ammoType, gameObject());
}

void AmmoAble::ShowParticles(bool show) {
  for (auto& ref : particles) {
    plat::ParticleSystem* system = ref.get();
    if (!system) continue;
    if (show) {
      system->Play(false);
    } else {
      system->Stop(false);
    }
  }
  if (plat::TrailRenderer* line = trail.get()) {
    // Clearing the trail when it is hidden keeps the next flight from showing a streak left over
    // from this one.
    if (!show) line->Clear();
    line->setEnabled(show);
  }
}

std::vector<plat::Ref<FightBehavior>> AmmoAble::Enemies() const {
  return mIsAttacker ? BattleSceneBehaviour::Defenders : BattleSceneBehaviour::Attackers;
}

std::vector<plat::Ref<FightBehavior>> AmmoAble::Friends() const {
  return mIsAttacker ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
}

plat::GameObject* AmmoAble::GetRandomEnemy(const plat::Vector3& center) {
  // The centre is recorded even when no enemy is found. Without a weapon the radius is 0, and the
  // strict comparison below then accepts nobody.
  m_centerPos = center;
  float radius = m_weapon ? m_weapon->randomRadius : 0.0f;
  std::vector<FightBehavior*> found;
  for (const auto& ref : Enemies()) {
    FightBehavior* unit = ref.get();
    if (!unit || unit->destroying() || !unit->CanBeFind()) continue;
    if (plat::Vector3::Distance(unit->transform().position(), center) < radius) found.push_back(unit);
  }
  if (found.empty()) return nullptr;
  std::int32_t index = RandomNew::Range(0, std::int32_t(found.size()));
  return &found[std::size_t(index)]->gameObject();
}

// Only the object reference _target is dropped; the unit reference target, set in init, is left as
// it was.
void AmmoAble::ResetTarget(FightBehavior* unit) {
  if (!unit || _target.get() != &unit->gameObject()) return;
  if (unit->HasBuff<BlueMapHidingBuff>() || unit->HasBuff<BlueMapTimeBackBuff>()) _target = nullptr;
}

void AmmoAble::OnHitRadius(plat::GameObject* filterObj) {
  // Leaving on a radius of zero or less also protects the division by radius further down.
  if (isCure || !m_weapon || m_weapon->hitRadius <= 0.0f) return;
  const float radius = m_weapon->hitRadius;
  const plat::Vector3 centre = transform().position();
  for (const auto& ref : Enemies()) {
    FightBehavior* unit = ref.get();
    if (!unit || unit->destroying() || !unit->gameObject().activeInHierarchy()) continue;
    if (&unit->gameObject() == filterObj) continue;
    float d = plat::Vector3::Distance(centre, unit->transform().position());
    // Written as a negated test so that a distance that is not a number is skipped too.
    if (!(d < radius)) continue;
    // With realAttack 100, hitDecay 0.5 and radius 4, a unit at distance 1 takes 100 x (0.5 x 3 /
    // 4) = 37.5, and one at the centre would take 50.
    float damage = m_weapon->realAttack() * ((m_weapon->hitDecay * (radius - d)) / radius);
    HitEvent hit(centre, damage, m_holder.get(), m_weapon);
    // A frontal defence shield never soaks splash; the other shields do.
    ShieldBuff* shield = unit->getBuff<ShieldBuff>();
    if (shield && !dynamic_cast<DefendBuff*>(shield)) {
      shield->OnAmmoHit(&hit);
    } else {
      unit->OnAmmoHit(&hit);
    }
  }
}
