/*
 * Empties one cell of a map fleet's formation and tells the caller whether the fleet still holds
 * ships.
 */
#include "battle/session/mapwar/MapWarFleets.h"

#include <memory>

#include "player/fleets/AtkFleet.h"
#include "player/fleets/CombatUnit.h"
#include "player/fleets/Formation.h"
#include "player/map/Slg.h"

MapWarFleets::FleetCell MapWarFleets::EmptyAtkFleetCell(std::int32_t fleetUid, const FleetServices::Cell& cell) {
  std::shared_ptr<AtkFleet> fleet = Slg::instance().GetAtkFleet(fleetUid);
  if (!fleet) return FleetCell::NoFleet;
  // A missing formation or cell changes nothing, yet the answer still comes from the whole fleet:
  // Emptied while it holds a ship.
  const std::shared_ptr<Formation>* formation = fleet->formationsDic.find(static_cast<std::uint8_t>(cell.bldType));
  std::shared_ptr<CombatUnit> unit = formation && *formation ? (*formation)->Cell(cell.h, cell.l, cell.w) : nullptr;
  if (unit) unit->ShipType(0);
  return fleet->isEmpty() ? FleetCell::FleetEmpty : FleetCell::Emptied;
}
