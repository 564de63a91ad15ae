#include "base/storage/StorageTabComponents.h"

#include "base/storage/buff/BuffPanel.h"
#include "base/storage/equip/EquipPanel.h"
#include "base/storage/material/MaterialPanel.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterStorageTabs() {
  using plat::ui::TemplateRegistry;
  if (TemplateRegistry::Has("EquipPanel")) return;
  TemplateRegistry::Register<EquipPanel>("EquipPanel");
  TemplateRegistry::Register<MaterialPanel>("MaterialPanel");
  TemplateRegistry::Register<BuffPanel>("BuffPanel");
  TemplateRegistry::Register<PropsResolve_View>("PropsResolve_View");
  TemplateRegistry::Register<ShopPanel_View>("ShopPanel_View");
}
