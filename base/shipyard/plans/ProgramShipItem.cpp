/*
 * Fills one ship cell from a ship row and turns its two commands into broadcasts that carry the
 * ship type. Both constructors register the bindings first and then run the matching Refresh, so a
 * new cell and a reused one are filled the same way.
 */
#include "base/shipyard/plans/ProgramShipItem.h"

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/Localization.h"

ProgramShipItem::ProgramShipItem(const std::shared_ptr<Ship>& ship, std::int32_t count, std::int32_t index) {
  registerAll();
  Refresh(ship, count, index);
}

ProgramShipItem::ProgramShipItem(const std::shared_ptr<Ship>& ship) {
  registerAll();
  Refresh(ship);
}

void ProgramShipItem::registerAll() {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("ShipName", ShipNameProperty);
  registerProperty("ShipCount", ShipCountProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("HasShip", HasShipProperty);
  registerProperty("ShowEdit", ShowEditProperty);
  registerCommand("ReduceShip", [this] { ReduceShip(); });
  registerCommand("AddShip", [this] { AddShip(); });
}

// Reads m_ship without a test, so callers check for a ship first.
void ProgramShipItem::showShip() {
  ShipIconProperty.set(m_ship->buildIconPath());
  ShipNameProperty.set(plat::ui::Localization::Get(m_ship->name));
}

void ProgramShipItem::Refresh(const std::shared_ptr<Ship>& ship, std::int32_t count, std::int32_t index) {
  m_ship = ship;
  if (!ship) {
    HasShipProperty.set(false);
    return;
  }
  // An empty slot has returned above, so m_index keeps the position of the last ship shown.
  m_index = index;
  HasShipProperty.set(true);
  showShip();
  ShipCountProperty.set(fmt::format("{0}", count));
}

void ProgramShipItem::Refresh(const std::shared_ptr<Ship>& ship) {
  m_ship = ship;
  if (ship) showShip();
}

void ProgramShipItem::ReduceShip() {
  if (!ShowEditProperty.get() || !m_ship) return;
  Messenger::Broadcast(EGameEvent::E_Reduce_ShipProgram_Ship, ShipType());
}

void ProgramShipItem::AddShip() {
  // No ship is needed here: an empty slot broadcasts -1, while ReduceShip stops because it has no
  // entry to take out.
  if (!ShowEditProperty.get()) return;
  Messenger::Broadcast(EGameEvent::E_Show_ShipProgram_SelPage, ShipType());
}
