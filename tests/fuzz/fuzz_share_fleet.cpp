// Any text either is refused or reads as a shared fleet within the limits, and
// writing what was read gives a record that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fleet/ShareRecordText.h"
#include "fleet/formation/FormatManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto known = [](std::int32_t shipType) { return shipType > 0; };
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = ShareMsg::Read(text, known);
  if (!read) return 0;
  if (read->buildingShipType.size() > ShareMsg::kMaxShips) std::abort();
  for (const ShareShipItem& item : read->buildingShipType) {
    if (item.shipType <= 0) std::abort();
  }
  const std::string written = read->ToJson();
  // Escaped brackets make a text longer; one pushed past the limit is refused as too long.
  if (written.size() > share_text::kMaxTextBytes) return 0;
  auto again = ShareMsg::Read(written, known);
  if (!again || again->ToJson() != written) std::abort();
  return 0;
}
