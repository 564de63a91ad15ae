/*
 * Holds the process-wide hook set and the base behaviour of units: life bookkeeping in Fightable,
 * weapon set-up in Attacker. Attacker::initWeapons turns the row's text fields into weapon copies
 * and three numbers, and GetWeaponShowType reads those numbers, so it has to run after it. The
 * field tables chain from Attacker through Fightable to Sample.
 */
#include "core/tables/rows/Units.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tables/RowFields.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitServices.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"

UnitServices& unitServices() {
  // Made on first use, so a hook can be installed even during static initialisation. Hooks start
  // empty, and calling an empty std::function throws, so callers test a hook first.
  static UnitServices services;
  return services;
}

// ---- Fightable ----

void Fightable::setCurrentLife(float value) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With life
  // 100, a value of 150 becomes 100 and -5 becomes 0.
  const float c = std::clamp(value, 0.0f, std::max(life, 0.0f));
  // Called before the new value is stored, so currentLife_ still holds the old one during the
  // call. Reaching exactly full life is not reported.
  if (c != currentLife_ && c != life) OnLifeChange(c);
  currentLife_ = c;
}

void Fightable::OnLifeChange(float) {}

void Fightable::ResetLife() {
  // Only a unit at 0 is refilled: one at 40 of 100 stays at 40. The member is written directly, so
  // OnLifeChange does not run.
  if (currentLife_ == 0.0f) currentLife_ = life;
  haveSendDie = false;
}

const plat::refl::Fields<Fightable>& Fightable::fields() {
  static const plat::refl::Fields<Fightable> f = RowFields<Fightable>(std::string(kClassName))
                                                      .base<Sample>()
                                                      .field("armorType", &Fightable::armorType)
                                                      .field("armorValue", &Fightable::armorValue)
                                                      .field("destroyEffect", &Fightable::destroyEffect)
                                                      .field("destroySound", &Fightable::destroySound)
                                                      .field("level", &Fightable::level)
                                                      .field("life", &Fightable::life);
  return f;
}

// ---- Attacker ----

void Attacker::initWeapons() {
  // Both results are cleared first, so a repeated call does not add the weapons twice.
  weapons.clear();
  weaponArgs = {};
  if (!weaponDps.empty()) {
    const std::vector<std::string> pieces = plat::text::Split(weaponDps, U',');
    // Fewer than three numbers are fine and the rest stay 0: "10" gives 10, 0, 0. The size check
    // comes before the loop, which would otherwise write past weaponArgs.
    if (pieces.size() > weaponArgs.size()) {
      throw std::invalid_argument(fmt::format("weaponDps \"{}\" has more than three numbers", weaponDps));
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const std::optional<std::int32_t> value = plat::text::TryParse<std::int32_t>(pieces[i]);
      if (value) weaponArgs[i] = *value;
      if (!value) {
        throw std::invalid_argument(fmt::format("weaponDps \"{}\" is not a list of integers", weaponDps));
      }
    }
  }
  if (weapon.empty()) return;
  auto tables = SampleFactoryComponent::RowTables();
  for (const std::string& piece : plat::text::Split(weapon, U',')) {
    const std::optional<std::int16_t> id = plat::text::TryParse<std::int16_t>(piece);
    // Unlike weaponDps, a bad entry here is skipped without an error, as is an id that yields no
    // copy. An index into weapons therefore need not match the position in the text.
    if (!id || !tables) continue;
    if (auto copy = tables->weaponSample.getInstance(*id)) weapons.push_back(std::move(copy));
  }
}

ShipWeaponType Attacker::GetWeaponShowType() const {
  // The first match wins: 10, 0, 5 shows CANNON and 0, 5, 9 shows LASER. END means that none of
  // the three is positive.
  if (weaponArgs[0] > 0) return ShipWeaponType::CANNON;
  if (weaponArgs[1] >= 1) return ShipWeaponType::LASER;
  if (weaponArgs[2] >= 1) return ShipWeaponType::MISSILE;
  return ShipWeaponType::END;
}

const plat::refl::Fields<Attacker>& Attacker::fields() {
  static const plat::refl::Fields<Attacker> f = RowFields<Attacker>(std::string(kClassName))
                                                     .base<Fightable>()
                                                     .field("count", &Attacker::count)
                                                     .field("weapon", &Attacker::weapon)
                                                     .field("weaponDps", &Attacker::weaponDps)
                                                     .field("speedAdd", &Attacker::speedAdd)
                                                     .field("lockSpeedAdd", &Attacker::lockSpeedAdd)
                                                     .field("weaponCD", &Attacker::weaponCD)
                                                     .field("energy", &Attacker::energy)
                                                     .field("mpReload", &Attacker::mpReload)
                                                     .field("lockSpeed", &Attacker::lockSpeed)
                                                     .field("range", &Attacker::range)
                                                     .field("rangeMin", &Attacker::rangeMin)
                                                     .field("alert", &Attacker::alert)
                                                     .field("speed", &Attacker::speed);
  return f;
}

// Lists the hooks by member name, so a hook added to UnitServices has to be named here as well to
// be in the table.
CORVANE_HOOK_TABLE(UnitServices, "UnitServices", unitServices(), inMapWar, inBossBattle, activeBuffPercent, modificationAdd, addOwnedBlueprint, makeRepairEvent, freeWorker, playerCrystal, buildingLevel);
