/*
 * Binds the warehouse's view classes to the names by which templates ask for them.
 */
#include "base/storage/StorageTabComponents.h"

#include "base/storage/buff/BuffPanel.h"
#include "base/storage/equip/EquipPanel.h"
#include "base/storage/material/MaterialPanel.h"
#include "base/storage/scrap/AmmoDestroy.h"
#include "base/storage/scrap/ShipDestroy.h"
#include "base/storage/ships/ShipPanel.h"
#include "base/storage/weapons/AmmoPanel.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterStorageTabs() {
  using plat::ui::TemplateRegistry;
  // EquipPanel stands for the whole set: it is registered first and the others follow in the same
  // call, so finding it means that an earlier call did the work and nothing is registered twice.
  if (TemplateRegistry::Has("EquipPanel")) return;
  TemplateRegistry::Register<EquipPanel>("EquipPanel");
  TemplateRegistry::Register<MaterialPanel>("MaterialPanel");
  TemplateRegistry::Register<BuffPanel>("BuffPanel");
  TemplateRegistry::Register<PropsResolve_View>("PropsResolve_View");
  TemplateRegistry::Register<ShopPanel_View>("ShopPanel_View");
  TemplateRegistry::Register<ShipPanel>("ShipPanel");
  TemplateRegistry::Register<AmmoPanel>("AmmoPanel");
  TemplateRegistry::Register<ShipDestroy_View>("ShipDestroy_View");
  TemplateRegistry::Register<AmmoDestroy_View>("AmmoDestroy_View");
}
