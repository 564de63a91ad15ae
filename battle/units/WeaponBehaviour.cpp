/*
 * Turns fire requests into timed shots. StartFire, StartFireOnce and StopFire only set flags;
 * OnFire compares the time since the last shot with the cooldown that applies and calls Shoot,
 * which restarts the clock, counts the burst down and passes the shot on. initWeapon must bind a
 * weapon first, or the start calls do nothing.
 */
#include "battle/units/WeaponBehaviour.h"

#include "battle/buffs/ControlBuffs.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "core/WiringInventory.h"

float WeaponBehaviour::now() { return BattleSceneBehaviour::clock().time(); }

void WeaponBehaviour::initWeapon(std::shared_ptr<Weapon> weapon, ArmerBehavior& holder) {
  m_weapon = std::move(weapon);
  Holder = holder;
  if (m_weapon) {
    weaponType = m_weapon->attackType;
    m_shutCount = m_weapon->shutCount;
    m_shutCD = m_weapon->shutCD;
    AttackCD = m_weapon->attackcd;
    originHitCD = m_weapon->hitCD;
    originLifeTime = m_weapon->lifeTime;
  }
  m_remainBullet = 0;
  CanFire = false;
  IsFireOnce = false;
  if (!m_weapon) return;
  for (const auto& row : m_weapon->AttackBuff) holder.AddBattleBuff(row, &holder);
}

void WeaponBehaviour::StartFire() {
  if (!m_weapon) return;
  CanFire = true;
  IsFireOnce = false;
}

void WeaponBehaviour::StartFireOnce() {
  if (!m_weapon) return;
  CanFire = true;
  IsFireOnce = true;
}

void WeaponBehaviour::StopFire() {
  CanFire = false;
  IsFireOnce = false;
  SetLastFireTime();
}

void WeaponBehaviour::SetLastFireTime() {
  if (!m_weapon || weaponType != Weapon::LASER) return;
  // Backdates the last shot by the beam life: with a life of 2 and an AttackCD of 5, 3 remain to
  // wait.
  if (m_timepass > 0.0f && m_timepass < m_weapon->lifeTime) {
    m_lastFireTime = now() - m_weapon->lifeTime;
    m_timepass = 0.0f;
  }
}

void WeaponBehaviour::OnFire() {
  ArmerBehavior* holder = Holder.get();
  // Returning here leaves m_timepass, and so RemainCD, frozen, while the cooldown itself keeps
  // running on the clock.
  if (holder && holder->HasBuff<ForbidAttackBuff>()) return;
  m_timepass = now() - m_lastFireTime;
  float wait = 0.0f;
  // Tested before CanFire, so a started burst finishes even after StopFire.
  if (m_remainBullet > 0) {
    wait = m_shutCD;
  } else if (CanFire) {
    wait = AttackCD;
  } else {
    return;
  }
  if (m_timepass >= wait) Shoot();
}

void WeaponBehaviour::Shoot() {
  m_lastFireTime = now();
  // Zero left means a new burst: with a count of 3 it goes 2, 1, 0, then AttackCD applies.
  if (--m_remainBullet < 0) m_remainBullet = m_shutCount - 1;
  OnShoot();
  if (launch) {
    AmmoLaunch shot;
    shot.weapon = m_weapon;
    shot.shooter = *this;
    if (ArmerBehavior* holder = Holder.get()) {
      shot.camp = holder->battleCamp();
      if (Ship* record = holder->ship()) shot.kind = record->kind;
      shot.target = holder->m_target;
      shot.holder = *holder;
    }
    launch(shot);
  }
  if (IsFireOnce) {
    CanFire = false;
    IsFireOnce = false;
  }
}

float WeaponBehaviour::RemainCD() const {
  float remain = AttackCD - m_timepass;
  return remain > 0.0f ? remain : 0.0f;
}

// As of the last fire check; negative once the life has passed.
float WeaponBehaviour::RemainLifetime() const { return (m_weapon ? m_weapon->lifeTime : 0.0f) - m_timepass; }

float WeaponBehaviour::BeamTimeLeft() const {
  return (m_weapon ? m_weapon->lifeTime : 0.0f) - (now() - m_lastFireTime);
}

BattleBuffMgr* WeaponBehaviour::mBuffMgr() const {
  ArmerBehavior* holder = Holder.get();
  return holder ? holder->mBuffMgr.get() : nullptr;
}

CORVANE_HOOK_SLOT("WeaponBehaviour", launch, WeaponBehaviour::launch);
