#pragma once
// Texts of object files are UTF-8; malformed sequences are replaced by U+FFFD
// as the platform's decoder does, so later JSON and XML output never fails.
#include <string>
#include <string_view>

namespace plat::nrbf {

std::string sanitizeUtf8(std::string_view bytes);
// Length in bytes of the UTF-8 sequence that starts with this byte, 0 if none does.
int utf8SequenceLength(unsigned char lead);

}  // namespace plat::nrbf
