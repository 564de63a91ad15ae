#include "base/storage/StorageTabComponents.h"

#include "base/storage/scrap/AmmoDestroy.h"
#include "base/storage/scrap/ShipDestroy.h"
#include "base/storage/ships/ShipPanel.h"
#include "base/storage/weapons/AmmoPanel.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterStorageTabs() {
  using plat::ui::TemplateRegistry;
  if (TemplateRegistry::Has("ShipPanel")) return;
  TemplateRegistry::Register<ShipPanel>("ShipPanel");
  TemplateRegistry::Register<AmmoPanel>("AmmoPanel");
  TemplateRegistry::Register<ShipDestroy_View>("ShipDestroy_View");
  TemplateRegistry::Register<AmmoDestroy_View>("AmmoDestroy_View");
}
