#pragma once
// The application's version file "version-android": its fourth line is
// name=value, the value being the version text whose first two '.'-separated
// parts are the main and sub version numbers in decimal ("1.23" gives 1, 23).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct VersionInfo {
  std::string text;
  std::int32_t main = 0;
  std::int32_t sub = 0;
};

// Nothing, with the reason in `problem`, when the fourth line is missing,
// lacks '=', or its value has no two decimal numbers before and after '.'.
std::optional<VersionInfo> ParseVersionFile(std::string_view file, std::string& problem);
