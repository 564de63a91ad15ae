#pragma once
// SHA-256 of bytes as 64 upper-case hexadecimal digits, and a compare of two such
// texts that ignores case.
#include <string>
#include <string_view>

namespace plat::sys {

std::string sha256Hex(std::string_view bytes);
// True when the texts are equal letter by letter, ignoring ASCII case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace plat::sys
