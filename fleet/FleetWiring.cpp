#include "fleet/FleetWiring.h"

#include <utility>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/session/BattleTimers.h"
#include "battle/session/mapwar/MapWarFleets.h"
#include "battle/units/FleetServices.h"
#include "fleet/BattleScreenFleetHooks.h"
#include "fleet/formation/AtkFleet.h"
#include "fleet/formation/AtkFleetBattleView.h"
#include "fleet/formation/BattleSideReaders.h"
#include "fleet/formation/FormatManager.h"
#include "player/map/MapFleetServices.h"
#include "player/map/Slg.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace {

// Empties the cell of the formation; whether the formation and the cell exist.
bool emptyCell(const std::shared_ptr<Formation>& formation, const FleetServices::Cell& cell) {
  std::shared_ptr<CombatUnit> unit = formation ? formation->Cell(cell.h, cell.l, cell.w) : nullptr;
  if (!unit) return false;
  unit->ShipType(0);
  return true;
}

void installFormationHooks() {
  FleetServices& s = fleetServices();
  s.emptyFormationCell = [](const FleetServices::Cell& cell) {
    FormatManager* manager = FormatManager::Find();
    return manager && emptyCell(manager->GetFormation(static_cast<std::uint8_t>(cell.bldType)), cell);
  };
  mapWarFleets().emptyAtkFleetCell = [](std::int32_t fleetUid, const FleetServices::Cell& cell) {
    std::shared_ptr<AtkFleet> fleet = Slg::instance().GetAtkFleet(fleetUid);
    if (!fleet) return MapWarFleets::FleetCell::NoFleet;
    const std::shared_ptr<Formation>* formation = fleet->formationsDic.find(static_cast<std::uint8_t>(cell.bldType));
    if (formation) emptyCell(*formation, cell);
    return fleet->isEmpty() ? MapWarFleets::FleetCell::FleetEmpty : MapWarFleets::FleetCell::Emptied;
  };
  s.ownedShip = [](std::int8_t shipType) -> std::shared_ptr<Ship> {
    ShipFactoryManager* yard = ShipFactoryManager::Find();
    if (!yard || !yard->Ships()) return nullptr;
    auto it = yard->Ships()->find(shipType);
    return it == yard->Ships()->end() ? nullptr : it->second;
  };
  s.decrShip = [](std::int8_t shipType) {
    if (ShipFactoryManager* yard = ShipFactoryManager::Find()) yard->decrShip(shipType);
  };
}

// A map fleet held by the model takes a snapshot's formations, keeping its own object.
void takeFormations(AtkFleet& held, const AtkFleet& snapshot) {
  held.formations = snapshot.formations;
  held.formationsDic.clear();
  for (const auto& [track, formation] : snapshot.formationsDic) held.formationsDic.insert_or_assign(track, formation);
}

// A supporting fleet of a battle reads its ships and formations as the supporter layout.
void installSupporterReader() {
  BattleSupporter::readFleet = [](Corvane::Net::ByteBuffer& buffer) {
    auto fleet = std::make_shared<AtkFleet>();
    fleet->supportBytesRead(buffer);
    const std::size_t formations = fleet->formations ? fleet->formations->size() : fleet->formationsDic.size();
    return BattleSupporter::ReadFleet{std::move(fleet), formations};
  };
}

}  // namespace

// The map model keeps attack fleets it cannot read or look into itself.
void InstallMapFleets() {
  MapFleetServices& s = mapFleetServices();
  s.readAtkFleet = [](Corvane::Net::ByteBuffer& buffer) {
    auto fleet = std::make_shared<AtkFleet>();
    fleet->newAttackFleetBytesRead(buffer);
    return fleet;
  };
  s.uid = [](const AtkFleet& fleet) { return fleet.uid; };
  s.empty = [](const AtkFleet& fleet) { return fleet.isEmpty(); };
  s.takeFormations = takeFormations;
  s.syncFleet = [](AtkFleet& held, const AtkFleet& snapshot) {
    held.uid = snapshot.uid;
    takeFormations(held, snapshot);
    held.formationType = snapshot.formationType;
  };
}

void InstallFleet() {
  InstallFormatManager();
  installFormationHooks();
  InstallBattleSideReaders();
  installSupporterReader();
  InstallMapFleets();
  InstallBattleFleetViews();
  InstallBattleScreenFleetHooks();
  FormatManager::Hooks& hooks = FormatManager::hooks;
  hooks.popDialog = [](const std::string& text, bool localized, std::function<void()> confirm) {
    Corvane::UI::UITopManager::popDialog(text, {}, std::move(confirm), localized);
  };
  hooks.playSound = [](const std::string& sound) { SoundKit::playSound(sound); };
}
