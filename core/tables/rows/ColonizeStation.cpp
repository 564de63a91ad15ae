#include <fmt/format.h>

#include "core/tables/rows/Buildings.h"
#include "platform/ui/Localization.h"

std::string ColonizeStation::GetName() const {
  if (!customName.empty()) return customName;
  const char* mark = nullptr;
  switch (type) {
    case 1: mark = "H"; break;
    case 2: mark = "R"; break;
    case 3: mark = "K"; break;
    default: return {};
  }
  const std::string typeName = plat::ui::Localization::Get("colonize_type" + std::to_string(type) + "_name");
  return fmt::format("{}-{}{}", typeName, mark, uid);
}
