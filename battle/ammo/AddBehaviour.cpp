/*
 * Maps a weapon row to one shot component: cannon and missile rows choose between two classes by
 * isRandomArea, while laser rows go by penetrate through addLaser. The component is added to the
 * object passed in, and the caller gets a pointer to it, or null when no class fits.
 */
#include "battle/ammo/AddBehaviour.h"

#include "battle/ammo/AmmoBullet.h"
#include "battle/ammo/AmmoChainLightning.h"
#include "battle/ammo/AmmoLaser.h"
#include "battle/ammo/AmmoMissile.h"
#include "battle/ammo/AmmoPointsLaser.h"
#include "platform/log/Log.h"

namespace {

AmmoAble* addLaser(std::int32_t penetrate, plat::GameObject& object) {
  switch (penetrate) {
    case 0:
      return &object.AddComponent<AmmoLaserBehaviour>();
    case 1:
      return &object.AddComponent<AmmoBigLaserBehaviour>();
    case 2:
      return &object.AddComponent<AmmoPenetrateLaserBehaviour>();
    case 3:
      return &object.AddComponent<AmmoChainLightningBehaviour>();
    case 4:
      return &object.AddComponent<AmmoCureLaserBehaviour>();
    default:
      return nullptr;
  }
}

}  // namespace

AmmoAble* AddBehaviour(const Weapon& weapon, plat::GameObject& object) {
  switch (weapon.attackType) {
    case Weapon::CANNON:
      if (weapon.isRandomArea) return &object.AddComponent<AmmoPointBulletBehavour>();
      return &object.AddComponent<AmmoBulletBehaviour>();
    case Weapon::LASER:
      // isRandomArea plays no part for lasers; penetrate alone picks the class.
      return addLaser(weapon.penetrate, object);
    case Weapon::MISSILE:
      if (weapon.isRandomArea) return &object.AddComponent<AmmoPointMissile>();
      return &object.AddComponent<AmmoMissile>();
    case Weapon::BlueMap:
      return nullptr;
    default:
      plat::log::error("unkown m_weapon.attackType");
      return nullptr;
  }
}
