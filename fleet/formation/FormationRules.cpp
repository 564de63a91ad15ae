/*
 * Measures a formation against the player's shipyard and track buildings. One function adds up the
 * population its placed ships need; the other tells whether one more ship of the selected type can
 * be placed, testing the track's limit first and then stock and shipyard room. Both read live
 * state through globals and store nothing.
 */
#include "fleet/formation/FormationRules.h"

#include <map>
#include <memory>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Buildings.h"
#include "player/Player.h"
#include "player/fleets/Formation.h"
#include "player/map/Slg.h"

std::int32_t getTotalUnitsPop(const Formation& formation) {
  std::map<std::int8_t, std::int32_t> need;
  std::int32_t total = 0;
  for (const auto& cell : formation.units) {
    if (!cell || cell->ShipType() <= 0) continue;
    // The map asks the shipyard once per ship type; later cells of that type reuse the stored
    // need.
    auto [it, fresh] = need.try_emplace(cell->ShipType(), 0);
    if (fresh) it->second = ShipFactoryManager::NeedPopOfType(cell->ShipType());
    total += it->second;
  }
  return total;
}

bool CheckFull(const Formation& formation) {
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  if (!yard || !yard->RealShips()) return false;
  auto owned = yard->RealShips()->find(formation.useShipType);
  if (owned == yard->RealShips()->end() || !owned->second) return false;
  const Ship& ship = *owned->second;

  std::int32_t popNum = 0;
  if (Player::player) {
    if (auto buildings = Player::player->RealBuildings()) {
      auto it = buildings->find(formation.bindBldType);
      if (it != buildings->end()) {
        if (auto track = std::dynamic_pointer_cast<PortalBuilding>(it->second)) popNum = track->popNum;
      }
    }
  }
  // Whole ships only: popNum 10 with needPop 3 gives capacity 3, so a third placed ship makes the
  // track full. A needPop of 0 gives capacity 0.
  const std::int32_t capacity = ship.needPop > 0 ? popNum / ship.needPop : 0;
  if (capacity - formation.getUnitCount() < 1) return true;
  if (ship.Count() >= 1 || Slg::instance().InDrillWar()) return false;
  const std::int32_t maxCap = Player::player ? Player::player->getMaxShipCap() : 0;
  // With a cap of 100 and 95 in use, 5 remain, so a ship needing 6 counts as full.
  return maxCap - yard->getCurrentShipCap() < ship.needPop;
}
