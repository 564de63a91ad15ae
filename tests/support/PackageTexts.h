#pragma once
// The package's English texts (tests/data/package/localization/EN.json) installed as the
// localization's table, for tests that check what a screen shows in words.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/nrbf/TreeJson.h"
#include "platform/ui/Localization.h"
#include "tests/support/AuthoredTriggers.h"

namespace testing_support {

// A missing or damaged file installs an empty table.
inline void LoadPackageTexts() {
  const std::optional<std::string> text =
      readWholeFile(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package/localization/EN.json");
  const plat::nrbf::Json json = text ? plat::nrbf::Json::parse(*text, nullptr, false) : plat::nrbf::Json();
  plat::ui::Localization::Table table;
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      if (value.is_string()) table.emplace(key, value.get<std::string>());
    }
  }
  plat::ui::Localization::SetTable("EN", std::move(table));
}

}  // namespace testing_support
