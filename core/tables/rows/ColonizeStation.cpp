#include <fmt/format.h>

#include "core/tables/rows/Buildings.h"
#include "platform/ui/Localization.h"

namespace {
// The letter of a station type 1 to 3; null for another type.
const char* typeMark(std::int8_t type) {
  switch (type) {
    case 1: return "H";
    case 2: return "R";
    case 3: return "K";
    default: return nullptr;
  }
}
}  // namespace

std::string ColonizeStation::GetName() const {
  if (!customName.empty()) return customName;
  const char* mark = typeMark(type);
  if (!mark) return {};
  const std::string typeName = plat::ui::Localization::Get("colonize_type" + std::to_string(type) + "_name");
  return fmt::format("{}-{}{}", typeName, mark, uid);
}

std::string ColonizeStation::GetSlgName() const {
  if (!customName.empty()) return customName;
  const char* mark = typeMark(type);
  return mark ? fmt::format("{} {}", mark, uid) : std::string();
}
