#pragma once
// Missiles. A triggerable shot looks for hits only for two battle steps after its trigger
// box touched something it may strike. The missile leaves with a fading random deviation,
// homes on its target (straight or lead pursuit), slows near its aim point, may pick a new
// target and strikes the first acceptable unit or shield of its armed sweep. The bomber's
// point missile aims at a random point in and around its target's box and bursts there.
#include "battle/ammo/AmmoAble.h"
#include "platform/phys/Collider.h"

class AmmoTriggerable : public AmmoAble, public plat::phys::ContactReceiver {
 public:
  // Battle steps the sweep stays armed.
  std::int32_t mEnableCheck = 0;

  // The base set-up, then the trigger box from a quarter step behind to 1.25 steps ahead
  // (and a kinematic body, so that it reports contacts).
  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  // The base end, then the trigger box goes.
  void stopFireEffect() override;
  virtual bool IsHittable(const plat::phys::Collider* /*collider*/) { return false; }
  // Arms the sweep for two steps.
  void OnTriggerEnter(plat::phys::Collider& other) override;
  // False when not armed; otherwise one armed step is used.
  bool EnableHit();

 private:
  plat::Ref<plat::phys::BoxCollider> triggerBox_;
};

class AmmoMissile : public AmmoTriggerable {
 public:
  enum class MissileType : std::int32_t { None = 0, Guided = 1, Predictive = 2 };

  float xAngle = 0.0f;
  float yAngle = 0.0f;
  std::int32_t rotateRange = 15;
  MissileType missileType = MissileType::None;
  float rotateDelay = 0.0f;
  float lockSpeed = 0.0f;
  float timer = 0.0f;
  // The aim point of the previous lead step (zero at each launch).
  plat::Vector3 targetLastPos;

  virtual plat::Vector3 IdlePos() const { return idlePos_; }
  virtual void IdlePos(const plat::Vector3& point) { idlePos_ = point; }

  // Aim point, turn rate, homing kind and the launch deviation (two draws, also when a
  // missile without target ends at once; none for a turret's).
  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  // The base tick, then the flight timer.
  void C_FixedUpdate() override;
  // While a battle runs and the timer is below the life.
  bool CanFire() override;
  bool CanBeHited(const plat::phys::RaycastHit& hit) override;
  plat::phys::RaycastHit GetHitedObj(const std::vector<plat::phys::RaycastHit>& hits) override;
  // Strike (healing missiles heal), hit effect, splash sparing the struck unit, end.
  bool HitObj(const plat::phys::RaycastHit& hit) override;
  // The step's flight, then the armed sweep over it.
  std::vector<plat::phys::RaycastHit> GetHitedObjs() override;
  // Steering, then the base strike.
  void Fire() override;
  // Not itself or its holder; its own side only when healing, never otherwise; no shield
  // of its side or around its launch point; a unit on the collider or above it.
  bool IsHittable(const plat::phys::Collider* collider) override;
  void MissleRotate();
  // The lead-pursuit aim at a target moving from lastPos to aim in one step; the aim
  // itself when there is no solution or the solution is not a finite time.
  static plat::Vector3 LeadPoint(const plat::Vector3& from, const plat::Vector3& aim, const plat::Vector3& lastPos,
                                 float speed, float stepSeconds);

 private:
  void AimWithoutTarget(FightBehavior* holder);
  plat::Vector3 idlePos_;
};

class AmmoPointMissile : public AmmoMissile {
 public:
  plat::Vector3 m_offset;
  plat::Vector3 m_idlePos;
  float expDis = 0.0f;

  plat::Vector3 IdlePos() const override { return m_idlePos; }
  void IdlePos(const plat::Vector3& point) override { m_idlePos = point + m_offset; }

  void C_Awake() override;
  // The random aim offset inside the target's grown box (four draws), then the missile's launch.
  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  // The missile's step, then the burst (splash sparing nothing) near the aim point.
  void C_FixedUpdate() override;
};
