#pragma once
// Ordinal comparisons: code unit by code unit in UTF-16 order, the order of
// the original platform's ordinal compare (so U+FFFD sorts after an emoji,
// unlike a byte compare of UTF-8). Searches with an empty value succeed.
#include <string_view>

namespace plat::text {

// Negative, zero or positive as a sorts before, with or after b.
int CompareOrdinal(std::string_view a, std::string_view b);
// Equal after mapping both to invariant upper case (Case.h).
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view value);

// A strict weak order for sorting by ordinal text.
struct OrdinalLess {
  bool operator()(std::string_view a, std::string_view b) const { return CompareOrdinal(a, b) < 0; }
};

}  // namespace plat::text
