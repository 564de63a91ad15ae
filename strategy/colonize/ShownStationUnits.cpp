/*
 * Gathers the shown ship's fight lists into one record, and answers nullopt instead of a record
 * with three empty lists.
 */
#include "strategy/colonize/ShownStationUnits.h"

#include "base/refinery/RefineBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"

std::optional<FightUnitLists> ShownStationFightUnits() {
  const ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get();
  if (!shown) return std::nullopt;
  FightUnitLists units{shown->fightShips, {}, shown->fightGuards};
  // The station's buildings in a fight are its refineries.
  for (const plat::Ref<FightBehavior>& building : shown->fightBuildings) {
    if (auto* refine = dynamic_cast<RefineBehaviour*>(building.get())) units.refines.emplace_back(refine);
  }
  // Tested after the filter, so a ship whose only fight units are buildings other than refineries
  // also gives none.
  if (units.ships.empty() && units.refines.empty() && units.guards.empty()) return std::nullopt;
  return units;
}
