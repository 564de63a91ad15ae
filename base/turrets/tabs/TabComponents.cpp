/*
 * Registers the warehouse view, its turret and guard tabs and the storage tabs together, taking
 * the first name as the sign that all are done.
 */
#include "base/turrets/tabs/TabComponents.h"

#include "base/storage/EquipStorage_View.h"
#include "base/storage/StorageTabComponents.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterWarehouseTabs() {
  using plat::ui::TemplateRegistry;
  if (TemplateRegistry::Has("EquipStorage_View")) return;
  TemplateRegistry::Register<EquipStorage_View>("EquipStorage_View");
  TemplateRegistry::Register<TurretPanel>("TurretPanel");
  TemplateRegistry::Register<GuardPanel_View>("GuardPanel_View");
  RegisterStorageTabs();
}
