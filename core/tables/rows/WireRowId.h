#pragma once
// A configuration row id from the wire: rows are numbered in 16 bits, so a wider
// id names no row rather than the row its low bits happen to spell.
#include <cstdint>
#include <limits>
#include <optional>

namespace unitwire {

inline std::optional<std::int16_t> rowId(std::int64_t id) {
  if (id < std::numeric_limits<std::int16_t>::min() || id > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(id);
}

}  // namespace unitwire
