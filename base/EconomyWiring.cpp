/*
 * Fills the hooks and registries the station economy needs, linking services that otherwise know
 * nothing of this wiring.
 */
#include "base/EconomyWiring.h"

#include "base/items/EquipManager.h"
#include "base/items/EquipStorageManager.h"
#include "base/refinery/RefineManager.h"
#include "base/storage/StorageManager.h"
#include "base/storage/Storage_View.h"
#include "base/workers/SCVManager.h"
#include "platform/ui/template/TemplateRegistry.h"

void InstallStationEconomy() {
  InstallRefineManager();
  // A worker held by a refinery goes back to the pool through this hook.
  RefineManager::releaseWorker = [](std::int32_t stationUid, std::int8_t type) {
    SCVManager::BackRefineBuildingUp(stationUid, type);
  };
  InstallStorageManager();
  InstallEquipStorageManager();
  InstallEquipManager();
  plat::ui::TemplateRegistry::Register<Storage_View>("Storage_View");
}
