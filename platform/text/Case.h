#pragma once
// Invariant upper and lower case of ASCII and the Latin letters (Latin-1,
// Latin Extended-A, the pairs of Latin Extended-B and Extended Additional that
// Vietnamese and other European languages use). Other characters, and the
// Turkish dotted and dotless i, map to themselves, as in the invariant culture.
#include <string>
#include <string_view>

namespace plat::text {

char32_t ToUpperInvariant(char32_t c);
char32_t ToLowerInvariant(char32_t c);
std::string ToUpperInvariant(std::string_view s);
std::string ToLowerInvariant(std::string_view s);

// '0' to '9' only, whatever the locale.
constexpr bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace plat::text
