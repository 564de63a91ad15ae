/*
 * Adds up ColonizeStation::fleetCellPop over the occupied fleet cells; empty cells are skipped,
 * and an uninstalled hook gives 0.
 */
#include "strategy/colonize/StationFleetCap.h"

#include "player/Player.h"
#include "player/fleets/CombatUnit.h"

std::int32_t getFleetCap(const ColonizeStation& station) {
  if (!Player::player || !ColonizeStation::fleetCellPop) return 0;
  std::int32_t pop = 0;
  for (const auto& cell : station.fleets) {
    if (cell) pop += ColonizeStation::fleetCellPop(*cell);
  }
  return pop;
}
