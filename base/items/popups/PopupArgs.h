#pragma once
// Integer panel arguments of any width (int8, int16 or int32), as 32 bits:
// openers pass row ids as int16 and uids as int32.
#include <cstdint>
#include <optional>

#include "ui/shell/UIArgs.h"

inline std::optional<std::int32_t> IntArgAt(const Corvane::UI::UIArgs& args, std::size_t index) {
  if (const auto* v = Corvane::UI::ArgAt<std::int32_t>(args, index)) return *v;
  if (const auto* v = Corvane::UI::ArgAt<std::int16_t>(args, index)) return *v;
  if (const auto* v = Corvane::UI::ArgAt<std::int8_t>(args, index)) return *v;
  return std::nullopt;
}
