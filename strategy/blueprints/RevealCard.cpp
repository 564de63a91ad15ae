/*
 * Fills the bound icon, background and attribute rows from one blueprint, replacing whatever they
 * held.
 */
#include "strategy/blueprints/RevealCard.h"

#include "base/blueprints/BlueprintShipIcon.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"

void FillRevealCard(Blueprint& blueprint, plat::bind::Property<std::string>& icon, plat::bind::Property<std::string>& background,
                    plat::bind::ObservableList<BlueMapProperty>& rows) {
  // A blueprint without an icon path gets an empty string, which also clears the previous card's
  // icon.
  icon.set(GetShipIconPathBySid(blueprint).value_or(std::string()));
  // Must run before the ship lookup below, which reads the type.
  blueprint.GetTypeAndLevel();
  background.set(blueprint.GetBPIcon());
  rows.clear();
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  const auto ship = yard ? yard->GetShipByShipType(static_cast<std::int8_t>(blueprint.type)) : nullptr;
  BlueMapProperty::AddAllAttributes(rows, blueprint, ship.get());
}
