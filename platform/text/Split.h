#pragma once
// Splitting and replacing with the original platform's rules, which differ
// from the usual C++ helpers: empty pieces are kept unless asked otherwise
// ("a,,b" gives three pieces, "" gives one empty piece), and matching is
// ordinal. Joining is in Format.h, beside the conversion of values to text.
#include <string>
#include <string_view>
#include <vector>

namespace plat::text {

enum class SplitOptions { None, RemoveEmptyEntries };

std::vector<std::string> Split(std::string_view s, char32_t separator, SplitOptions options = SplitOptions::None);
// An empty separator matches nothing: the whole text is the one piece.
std::vector<std::string> Split(std::string_view s, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// Splits at any code point of the set (UTF-8); an empty set splits at white space.
std::vector<std::string> SplitAny(std::string_view s, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

// Replaces every occurrence, left to right without overlap. An empty oldValue
// throws ArgumentError, as on the original platform.
std::string Replace(std::string_view s, std::string_view oldValue, std::string_view newValue);
std::string Replace(std::string_view s, char32_t oldChar, char32_t newChar);

}  // namespace plat::text
