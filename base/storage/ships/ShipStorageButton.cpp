/*
 * Publishes one ship cell's values under the names they are bound by and fills them from a ship
 * row. SetShip covers three cases: no ship, a locked ship and an unlocked one, each setting more
 * values than the one before.
 */
#include "base/storage/ships/ShipStorageButton.h"

#include "base/storage/StorageGrid.h"
#include "core/tables/rows/Units.h"
#include "player/PlayerServices.h"

ShipStorageButton::ShipStorageButton() {
  registerProperty("NoShip", NoShipProperty);
  registerProperty("Restricted", RestrictedProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("ShipCount", ShipCountProperty);
  registerProperty("ShipLevel", ShipLevelProperty);
}

void ShipStorageButton::SetShip(const std::shared_ptr<Ship>& ship) {
  if (!ship) {
    HasItem(false);
    m_ship.reset();
    return;
  }
  HasItem(true);
  m_ship = ship;
  const std::string icon = ship->buildIconPath();
  Icon(icon.empty() ? std::string(kDefaultIcon) : icon);
  IsLockProperty.set(ship->isLocked);
  const bool restricted = ship->kind == Ship::KIND_RESTRICETED;
  RestrictedProperty.set(restricted);
  if (ship->isLocked) return;
  ShipCountProperty.set(ship->Count());
  // Only an unlocked type can be marked as not owned, since a locked one has already returned.
  NoShipProperty.set(ship->Count() == 0);
  // The level number ends the text key: limit 3 gives "ship_limited3", stage 2 gives
  // "stage_name_2".
  const std::string key = restricted ? FormatDataText("{0}{1}", "ship_limited", ship->needLevel)
                                     : FormatDataText("{0}{1}", "stage_name_", ship->modelLevel());
  ShipLevelProperty.set(localizedKey(key));
}
