/*
 * Collects the screen's lookups of ships, buildings and formations, plus the arithmetic on ship
 * population. Each lookup fetches its manager or player anew and answers null, false, 0 or an
 * empty text when a link in the chain is missing, so callers test the result and not the managers.
 */
#include "fleet/screen/ScreenReads.h"

#include <algorithm>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"
#include "fleet/formation/FormatManager.h"
#include "player/Player.h"

namespace fleet_screen {

namespace {

// Uses find, so a missing key is never inserted. The value is returned as a copy, and a shared_ptr
// taken from the map therefore stays valid after the map changes.
template <class Map, class Key>
auto lookup(const Map* map, Key key) -> typename Map::mapped_type {
  if (!map) return nullptr;
  auto it = map->find(key);
  return it == map->end() ? nullptr : it->second;
}

}  // namespace

std::shared_ptr<Ship> RealShip(std::int8_t shipType) {
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  return yard ? lookup(yard->RealShips().get(), shipType) : nullptr;
}

std::shared_ptr<Ship> OwnShip(std::int8_t shipType) {
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  return yard ? lookup(yard->Ships().get(), shipType) : nullptr;
}

std::shared_ptr<Building> RealBuilding(std::int32_t buildingType) {
  const auto& player = Player::player;
  // The key is narrowed to eight bits, so only types from -128 to 127 are looked up as given.
  return player ? lookup(player->RealBuildings().get(), static_cast<std::int8_t>(buildingType)) : nullptr;
}

std::shared_ptr<Building> OwnBuilding(std::int32_t buildingType) {
  const auto& player = Player::player;
  return player ? lookup(player->Buildings().get(), static_cast<std::int8_t>(buildingType)) : nullptr;
}

std::int32_t Capacity(const PortalBuilding* track, const Ship* ship) {
  if (!track || !ship || ship->needPop == 0) return 0;
  // Population 100 with 8 per ship gives 12; with 3 per ship it gives 33, cut to 27.
  return std::clamp(track->popNum / ship->needPop, 0, kMaxCapacity);
}

std::int32_t BuildableShips(const Ship& ship) {
  const auto& player = Player::player;
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  if (!player || !yard || ship.needPop == 0) return 0;
  // Not clamped, unlike Capacity: cap 50 with 44 in use and 4 per ship gives 1, but with 62 in use
  // it gives -3.
  return (player->getMaxShipCap() - yard->getCurrentShipCap()) / ship.needPop;
}

const std::array<std::uint8_t, 6>& Tracks() { return FormatManager::BindBuildings; }

FormatManager* Formats() { return FormatManager::Find(); }

std::shared_ptr<Formation> RealFormationByIndex(std::int32_t position) {
  FormatManager* formats = Formats();
  return formats ? formats->GetRealFormationByIndex(position) : nullptr;
}

bool HasFormation(std::int32_t position) {
  FormatManager* formats = Formats();
  return formats && formats->HasFormation(position);
}

}  // namespace fleet_screen

#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Items.h"

namespace fleet_screen {

std::string SkillIcon(const Blueprint* blueprint) {
  const auto effect = blueprint ? blueprint->GetBattleEffect() : nullptr;
  return effect ? effect->icon : std::string();
}

std::string ShipSkillIcon(const Ship* ship) { return ship ? SkillIcon(ship->EquipedBPData.get()) : std::string(); }

}  // namespace fleet_screen
