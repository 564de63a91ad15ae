/*
 * Measures, slices, searches and pads UTF-8 texts by UTF-16 code unit. The slicing, searching and
 * editing functions convert the whole text to UTF-16, check the indices against that length, work
 * there and, where they return text, convert back. Each call therefore costs time in proportion to
 * the text, which matters for CharAt in a loop. Failed checks throw through requireRange before
 * anything is cut.
 */
#include "platform/text/Utf16Ops.h"

#include <string>

#include "platform/text/TextErrors.h"
#include "platform/text/Utf.h"

namespace plat::text {
namespace {

// Gives one or two units, never none, which the fill loop in pad relies on to end. A surrogate
// comes back as U+FFFD.
std::u16string unitsOf(char32_t cp) {
  std::string utf8;
  AppendUtf8(utf8, cp);
  return ToUtf16(utf8);
}

int toIndex(std::size_t n) { return static_cast<int>(n); }

void requireRange(bool ok, const char* what) {
  if (!ok) throw ArgumentError(what);
}

std::string pad(std::string_view s, int totalWidth, char32_t padding, bool left) {
  requireRange(totalWidth >= 0, "Non-negative number required. (totalWidth)");
  const int length = Utf16Length(s);
  if (totalWidth <= length) return std::string(s);
  const std::u16string unit = unitsOf(padding);
  // Padding is added only in whole characters, so a pair is never split. With 3 units needed and a
  // two-unit padding character, one is added and the result stays one unit short of totalWidth.
  const std::size_t needed = static_cast<std::size_t>(totalWidth - length);
  std::u16string fill;
  while (fill.size() + unit.size() <= needed) fill += unit;
  const std::string fillText = FromUtf16(fill);
  return left ? fillText + std::string(s) : std::string(s) + fillText;
}

}  // namespace

// Agrees with the size of ToUtf16(s), because both read through the same decoder; an ill-formed
// sequence counts 1.
int Utf16Length(std::string_view s) {
  int units = 0;
  std::size_t pos = 0;
  while (pos < s.size()) units += Utf16Units(DecodeUtf8(s, pos));
  return units;
}

char16_t CharAt(std::string_view s, int index) {
  const std::u16string u = ToUtf16(s);
  // Unlike in Substring, an index equal to the length is refused, as there is no unit to return.
  requireRange(index >= 0 && index < toIndex(u.size()), "Index was outside the bounds of the array.");
  return u[static_cast<std::size_t>(index)];
}

std::string Substring(std::string_view s, int start) {
  const std::u16string u = ToUtf16(s);
  // A start equal to the length is allowed and gives an empty text.
  requireRange(start >= 0 && start <= toIndex(u.size()),
               "startIndex cannot be larger than length of string. (startIndex)");
  return FromUtf16(std::u16string_view(u).substr(static_cast<std::size_t>(start)));
}

std::string Substring(std::string_view s, int start, int length) {
  const std::u16string u = ToUtf16(s);
  requireRange(start >= 0 && start <= toIndex(u.size()),
               "startIndex cannot be larger than length of string. (startIndex)");
  // Subtracting from the size avoids the overflow that start + length could have. With 5 units and
  // start 2, the longest allowed length is 3.
  requireRange(length >= 0 && length <= toIndex(u.size()) - start,
               "Index and length must refer to a location within the string. (length)");
  return FromUtf16(std::u16string_view(u).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

int IndexOf(std::string_view s, std::string_view value, int start) {
  const std::u16string u = ToUtf16(s);
  requireRange(start >= 0 && start <= toIndex(u.size()), "Index was out of range. (startIndex)");
  // Both sides come from ToUtf16, which writes surrogates only in pairs, so a match cannot begin
  // or end inside a character.
  const std::size_t at = std::u16string_view(u).find(ToUtf16(value), static_cast<std::size_t>(start));
  return at == std::u16string_view::npos ? -1 : toIndex(at);
}

int IndexOf(std::string_view s, char32_t value, int start) {
  std::string text;
  // Encoding comes first, so a surrogate passed as value searches for U+FFFD.
  AppendUtf8(text, value);
  return IndexOf(s, text, start);
}

int LastIndexOf(std::string_view s, std::string_view value) {
  const std::u16string u = ToUtf16(s);
  const std::size_t at = std::u16string_view(u).rfind(ToUtf16(value));
  return at == std::u16string_view::npos ? -1 : toIndex(at);
}

int LastIndexOf(std::string_view s, char32_t value) {
  std::string text;
  AppendUtf8(text, value);
  return LastIndexOf(s, text);
}

std::string Insert(std::string_view s, int index, std::string_view value) {
  std::u16string u = ToUtf16(s);
  requireRange(index >= 0 && index <= toIndex(u.size()), "Index was out of range. (startIndex)");
  // An index between the halves of a pair separates them: a non-empty value put there ends up
  // between two U+FFFD.
  u.insert(static_cast<std::size_t>(index), ToUtf16(value));
  return FromUtf16(u);
}

std::string Remove(std::string_view s, int start) {
  std::u16string u = ToUtf16(s);
  requireRange(start >= 0 && start <= toIndex(u.size()), "startIndex must be less than length of string. (startIndex)");
  u.erase(static_cast<std::size_t>(start));
  return FromUtf16(u);
}

std::string Remove(std::string_view s, int start, int count) {
  std::u16string u = ToUtf16(s);
  requireRange(start >= 0 && count >= 0, "Non-negative number required.");
  // This also covers a start past the end: the difference is then negative, and no count passes.
  requireRange(count <= toIndex(u.size()) - start, "Index and count must refer to a location within the string. (count)");
  // Halves left side by side join up: taking 2 units at 1 from D83D DE00 D83D DE01 leaves D83D
  // DE01, a whole character.
  u.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
  return FromUtf16(u);
}

std::string PadLeft(std::string_view s, int totalWidth, char32_t padding) { return pad(s, totalWidth, padding, true); }
std::string PadRight(std::string_view s, int totalWidth, char32_t padding) { return pad(s, totalWidth, padding, false); }

}  // namespace plat::text
