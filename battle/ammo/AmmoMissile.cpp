/*
 * Carries a missile from launch through steering and sweep to its strike or burst. Each init
 * resets the flight state, then sets an aim point, a turn rate and a launch deviation that
 * steering later fades out. Fire refreshes the aim and turns the missile before it hands over to
 * the base strike; GetHitedObjs moves it and sweeps for hits only while a trigger contact has
 * armed it. IsHittable filters both the contact and the sweep, so the two agree on what may be
 * struck. The point missile shifts every aim point by an offset and bursts by distance as well.
 */
#include "battle/ammo/AmmoMissile.h"

#include <cmath>

#include "battle/ammo/AmmoHits.h"
#include "battle/flagship/DriveShip.h"
#include "battle/session/BattleManager.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/HitEvent.h"
#include "core/tables/rows/Units.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "battle/units/UnitQueries.h"
#include "platform/phys/Physics.h"
#include "platform/phys/Rigidbody.h"
#include "platform/sim/BattleRandom.h"

namespace Mathf = plat::Mathf;
using plat::phys::RaycastHit;

namespace {

constexpr float kCloseRange = 0.5f;
// Turn rates are per second and become a share of the remaining turn: with a 0.02 s step, 24
// closes 48% of it per step and the default 11 closes 22%.
constexpr float kCloseLockSpeed = 24.0f;
constexpr float kDefaultLockSpeed = 11.0f;
constexpr float kTurretHomingDelay = 0.1f;
// The tangent of 7.5 degrees: the flagship's scatter cone.
constexpr float kScatterTangent = 0.1316525f;

bool finite(const plat::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// --- Trigger-armed shots ------------------------------------------------------------------

void AmmoTriggerable::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind,
                           bool isAttacker, FightBehavior* holder, WeaponBehaviour* weaponBehaviour) {
  AmmoAble::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
  mEnableCheck = 0;
  float s = speed * stepSeconds();
  // The body stays on the object after a flight, so a relaunch finds it here; the box is destroyed
  // at each stop and has to be added anew.
  if (!gameObject().GetComponent<plat::phys::Rigidbody>()) {
    auto& body = gameObject().AddComponent<plat::phys::Rigidbody>();
    body.setIsKinematic(true);
    body.setUseGravity(false);
  }
  auto& box = gameObject().AddComponent<plat::phys::BoxCollider>();
  box.setIsTrigger(true);
  // The box grows with the distance flown per step. At speed 100 and a 0.02 s step, s is 2, so the
  // box is 3 long and spans -0.5 to 2.5 along the flight.
  box.setSize(plat::Vector3(0.01f, 0.01f, 1.5f * s));
  box.setCenter(plat::Vector3(0.0f, 0.0f, 0.5f * s));
  triggerBox_ = box;
}

void AmmoTriggerable::stopFireEffect() {
  AmmoAble::stopFireEffect();
  if (plat::phys::BoxCollider* box = triggerBox_.get()) plat::DestroyImmediate(*box);
  triggerBox_ = nullptr;
}

void AmmoTriggerable::OnTriggerEnter(plat::phys::Collider& other) {
  // A new contact sets the count back to 2 instead of adding to it, so several touches in one step
  // still arm no more than two sweeps.
  if (isActive() && IsHittable(&other)) mEnableCheck = 2;
}

bool AmmoTriggerable::EnableHit() {
  // Asking uses up a step, so call this once per sweep and not as a plain query.
  if (mEnableCheck == 0) return false;
  --mEnableCheck;
  return true;
}

// --- Missile ------------------------------------------------------------------------------

void AmmoMissile::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind,
                       bool isAttacker, FightBehavior* holder, WeaponBehaviour* weaponBehaviour) {
  timer = 0.0f;
  // A new flight estimates its target's motion from nothing, as a new object does.
  targetLastPos = plat::Vector3::zero;
  idlePos_ = plat::Vector3::zero;
  AmmoTriggerable::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
  // Fire may have raised lockSpeed during an earlier flight, so it is set again at each launch. A
  // weapon value of 0 means the default.
  lockSpeed = weapon->lockSpeed != 0.0f ? weapon->lockSpeed : kDefaultLockSpeed;
  missileType = weapon->isTrack ? MissileType::Guided : MissileType::Predictive;
  bool endNow = false;
  if (plat::GameObject* aimed = _target.get()) {
    // IdlePos is virtual: for a point missile this call also adds the offset, which must therefore
    // be ready before this init runs.
    IdlePos(aimed->transform().position());
  } else if (_ShipKind == Ship::KIND_FLAG) {
    AimWithoutTarget(holder);
  } else {
    // Without a target only a flagship's missile flies on. The end is put off to the last line, so
    // the random draws below still happen and the shared sequence advances equally.
    endNow = true;
  }
  if (_ShipKind == Ship::KIND_TURRET) {
    rotateDelay = kTurretHomingDelay;
    xAngle = 0.0f;
    yAngle = 0.0f;
  } else {
    rotateDelay = 0.0f;
    // The x deviation is drawn on the negative side only, while y may go either way.
    xAngle = float(RandomNew::Range(-rotateRange, 0));
    yAngle = float(RandomNew::Range(-rotateRange, rotateRange));
  }
  if (endNow) stopFireEffect();
}

