/*
 * Shows a ship's name and icon, filled through one function at construction and on later changes.
 */
#include "strategy/blueprints/BlueMapShipItem.h"

#include "core/boot/ProcessServices.h"
#include "core/tables/rows/Units.h"

BlueMapShipItem::BlueMapShipItem(std::shared_ptr<Ship> ship) {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("ShipName", ShipNameProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  Refrsh(std::move(ship));
}

void BlueMapShipItem::Refrsh(std::shared_ptr<Ship> ship) {
  m_ship = std::move(ship);
  // Without a ship both texts are emptied, so nothing of the previous one remains.
  ShipNameProperty.set(m_ship ? localizedText(m_ship->name) : std::string());
  ShipIconProperty.set(m_ship ? m_ship->buildIconPath() : std::string());
}
