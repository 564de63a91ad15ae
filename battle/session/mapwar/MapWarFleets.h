#pragma once
// What a battle ship of a map war does to the map's attack fleets when it dies: it
// empties its cell of the fleet's formation (a fleet left empty then leaves the map
// through RemoveFleetFromMap).
#include <cstdint>

#include "battle/units/FleetServices.h"

struct MapWarFleets {
  // What emptying a cell of a map fleet found.
  enum class FleetCell : std::int32_t { NoFleet = 0, Emptied = 1, FleetEmpty = 2 };

  // Slg.GetAtkFleet (fleetUid): the cell of the fleet's formation for bldType gets ship
  // type 0; FleetEmpty when the fleet then holds no ship (AtkFleet.isEmpty).
  static FleetCell EmptyAtkFleetCell(std::int32_t fleetUid, const FleetServices::Cell& cell);
};
