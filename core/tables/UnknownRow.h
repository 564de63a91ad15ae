#pragma once
// The text of a row id that a table does not hold: "unknown ship row 5101", with
// "; its table failed to load" when the table is one that failed to load at start, so
// that a reader of the message looks at the package rather than at the data.
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/tables/SampleContext.h"

template <class T>
std::string UnknownRowText(const SampleContext<T>* table, std::string_view what, std::int32_t sid) {
  const bool failed = table && !table->loaded();
  return fmt::format("unknown {} row {}{}", what, sid, failed ? "; its table failed to load" : "");
}
