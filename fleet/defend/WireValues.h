#pragma once
// Row ids and counts of the layout replies: a value the client cannot hold is
// logged as a warning rather than cut to its low 16 bits.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "core/tables/rows/WireRowId.h"
#include "platform/log/Log.h"

namespace fleet_wire {

// The row id, or none (warned) for one outside the 16-bit row ids.
inline std::optional<std::int16_t> RowId(std::int64_t id, const char* what) {
  const auto row = unitwire::rowId(id);
  if (!row) plat::log::warning(fmt::format("{}: row id {} is out of range", what, id));
  return row;
}

// The count held to 0..32767; one outside is warned.
inline std::int16_t Count(std::int64_t count, const char* what) {
  const std::int64_t held = std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int16_t>::max());
  if (held != count) plat::log::warning(fmt::format("{}: count {} is out of range, {} kept", what, count, held));
  return static_cast<std::int16_t>(held);
}

}  // namespace fleet_wire
