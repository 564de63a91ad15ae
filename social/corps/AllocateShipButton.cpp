/*
 * Lets the player raise or lower the number chosen of one ship type. The row's own number is in
 * AllocateCountProperty, while the limit over all types is checked against CorpsManager's total,
 * so Plus and Minus must change the property and report to CorpsManager together.
 */
#include "social/corps/AllocateShipButton.h"

#include <utility>

#include "core/ResourceDefine.h"
#include "core/tables/rows/Units.h"
#include "player/corps/CorpsManager.h"
#include "ui/shell/UITopManager.h"

AllocateShipButton::AllocateShipButton(std::shared_ptr<CorpsShip> shown) {
  registerProperty("Icon", IconProperty);
  registerProperty("ShipCount", ShipCountProperty);
  registerProperty("AllocateCount", AllocateCountProperty);
  registerCommand("Plus", [this] { Plus(); });
  registerCommand("Minus", [this] { Minus(); });
  Refresh(std::move(shown));
}

void AllocateShipButton::Refresh(std::shared_ptr<CorpsShip> shown) {
  ship = std::move(shown);
  AllocateCountProperty.set(0);
  if (!ship) return;
  IconProperty.set(ship->buildIconPath());
  const std::int16_t count = ship->Count();
  ShipCountProperty.set(count == 0 ? ResourceDefine::GetRedWords(0) : std::to_string(count));
}

void AllocateShipButton::Plus() {
  if (!ship) return;
  if (ship->Count() == 0) {
    Corvane::UI::UITopManager::popWarning("No_CorpsShip");
    return;
  }
  // The shared total is tested before this type's stock: with 6 ships chosen over all types the
  // press does nothing, even if more of this type are left.
  if (CorpsManager::allocateShipNumber >= kMaxShips) return;
  const std::int32_t chosen = AllocateCountProperty.get();
  if (chosen >= ship->Count()) return;
  AllocateCountProperty.set(chosen + 1);
  // Sends the step and the type's new number: going from 2 to 3 sends 1 and 3.
  CorpsManager::ChangeAllocateNumber(1, ship->type, chosen + 1);
}

void AllocateShipButton::Minus() {
  if (!ship) return;
  const std::int32_t chosen = AllocateCountProperty.get();
  if (chosen <= 0) return;
  AllocateCountProperty.set(chosen - 1);
  CorpsManager::ChangeAllocateNumber(-1, ship->type, chosen - 1);
}
