#pragma once
// Fire control of one weapon of an armed unit, on the battle clock: bursts of shots a
// shot cooldown apart, bursts a burst cooldown apart, and a shot handed to the launch
// hook. A component on the slot object the weapon is bound to; the battle step runs its
// fire check right after its unit's step.
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/units/HookList.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/Behaviour.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Ref.h"

class ArmerBehavior;
class BattleBuffMgr;
class FightBehavior;
class WeaponBehaviour;
enum class BattleCamp : std::int32_t;

// What a shot is launched with.
struct AmmoLaunch {
  std::shared_ptr<Weapon> weapon;
  plat::Ref<WeaponBehaviour> shooter;
  BattleCamp camp{};
  // The holder's ship kind.
  std::int32_t kind = 0;
  plat::Ref<FightBehavior> target;
  plat::Ref<ArmerBehavior> holder;
  bool isTacticsWeapon = false;
};

class WeaponBehaviour : public plat::Behaviour {
 public:
  // Creates the shot of every Shoot; the projectiles set it. None launches nothing.
  static inline std::function<void(const AmmoLaunch&)> launch;

  plat::Ref<ArmerBehavior> Holder;
  std::shared_ptr<Weapon> m_weapon;
  std::int32_t weaponType = 0;
  float m_lastFireTime = -1.0f;
  float m_timepass = 0.0f;
  std::int32_t m_shutCount = 0;
  float m_shutCD = 0.0f;
  float AttackCD = 0.0f;
  float originHitCD = 0.0f;
  float originLifeTime = 0.0f;
  // Run at every shot, in registration order.
  HookList<void()> shotListeners;
  // Run, in registration order, by the projectile when a shot ends.
  HookList<void()> ShootOver;
  // Run by a laser when it hits.
  std::function<void()> HitAction;
  bool CanFire = false;
  bool IsFireOnce = false;
  std::int32_t m_remainBullet = 0;

  // Binds the weapon to the holder: cadence copied from the row, fire off, and the
  // weapon's attack effects added to the holder with the holder as releaser.
  void initWeapon(std::shared_ptr<Weapon> weapon, ArmerBehavior& holder);
  // Nothing happens without a weapon.
  void StartFire();
  void StartFireOnce();
  void StopFire();
  // A live laser beam counts as finished: the next burst waits the laser's own cooldown.
  void SetLastFireTime();
  // The fire check of one battle step.
  void OnFire();
  // The shot notification.
  void OnShoot() { shotListeners.Invoke(); }

  // A copy belongs to the copied holder.
  void RemapReferences(const plat::CloneMap& map) override { map.Remap(Holder); }

  float RemainCD() const;
  float RemainLifetime() const;
  // The beam life minus the battle time since the last shot, read now.
  float BeamTimeLeft() const;
  BattleBuffMgr* mBuffMgr() const;

 private:
  void Shoot();
  static float now();
};
