#pragma once
// UTF-8 repair for texts that cross the wire: each ill-formed sequence (a
// stray byte, a cut sequence, an encoded surrogate, an overlong form) becomes
// one replacement character U+FFFD per maximal ill-formed part, so decoding
// never fails and an unencodable character is written as U+FFFD.
#include <string>
#include <string_view>

namespace Proto::Utf8Text {

bool isValid(std::string_view bytes);
// The bytes themselves when valid, else the repaired text.
std::string repaired(std::string_view bytes);

}  // namespace Proto::Utf8Text