void AmmoMissile::AimWithoutTarget(FightBehavior* holder) {
  float reach = m_lifeTime * speed;
  if (!holder) {
    IdlePos(transform().forward() * reach);
    return;
  }
  const plat::Transform& from = holder->transform();
  IdlePos(from.forward() * reach);
  const DriveShip* piloted = holder->gameObject().GetComponent<DriveShip>();
  if (!piloted) return;
  plat::Ray sight = piloted->GetSightRay();
  plat::Vector3 p = sight.GetPoint(reach);
  if (!m_weapon->isRandom) {
    IdlePos(p);
    return;
  }
  plat::Vector3 axis = (sight.origin - p).normalized();
  // Takes whichever of right and up is less parallel to the axis, since a cross product with a
  // parallel vector would be zero and give no side direction. For an axis along up the choice is
  // right.
  plat::Vector3 reference = std::fabs(plat::Vector3::Dot(axis, plat::Vector3::right)) <
                                    std::fabs(plat::Vector3::Dot(axis, plat::Vector3::up))
                                ? plat::Vector3::right
                                : plat::Vector3::up;
  plat::Vector3 side = plat::Vector3::Cross(axis, reference).normalized();
  // Largest sideways miss at the end of the reach: a reach of 100 gives about 13.2. The length is
  // drawn before the angle, and swapping the draws would change the scatter a given seed produces.
  float m = reach * kScatterTangent;
  plat::Random& engine = plat::sim::EngineRandom();
  float length = engine.Range(-m, m);
  float angle = engine.Range(0.0f, 360.0f);
  IdlePos(p + plat::Quaternion::AngleAxis(angle, axis) * (side * length));
  // Only a scattered missile is turned onto its aim; the others leave along the launcher.
  transform().setRotation(plat::Quaternion::LookRotation(IdlePos() - from.position()));
}

bool AmmoMissile::CanFire() { return BattleManager::InBattle() && timer < m_lifeTime; }

void AmmoMissile::C_FixedUpdate() {
  AmmoAble::C_FixedUpdate();
  // Raised after the base tick, so the first tick of a flight still reads 0.
  timer += stepSeconds();
}

void AmmoMissile::Fire() {
  // This choice searches around m_centerPos and is open only early in the flight. The flagship's
  // choice below has no time limit and searches around the missile itself.
  if (!_target && m_weapon->isReSelect && timer <= CommonSetting::Tuning().无畏延时目标) {
    if (plat::GameObject* other = GetRandomEnemy(m_centerPos)) _target = *other;
  }
  if (!_target && _ShipKind == Ship::KIND_FLAG) {
    if (plat::GameObject* other = GetRandomEnemy(transform().position())) _target = *other;
  }
  plat::GameObject* aimed = _target.get();
  // With the target gone or inactive the last aim point stays and no turn is made here, so the
  // missile keeps its heading.
  if (aimed && aimed->activeInHierarchy()) {
    IdlePos(aimed->transform().position());
    // The aim point is followed during the delay too; only the turning waits.
    if (timer >= rotateDelay) {
      if (plat::Vector3::Distance(transform().position(), aimed->transform().position()) < kCloseRange) {
        // Stays in force for the rest of the flight, even if the missile moves away again.
        lockSpeed = kCloseLockSpeed;
      }
      MissleRotate();
    }
  }
  AmmoAble::Fire();
}

