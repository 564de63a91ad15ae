#pragma once
// The map manager as the game installs it, for tests and tools: a colonize-station
// row 601 whose records are their uid alone, the map's fleets and the map installed,
// every manager made, bound and initialised. Undone by uninstallMapManager().
#include <memory>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/FleetWiring.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "player/map/MapFleetServices.h"
#include "player/map/SlgAreaViews.h"
#include "player/map/SlgManager.h"
#include "strategy/map/MapInstall.h"
#include "tests/support/TableRows.h"

namespace testing_support {

inline void installMapManager() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  tables->colonizeStation.Add(row<ColonizeStation>(601));
  SampleFactoryComponent::setTables(tables);
  snapshotSections().colonizeStation = [](Corvane::Net::ByteBuffer& b, ColonizeStation& s) { s.uid = b.readInt(); };
  InstallMapFleets();
  InstallMap();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  GeneralManager::Initialize();
}

inline void uninstallMapManager() {
  SlgManager::hooks = {};
  FleetMarch::sendMarchCheck = {};
  SlgManager::Info_num = 0;
  slgAreaViews() = {};
  mapFleetServices() = {};
  GeneralManager::ResetForTests();
  playerServices() = PlayerServices{};
  snapshotSections() = defaultSnapshotSections();
  SampleFactoryComponent::setTables(nullptr);
}

}  // namespace testing_support
