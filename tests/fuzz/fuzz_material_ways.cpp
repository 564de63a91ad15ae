// The item texts of the package's rows that the equipment screens read item
// by item: a material's ways (getWay) and a station level's unlocked equipment
// positions (unlockEquip). Each keeps what reads and skips the rest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/equipment/StationEquipment.h"
#include "base/items/popups/MaterialWayTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const MaterialWayItem& item : ParseMaterialWays(text)) {
    if (item.kind == MaterialWayItem::Kind::Star && (item.value < INT16_MIN || item.value > INT16_MAX)) __builtin_trap();
  }
  ColonizeStation station;
  station.sid = 601;
  station.unlockEquip = text;
  for (std::int32_t pos : station.unlockEquipList()) (void)pos;
  return 0;
}