plat::Vector3 AmmoMissile::LeadPoint(const plat::Vector3& from, const plat::Vector3& aim, const plat::Vector3& lastPos,
                                     float speed, float stepSeconds) {
  // Solves |d + v*t| = speed*t for the meeting time t. With d = (0,0,8), v = (3,0,0) and speed 5:
  // a = 9, b = 0, c = 64, the discriminant is 4096 and t = 128 / 64 = 2. The lead is (6,0,8),
  // which is 10 away, just what the missile flies in 2 seconds.
  plat::Vector3 v = (aim - lastPos) / stepSeconds;
  plat::Vector3 d = aim - from;
  float a = plat::Vector3::Dot(v, v);
  float b = 2.0f * plat::Vector3::Dot(v, d);
  float c = plat::Vector3::Dot(d, d);
  float discriminant = b * b - 4.0f * (a - speed * speed) * c;
  // The negated test also sends a NaN back to the plain aim.
  if (!(discriminant > 0.0f)) return aim;
  float t = 2.0f * c / (std::sqrt(discriminant) - b);
  // A zero denominator gives no time to lead by: fly at the aim itself.
  if (!std::isfinite(t) || !(t > 0.0f)) return aim;
  plat::Vector3 lead = aim + v * t;
  return finite(lead) ? lead : aim;
}

void AmmoMissile::MissleRotate() {
  plat::Transform& self = transform();
  float turn = Mathf::Clamp01(stepSeconds() * lockSpeed);
  plat::Vector3 aim;
  switch (missileType) {
    case MissileType::Guided:
      aim = IdlePos();
      break;
    case MissileType::Predictive:
      aim = LeadPoint(self.position(), IdlePos(), targetLastPos, speed, stepSeconds());
      // Stored after LeadPoint has used the old value; stored earlier, the target would seem to
      // stand still.
      targetLastPos = IdlePos();
      break;
    case MissileType::None:
      break;
  }
  if (missileType != MissileType::None) {
    plat::Vector3 look = aim - self.position();
    // A missile exactly on its aim has no direction to look in and keeps its rotation.
    if (look != plat::Vector3::zero) {
      self.setRotation(plat::Quaternion::Lerp(self.rotation(), plat::Quaternion::LookRotation(look), turn));
    }
  }
  if (xAngle != 0.0f || yAngle != 0.0f) {
    float fade = Mathf::Clamp01(lockSpeed * stepSeconds());
    // The deviation is turned in after the homing and shrinks by the same share. At 22% a step,
    // -15 becomes -11.7, then about -9.1, and drops below 1 on the eleventh step. The cut to 0 is
    // needed because the fade alone only approaches it.
    xAngle = Mathf::Lerp(xAngle, 0.0f, fade);
    yAngle = Mathf::Lerp(yAngle, 0.0f, fade);
    self.Rotate(plat::Vector3(xAngle, yAngle, 0.0f));
    if (std::fabs(xAngle) < 1.0f) xAngle = 0.0f;
    if (std::fabs(yAngle) < 1.0f) yAngle = 0.0f;
  }
}

std::vector<RaycastHit> AmmoMissile::GetHitedObjs() {
  plat::Transform& self = transform();
  // rotateRange serves here as a distance as well: with 15, the missile has full speed from 15
  // away, 2/3 at 10, and half speed from 7.5 inward.
  float k = Mathf::Clamp(plat::Vector3::Distance(self.position(), IdlePos()) / float(rotateRange), 0.5f, 1.0f);
  float m = stepSeconds() * speed * k;
  self.setPosition(self.position() + self.forward() * m);
  // The move is already made, so an unarmed missile flies on and merely skips the cast.
  if (!EnableHit()) return {};
  return UnitQueries::BoxCastAll(self.position(), plat::Vector3(0.01f, 0.01f, m / 2.0f), self.forward(),
                                 self.rotation(), m / 2.0f, kHitMask);
}

RaycastHit AmmoMissile::GetHitedObj(const std::vector<RaycastHit>& hits) { return NearestAccepted(hits); }

bool AmmoMissile::CanBeHited(const RaycastHit& hit) { return IsHittable(hit.collider); }

