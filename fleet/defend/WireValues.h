#pragma once
// Row ids, counts, levels and slots of the layout replies: a value the client
// cannot hold is logged as a warning rather than cut to its low bits.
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

// The value held to 0..the largest T (a count, a model level); one outside is warned.
template <class T>
T Held(std::int64_t value, const char* what) {
  const std::int64_t held = std::clamp<std::int64_t>(value, 0, std::numeric_limits<T>::max());
  if (held != value) plat::log::warning(fmt::format("{}: {} is out of range, {} kept", what, value, held));
  return static_cast<T>(held);
}

// The value as a T, or none (warned) when T cannot hold it (a turret slot).
template <class T>
std::optional<T> Fitting(std::int64_t value, const char* what) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    plat::log::warning(fmt::format("{}: {} is out of range", what, value));
    return std::nullopt;
  }
  return static_cast<T>(value);
}

}  // namespace fleet_wire
