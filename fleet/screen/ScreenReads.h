#pragma once
// What the formation screen and its preview read of the player, the shipyards and the
// map, in one place: the war's own ship records, a track's building and the capacity
// rule of the screen.
#include <cstdint>
#include <memory>
#include <string>

class Ship;
class Building;
class PortalBuilding;

namespace fleet_screen {

// The largest capacity the screen shows for a track.
inline constexpr std::int32_t kMaxCapacity = 27;

// The owned ship record of the type among the ships of the current war; null without one.
std::shared_ptr<Ship> RealShip(std::int8_t shipType);
// The player's own ship record of the type (outside any war's); null without one.
std::shared_ptr<Ship> OwnShip(std::int8_t shipType);
// The player's building of the type among the buildings of the current war; null without one.
std::shared_ptr<Building> RealBuilding(std::int32_t buildingType);
// The player's own building of the type; null without one.
std::shared_ptr<Building> OwnBuilding(std::int32_t buildingType);
// Track popNum / ship needPop, truncated, 0 when needPop is 0 or either is missing,
// clamped to 0..27.
std::int32_t Capacity(const PortalBuilding* track, const Ship* ship);
// Ships of the type that the free ship population still allows: (cap - in use) / needPop.
std::int32_t BuildableShips(const Ship& ship);

}  // namespace fleet_screen

#include <array>

#include "player/fleets/Formation.h"

class FormatManager;

namespace fleet_screen {

// The track building types of positions 0 to 5.
const std::array<std::uint8_t, 6>& Tracks();
// The registered formation manager, or none.
FormatManager* Formats();
// The formation the screen works on at the position; null without a manager or formation.
std::shared_ptr<Formation> RealFormationByIndex(std::int32_t position);
// The track of the position is unlocked; false without a manager.
bool HasFormation(std::int32_t position);

}  // namespace fleet_screen

class Blueprint;

namespace fleet_screen {

// The icon of the blueprint's skill effect (the first effect its skill weapon names);
// empty without a blueprint, a skill weapon or an effect row.
std::string SkillIcon(const Blueprint* blueprint);
// The skill icon of the ship's equipped blueprint, or empty.
std::string ShipSkillIcon(const Ship* ship);

}  // namespace fleet_screen

#include "platform/text/Format.h"
#include "platform/ui/Localization.h"

namespace fleet_screen {

// The localised text of the key formatted with the arguments; a text the package
// spells wrong for the format shows unformatted.
template <typename... Args>
std::string Localized(std::string_view key, const Args&... args) {
  std::string text = plat::ui::Localization::Get(key);
  try {
    return plat::text::Format(text, args...);
  } catch (const plat::text::FormatError&) {
    return text;
  }
}

}  // namespace fleet_screen
