/*
 * Derives an ammo row's weapon numbers, show type and buffed build time from its fields.
 */
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/NumberList.h"
#include "core/tables/rows/Units.h"

namespace {
constexpr std::int32_t kWeaponProductionBuff = 22;  // WEAPON_UP_SPEEDUP_CORPS
}

void Ammo::InitWeapons() { ParseNumberList("weaponDps", weaponDps, weaponArgs); }

Ammo::WeaponShowType Ammo::GetWeaponShowType() const {
  // The index of the first positive entry is the type: 0, 0, 3.5 gives 2.
  for (std::size_t i = 0; i < weaponArgs.size(); ++i) {
    if (weaponArgs[i] > 0.0f) return static_cast<WeaponShowType>(i);
  }
  return WeaponShowType::END;
}

std::int32_t Ammo::GetBuildTime() const { return BuffedSeconds(buildTime, kWeaponProductionBuff); }
