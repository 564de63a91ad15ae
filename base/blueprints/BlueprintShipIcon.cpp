/*
 * Follows a blueprint's sid to its catalogue row, then the row's ship type to the shipyard's ship,
 * and returns nullopt at the first missing link, an absent manager included.
 */
#include "base/blueprints/BlueprintShipIcon.h"

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"

std::optional<std::string> GetShipIconPathBySid(const Blueprint& blueprint) {
  BlueMapManager* manager = BlueMapManager::Find();
  const auto row = manager ? manager->GetBlueprintBySid(blueprint.sid) : nullptr;
  if (!row || row->shipType == 0) return std::nullopt;
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  const auto ship = yard ? yard->GetShipByShipType(static_cast<std::int8_t>(row->shipType)) : nullptr;
  if (!ship) return std::nullopt;
  return ship->buildIconPath();
}
