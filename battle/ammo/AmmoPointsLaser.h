#pragma once
// Multi-hit lasers: beams that strike every unit along their line. The penetrating laser
// passes through units and shields towards its target and stops at a colonize ship; the
// big laser sweeps a sphere along the line it was fired on for its whole life, up to the
// first colonize ship. One hit effect per struck point.
#include <vector>

#include "battle/ammo/AmmoLaser.h"

class AmmoPointsLaserBehaviour : public AmmoLaserBehaviour {
 public:
  std::vector<plat::Ref<plat::GameObject>> m_cacheEffects;
  std::vector<plat::Vector3> m_hitPoints;

  // All hits in reported order, then one effect per recorded point; no effect is a miss.
  void Fire() override;
  // Records the point and goes on.
  bool HitObj(const plat::phys::RaycastHit& hit) override;
  void stopFireEffect() override;
  // Accepted hits to HitObj in order until one says stop.
  virtual void HitObjs(const std::vector<plat::phys::RaycastHit>& hits);
  // The last strike's effects back to the pool, one new one at each recorded point.
  virtual void MakeHitEffects();

 protected:
  void ReturnEffects();
};

class AmmoPenetrateLaserBehaviour : public AmmoPointsLaserBehaviour {
 public:
  // Shields take the hit and the beam goes on; a colonize ship ends the strike there.
  bool HitObj(const plat::phys::RaycastHit& hit) override;
};

class AmmoBigLaserBehaviour : public AmmoPointsLaserBehaviour {
 public:
  float hitRadius = 0.0f;
  plat::Vector3 direction;
  // Reach of the strike under way.
  float maxDis = 0.0f;

  // The fixed line, its width and its reach up to the first colonize ship on it.
  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  // Only its life ends it.
  bool CanFire() override;
  std::vector<plat::phys::RaycastHit> GetHitedObjs() override;
  void HitObjs(const std::vector<plat::phys::RaycastHit>& hits) override;
  // Not its own side, and not beyond the first colonize ship.
  bool CanBeHited(const plat::phys::RaycastHit& hit) override;
  bool HitObj(const plat::phys::RaycastHit& hit) override;
  void HitNothing() override {}
};
