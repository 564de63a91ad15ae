// Blueprint tooltip descriptions as the server sends them on item icons: any
// text, read without throwing within its size and depth caps, over the blueprint
// test tables with the shipyard's ships cached.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/support/BlueprintTables.h"
#include "ui/services/tooltip/POP_ToolTip_Model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static float now = 10.0f;
  static const bool ready = [] {
    fuzz_support::setUpBase(now, testing_support::blueprintTables(), [] {
      InstallShipFactoryManager();
      InstallBlueMapManager();
    });
    ShipFactoryManager::Find()->RefreshShipCache();
    return true;
  }();
  (void)ready;
  BlueprintTipData out;
  BlueMapManager::Find()->RefreshBMP(std::string_view(reinterpret_cast<const char*>(data), size), out);
  if (!out.items.empty() && out.items.size() != 3) __builtin_trap();
  return 0;
}
