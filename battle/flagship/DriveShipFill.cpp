/*
 * Reduces each bar and ring to one guarded division in Share. Nothing clamps the result, so a part
 * above its whole gives a fill above 1.
 */
#include "battle/flagship/DriveShipFill.h"

#include "battle/units/ArmerBehavior.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/tables/rows/Units.h"

namespace drive_ship_fill {

float Share(float part, float whole) { return whole > 0.0f ? part / whole : 0.0f; }

float Life(const Fightable* unit) { return unit ? Share(unit->CurrentLife(), unit->life) : 0.0f; }

float Energy(const Ship* ship) { return ship ? Share(ship->CurrentEnergy(), ship->energy) : 0.0f; }

float Cooldown(const WeaponBehaviour& weapon) {
  return weapon.m_weapon ? Share(weapon.RemainCD(), weapon.m_weapon->attackcd) : 0.0f;
}

}  // namespace drive_ship_fill