bool AmmoMissile::IsHittable(const plat::phys::Collider* collider) {
  if (!collider) return false;
  plat::GameObject& struck = collider->gameObject();
  if (&struck == &gameObject()) return false;
  if (FightBehavior* holder = m_holder.get(); holder && &holder->gameObject() == &struck) return false;
  // A healing shot accepts only objects tagged m_name, any other shot only those without that tag.
  if (isCure != struck.CompareTag(m_name)) return false;
  if (ammo::OnShieldLayer(*collider)) {
    // The bounds test lets a shot fired from inside a shield leave it without striking it.
    if (ammo::RootOf(struck).CompareTag(m_name) || collider->bounds().Contains(firePos)) return false;
  }
  return ammo::UnitAbove(struck) != nullptr;
}

bool AmmoMissile::HitObj(const RaycastHit& hit) {
  if (!hit.collider || !m_weapon) return false;
  // Damage and effect are placed at the missile's position after this step's move, not at the
  // contact point.
  plat::Vector3 at = transform().position();
  HitEvent event(at, m_weapon->realAttack(), m_holder.get(), m_weapon);
  makeHitEffect(at);
  FightBehavior* unit = ammo::UnitOf(*hit.collider);
  if (unit) {
    if (isCure) {
      // Healing goes straight to the unit and does not pass through its shield.
      unit->AddHp(event.m_damageData, m_weapon);
    } else {
      plat::Vector3 direction = transform().forward();
      ammo::DeliverThroughShield(*unit, event, &direction);
    }
  }
  OnHitRadius(unit ? &unit->gameObject() : nullptr);
  stopFireEffect();
  return true;
}

// --- Bomber missile -----------------------------------------------------------------------

void AmmoPointMissile::C_Awake() {
  AmmoMissile::C_Awake();
  expDis = CommonSetting::Tuning().轰炸机导弹距离目标点爆炸距离;
}

void AmmoPointMissile::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind,
                            bool isAttacker, FightBehavior* holder, WeaponBehaviour* weaponBehaviour) {
  // The offset must be settled before the base init, which sets the first aim point through
  // IdlePos. It stays zero for a tactics weapon or a launch without target.
  m_offset = plat::Vector3::zero;
  m_idlePos = plat::Vector3::zero;
  if (!IsTacticsWeapon && targetObject) {
    plat::Vector3 position = targetObject->transform().position();
    plat::Bounds box{position, plat::Vector3::zero};
    FightBehavior* unit = targetObject->GetComponent<FightBehavior>();
    plat::phys::Collider* collider = unit && unit->m_colider ? unit->m_colider.get()
                                                             : targetObject->GetComponent<plat::phys::Collider>();
    if (collider) box = collider->bounds();
    const CommonSetting& tuning = CommonSetting::Tuning();
    bool colonize = unit && unit->m_FightBehaviorType == FightBehaviorType::colonizeShip;
    float range = colonize ? tuning.轰炸机轰炸范围_殖民舰 : tuning.轰炸机轰炸范围;
    // The margin is itself random, so points near the box come up more often than those at full
    // range.
    float r = RandomNew::Range(0.0f, range);
    plat::Vector3 size = box.size();
    float x = RandomNew::Range(-r, size.x + r);
    float y = RandomNew::Range(-r, size.y + r);
    float z = RandomNew::Range(-r, size.z + r);
    // Turns a point counted from the box corner into an offset from the target's position. For a
    // target at x = 10 with a box from 8 to 12 and r = 2, x lies in -2 to 6 and the offset in -4
    // to 4.
    m_offset = plat::Vector3(x, y, z) + (box.min() - position);
  }
  AmmoMissile::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
  // The base init has already stored the aim point, so dropping the target leaves a fixed place to
  // fly to.
  if (IsTacticsWeapon) _target = nullptr;
}

void AmmoPointMissile::C_FixedUpdate() {
  AmmoMissile::C_FixedUpdate();
  // The base step may have struck something and ended the missile; going on would burst it a
  // second time.
  if (!isActive()) return;
  plat::GameObject* aimed = _target.get();
  // Fire steers only towards a live target, so the flight to a stored point is steered here.
  if (!aimed) MissleRotate();
  // m_idlePos already contains the offset, so it is added only to the live position.
  plat::Vector3 aim = aimed ? aimed->transform().position() + m_offset : m_idlePos;
  if (!(plat::Vector3::Distance(transform().position(), aim) < expDis)) return;
  OnHitRadius(nullptr);
  makeHitEffect(aim);
  stopFireEffect();
}
