#include "base/EconomyWiring.h"

#include "base/items/EquipStorageManager.h"
#include "base/refinery/RefineManager.h"
#include "base/storage/StorageManager.h"
#include "base/storage/Storage_View.h"
#include "platform/ui/template/TemplateRegistry.h"

void InstallStationEconomy() {
  InstallRefineManager();
  InstallStorageManager();
  InstallEquipStorageManager();
  plat::ui::TemplateRegistry::Register<Storage_View>("Storage_View");
}
