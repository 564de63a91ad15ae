#pragma once
// One colour channel read from two hexadecimal digits, the reader of ParseHexColor
// (platform/ui/Markup.h), for code that reads colours channel by channel.
#include <optional>
#include <string_view>

namespace plat::ui {

// 0 to 1 from two hexadecimal digits (either case); none unless `two` is exactly
// two such digits.
std::optional<float> ParseHexChannel(std::string_view two);

}  // namespace plat::ui
