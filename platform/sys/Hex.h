#pragma once
// Lower-case hexadecimal text of bytes, and back.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

std::string toHex(std::string_view bytes);
// Absent for an odd length or a character that is not a hex digit (either case accepted).
std::optional<std::string> fromHex(std::string_view hex);

}  // namespace plat
