/*
 * Joins the fleet features to the battle services, the dialogs, the sound and the corps data
 * through hooks. InstallFleet is the entry point and runs the separate installers before filling
 * the formation manager's own hooks. The functions installed here find their manager at call time,
 * so a manager that does not exist yet is no obstacle.
 */
#include "fleet/FleetWiring.h"

#include <utility>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/units/FleetServices.h"
#include "fleet/BattleScreenFleetHooks.h"
#include "fleet/formation/FleetBattleSides.h"
#include "fleet/formation/FormatManager.h"
#include "player/corps/CorpsManager.h"
#include "player/fleets/Formation.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace {

// Empties the cell of the formation; whether the formation and the cell exist.
bool emptyCell(const std::shared_ptr<Formation>& formation, const FleetServices::Cell& cell) {
  std::shared_ptr<CombatUnit> unit = formation ? formation->Cell(cell.h, cell.l, cell.w) : nullptr;
  if (!unit) return false;
  // Ship type 0 marks the cell as empty; the unit object itself stays in the formation.
  unit->ShipType(0);
  return true;
}

void installFormationHooks() {
  FleetServices& s = fleetServices();
  s.emptyFormationCell = [](const FleetServices::Cell& cell) {
    FormatManager* manager = FormatManager::Find();
    // False also when there is no manager. The building type is narrowed to eight bits to select
    // the formation.
    return manager && emptyCell(manager->GetFormation(static_cast<std::uint8_t>(cell.bldType)), cell);
  };
  s.ownedShip = [](std::int8_t shipType) -> std::shared_ptr<Ship> {
    ShipFactoryManager* yard = ShipFactoryManager::Find();
    // Null stands for three cases alike: no yard, no ship list yet, or no entry of that type.
    // Callers must test the result.
    if (!yard || !yard->Ships()) return nullptr;
    auto it = yard->Ships()->find(shipType);
    return it == yard->Ships()->end() ? nullptr : it->second;
  };
  s.decrShip = [](std::int8_t shipType) {
    if (ShipFactoryManager* yard = ShipFactoryManager::Find()) yard->decrShip(shipType);
  };
}

}  // namespace

void InstallFleet() {
  InstallFormatManager();
  installFormationHooks();
  InstallFleetBattleSides();
  InstallBattleScreenFleetHooks();
  // The hooks are static members, so they can be set without a manager instance.
  FormatManager::Hooks& hooks = FormatManager::hooks;
  hooks.popDialog = [](const std::string& text, bool localized, std::function<void()> confirm) {
    // The arguments change places here: popDialog takes the confirm action third and the localized
    // flag last.
    Corvane::UI::UITopManager::popDialog(text, {}, std::move(confirm), localized);
  };
  hooks.playSound = [](const std::string& sound) { SoundKit::playSound(sound); };
  hooks.corpsName = &CorpsManager::MyCorpsName;
}
