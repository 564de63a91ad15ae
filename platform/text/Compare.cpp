/*
 * Compares UTF-8 texts one decoded code point at a time, deriving UTF-16 units only where two code
 * points differ, and searches by plain bytes.
 */
#include "platform/text/Compare.h"

#include "platform/text/Case.h"
#include "platform/text/Utf.h"

namespace plat::text {
namespace {

// The first UTF-16 unit of the code point, then the second (0 when none).
std::pair<char16_t, char16_t> units(char32_t cp) {
  if (cp < 0x10000) return {static_cast<char16_t>(cp), 0};
  const char32_t v = cp - 0x10000;
  // U+1F600 leaves v = 0xF600, which splits into 0xD83D and 0xDE00.
  return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

}  // namespace

int CompareOrdinal(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = DecodeUtf8(a, i);
    const char32_t cb = DecodeUtf8(b, j);
    if (ca == cb) continue;
    const auto ua = units(ca);
    const auto ub = units(cb);
    if (ua.first != ub.first) return ua.first < ub.first ? -1 : 1;
    // The code points differ, so equal first units mean unequal second units and no tie is
    // possible here.
    return ua.second < ub.second ? -1 : 1;
  }
  // One text is a prefix of the other; the longer one sorts later.
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    // No length check comes first, because texts of unequal byte length can match: long s takes
    // two bytes, "s" one.
    if (ToUpperInvariant(DecodeUtf8(a, i)) != ToUpperInvariant(DecodeUtf8(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool Contains(std::string_view s, std::string_view value) { return s.find(value) != std::string_view::npos; }

}  // namespace plat::text
