/*
 * Fills a ship button, works out its lock and broadcasts its selection. Two locks can apply, the
 * ship's own and the tech level's, and both write the same flag and reason text. Construction and
 * refresh check them in opposite orders, yet in both the tech level's reason wins when both apply.
 * The owned blueprints, read from the manager, give the count and the new mark.
 */
#include "strategy/blueprints/BlueMapShipButton.h"

#include <optional>

#include "base/blueprints/BlueMapManager.h"
#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/Units.h"
#include "player/Player.h"
#include "strategy/blueprints/TechLevel.h"
#include "ui/shell/LocalizedFormat.h"

BlueMapShipButton::BlueMapShipButton(std::shared_ptr<Ship> ship) : m_ship(std::move(ship)) {
  registerProperty("Icon", IconProperty);
  registerProperty("ShipName", ShipNameProperty);
  registerProperty("ShipNum", ShipNumProperty);
  registerProperty("IsLocked", IsLockedProperty);
  registerProperty("IsSelect", IsSelectProperty);
  registerProperty("HasNewBlueprint", HasNewBlueprintProperty);
  registerProperty("ShipOpenCondition", ShipOpenConditionProperty);
  registerCommand("Select", [this] { Select(); });
  fillShown();
  lockByTechLevel();
  // The ship's own lock is tried only if the tech level left the button open, so it cannot replace
  // that reason.
  if (!IsLocked() && m_ship && m_ship->isLocked) lockByShip();
}

std::int16_t BlueMapShipButton::shipType() const { return m_ship ? m_ship->type : 0; }

void BlueMapShipButton::fillShown() {
  if (!m_ship) return;
  IconProperty.set(m_ship->buildIconPath());
  ShipNameProperty.set(localizedText(m_ship->name));
  const BlueMapManager* manager = BlueMapManager::Find();
  const auto* owned = manager ? manager->hasAllBluemap().find(m_ship->type) : nullptr;
  // A type with no entry in the manager, or no manager at all, shows "0".
  ShipNumProperty.set(std::to_string(owned ? owned->size() : 0));
}

void BlueMapShipButton::lockByShip() {
  IsLockedProperty.set(true);
  IsSelectProperty.set(false);
  // Uses m_ship unchecked, so callers test it first. A produceType other than 1 or 2 leaves the
  // text as it was.
  if (m_ship->produceType == 2) ShipOpenConditionProperty.set(LocalizedFormat("HugeShipBuild_Not_Enough", m_ship->needLevel));
  if (m_ship->produceType == 1) ShipOpenConditionProperty.set(LocalizedFormat("ShipBuild_Not_Enough", m_ship->needLevel));
}

void BlueMapShipButton::lockByTechLevel() {
  BlueMapManager* manager = BlueMapManager::Find();
  const std::optional<std::int32_t> level = playerTechLevel();
  if (!m_ship || !manager || !level) return;
  const std::int32_t needed = manager->GetNeedLevelByShipType(static_cast<std::int8_t>(m_ship->type));
  // Reaching the needed level is enough: with 5 needed, level 4 locks and level 5 does not. This
  // function never unlocks.
  if (*level >= needed) return;
  IsLockedProperty.set(true);
  IsSelectProperty.set(false);
  ShipOpenConditionProperty.set(LocalizedFormat("Blueprint_Level_notEnough", needed));
}

void BlueMapShipButton::RefrshShipItem(std::shared_ptr<Ship> ship, bool inShop) {
  m_ship = std::move(ship);
  if (!m_ship) return;
  fillShown();
  if (m_ship->isLocked) {
    lockByShip();
  } else {
    // Must come before lockByTechLevel, which can only add a lock; the other way round would lift
    // it again.
    IsLockedProperty.set(false);
  }
  lockByTechLevel();
  if (inShop) return;
  const BlueMapManager* manager = BlueMapManager::Find();
  const auto* owned = manager ? manager->hasAllBluemap().find(m_ship->type) : nullptr;
  if (!owned) return;
  for (const auto& blueprint : *owned) {
    // One new blueprint is enough for the mark, so the search ends at the first; null entries are
    // skipped.
    if (blueprint && blueprint->isNew) {
      HasNewBlueprintProperty.set(true);
      return;
    }
  }
}

void BlueMapShipButton::Select() {
  if (!canSelect) return;
  Messenger::Broadcast(EGameEvent::E_SelectShip, index);
  Messenger::Broadcast(EGameEvent::E_SelectShipWithShip, m_ship);
}
