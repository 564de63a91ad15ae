/*
 * Checks getFleetCap with a stubbed per-cell ship count: the same station gives 0 without a player
 * and 10 once one is set.
 */
#include "strategy/colonize/StationFleetCap.h"

#include <gtest/gtest.h>

#include "player/Player.h"
#include "player/fleets/CombatUnit.h"

namespace {

TEST(ColonizeStationRules, FleetCapSumsTheCellsShipRowsAndIsZeroWithoutAPlayer) {
  // Type 1 ships need 5 each, type 2 has no row.
  ColonizeStation::fleetCellPop = [](const CombatUnit& cell) { return cell.ShipType() == 1 ? 5 : 0; };
  ColonizeStation station;
  // Types 1, 2, 1 add 5 + 0 + 5; the null cell pushed next must be skipped.
  for (std::int8_t type : {1, 2, 1}) station.fleets.push_back(std::make_shared<CombatUnit>(1, type, plat::Vector3{}));
  station.fleets.push_back(nullptr);
  EXPECT_EQ(getFleetCap(station), 0) << "no player record";
  Player::player = std::make_shared<Player>();
  EXPECT_EQ(getFleetCap(station), 10);
  Player::player.reset();
  ColonizeStation::fleetCellPop = {};
}

}  // namespace
