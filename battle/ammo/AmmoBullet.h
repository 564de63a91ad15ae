#pragma once
// Cannon shots: a bullet flies straight at its speed, sweeps the stretch ahead of it each
// battle step and ends at the first unit or shield of the other side it meets, with the
// weapon's attack and splash. The point bullet also bursts where its target stood at
// launch.
#include "battle/ammo/AmmoAble.h"

class AmmoBulletBehaviour : public AmmoAble {
 public:
  // The gate ray's length along the bullet's axis.
  static constexpr float kGateLength = 196612.0f;

  float startTime = 0.0f;
  // Distance flown per battle step.
  float step = 0.0f;
  plat::Vector3 halfex;

  // The base tick, then one step's flight (also after the bullet ended).
  void C_FixedUpdate() override;
  // Faces the holder's own target (not a re-aimed one).
  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  // While a battle runs and at most m_lifeTime has passed.
  bool CanFire() override;
  // The box swept from the bullet to 1.5 steps ahead.
  std::vector<plat::phys::RaycastHit> GetHitedObjs() override;
  // The nearest accepted hit, but only when something lies along the bullet's axis.
  plat::phys::RaycastHit GetHitedObj(const std::vector<plat::phys::RaycastHit>& hits) override;
  // Not itself, not its own side, not a shield it was fired from inside.
  bool CanBeHited(const plat::phys::RaycastHit& hit) override;
  // Strike, splash sparing the struck unit, hit effect, end; false when no unit is behind
  // the collider (the bullet flies on).
  bool HitObj(const plat::phys::RaycastHit& hit) override;
};

class AmmoPointBulletBehavour : public AmmoBulletBehaviour {
 public:
  float expDis = 0.0f;
  // Where the target stood at launch.
  plat::Vector3 idlePos;

  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  // The bullet's step, then the burst (splash sparing nothing) once within expDis.
  void C_FixedUpdate() override;
};
