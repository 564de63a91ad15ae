#pragma once
// Reading the host application's callback texts: one text, several values
// joined by commas, numbers in decimal, booleans "True" or "False" in any case.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/boot/Platform.h"

// A channel login text holds three comma-separated values.
inline constexpr std::size_t kChannelLoginParts = 3;

struct PlatformReport {
  Platform platform = Platform::None;
  AccountPlatform channel = AccountPlatform::None;
};

// "2,27": nothing unless two decimal numbers of 0 to 255 are joined by one comma.
std::optional<PlatformReport> ParsePlatformReport(std::string_view text);
// "true" or "false" in any case; nothing for any other text.
std::optional<bool> ParseHostBool(std::string_view text);
// The text before the first comma, and the rest after it when there is a comma.
std::pair<std::string_view, std::optional<std::string_view>> SplitPair(std::string_view text);
// The number of comma-separated values (an empty text counts as one).
std::size_t CommaParts(std::string_view text);
// The name of the channel's value, or its number when it has none.
std::string AccountPlatformName(AccountPlatform channel);
