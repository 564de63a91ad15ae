// Any text either is refused or reads as a shared layout within the limits, and
// writing what was read gives a record that reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fleet/defend/ShareColoMsg.h"

namespace {

bool inLimits(float v) { return std::isfinite(v) && std::fabs(v) <= ShareColoMsg::kMaxCoordinate; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ShareColoMsg::RowCheck rows;
  auto any = [](std::int16_t sid) { return sid > 0; };
  rows.colonize = rows.ship = rows.guard = rows.refine = rows.turret = any;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = ShareColoMsg::Read(text, rows);
  if (!read) return 0;
  for (const auto* list : {&read->shipUnits}) {
    if (list->size() > ShareColoMsg::kMaxUnits) std::abort();
  }
  if (read->guardUnits.size() > ShareColoMsg::kMaxUnits || read->buildUnits.size() > ShareColoMsg::kMaxUnits ||
      read->turretUnits.size() > ShareColoMsg::kMaxUnits) {
    std::abort();
  }
  for (const ShipUnit& u : read->shipUnits) {
    if (!inLimits(u.x) || !inLimits(u.y) || !inLimits(u.z)) std::abort();
  }
  for (const TurretUnit& u : read->turretUnits) {
    if (u.index < 0 || u.index >= ShareColoMsg::kMaxTurretSlot) std::abort();
  }
  const std::string written = read->ToJson();
  // Escaped brackets make a text longer; one pushed past the limit is refused as too long.
  if (written.size() > ShareColoMsg::kMaxTextBytes) return 0;
  auto again = ShareColoMsg::Read(written, rows);
  if (!again || again->ToJson() != written) std::abort();
  return 0;
}
