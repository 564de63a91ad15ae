#pragma once
// Laser beams: one shot object attached to its shooter that strikes every hitCD seconds
// along a ray towards its target, for up to its life. The healing beam restores life to
// one friendly patient instead. Chain lightning and the multi-hit beams build on the beam.
#include <memory>

#include "battle/ammo/AmmoAble.h"
#include "core/tables/rows/Units.h"
#include "platform/math/Ray.h"
#include "platform/render/Renderer.h"

class ShieldBuff;

class AmmoLaserBehaviour : public AmmoAble {
 public:
  static constexpr float kShootDistance = 1000.0f;

  float shootDistance = kShootDistance;
  float startTime = 0.0f;
  plat::Ref<plat::LineRenderer> laser;
  // The hit effect's particle system, kept from the first hit effect of the object's life.
  plat::Ref<plat::ParticleSystem> particle;
  // The last ray followed the beam's own axis (against the piloted flagship).
  bool forwardMode = false;
  float atkCD = 0.0f;
  plat::Ray ray;

  // The line; registered for the battle's clearing in any case; E_ResetTarget heard.
  void C_Awake() override;
  void C_OnDestroy() override;
  // Clocks set, reach back to full, the line gathered at the beam and shown, then the base.
  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  // The hit clock: at most one strike per step, every hitCD of battle time.
  bool FirePre() override;
  void Fire() override;
  // Target present, active and findable, life not over (strictly), a battle running, and
  // the holder neither disarmed, held, frozen nor concussed.
  bool CanFire() override;
  std::vector<plat::phys::RaycastHit> GetHitedObjs() override;
  plat::phys::RaycastHit GetHitedObj(const std::vector<plat::phys::RaycastHit>& hits) override;
  bool CanBeHited(const plat::phys::RaycastHit& hit) override;
  // Strike from the beam's origin (a shield takes it on its collider), the fire control's
  // hit action, the hit effect, then ChainLightning.
  bool HitObj(const plat::phys::RaycastHit& hit) override;
  // In forward mode the line runs to full reach and the beam goes on; else it ends.
  void HitNothing() override;
  void makeHitEffect(const plat::Vector3& point) override;
  // The effect object back to its pool, the fire control's cooldown restarted, line hidden.
  void stopFireEffect() override;
  // After every strike: the shield struck (or none) and the hit point.
  virtual void ChainLightning(ShieldBuff* /*shield*/, const plat::Vector3& /*point*/) {}
  // E_ResetTarget: a live beam at that unit ends.
  void ResetBeamTarget(FightBehavior* unit);

 protected:
  // The common alive test of every beam but the big laser, the findable test optional.
  bool BeamAlive(bool needFindable);
  void SetLinePoint(int index, const plat::Vector3& point);

 private:
  Listening beamListener_;
};

class AmmoCureLaserBehaviour : public AmmoLaserBehaviour {
 public:
  // The holder's ship record, or none.
  std::shared_ptr<Ship> ship;

  // Marks the patient so that no other healing weapon picks it.
  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  // As the beam without the findable test, and only while the patient is below the stop level.
  bool CanFire() override;
  // Only the patient's own collider.
  bool CanBeHited(const plat::phys::RaycastHit& hit) override;
  bool HitObj(const plat::phys::RaycastHit& hit) override;
  // The first friend below the start level, not the holder, unmarked, within the holder's
  // range; no draw. The centre is not used.
  plat::GameObject* GetRandomEnemy(const plat::Vector3& center) override;
  // Scaled to the patient's box collider.
  void makeHitEffect(const plat::Vector3& point) override;
  void stopFireEffect() override;
};
