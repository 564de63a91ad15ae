/*
 * Trims UTF-8 text by whole code points and tests it for being empty or blank. The Trim functions
 * all end in trimWith, which takes the ends to trim and a test for the characters to remove; the
 * forms with a character list reach it through trimSet. IsWhiteSpace is the shared definition of
 * white space, used for plain trimming, for an empty character list and for the blank tests.
 */
#include "platform/text/Trim.h"

#include <algorithm>
#include <vector>

#include "platform/text/Utf.h"

namespace plat::text {
namespace {

enum class Ends { Start, End, Both };

template <typename Pred>
std::string trimWith(std::string_view s, Ends ends, Pred trimmed) {
  std::size_t begin = 0;
  std::size_t end = s.size();
  if (ends != Ends::End) {
    std::size_t pos = 0;
    while (pos < s.size()) {
      const std::size_t at = pos;
      if (!trimmed(DecodeUtf8(s, pos))) {
        // Decoding has already moved past the first kept character, so pos goes back to its start.
        pos = at;
        break;
      }
    }
    begin = pos;
  }
  if (ends != Ends::Start) {
    // Walk forward, remembering where the last kept character ends.
    std::size_t pos = begin;
    // For " a b " begin is 1 and keptEnd moves to 2 after "a" and 4 after "b", giving "a b"; the
    // inner space is kept because a later character is. If everything was trimmed, keptEnd stays
    // at begin and the result is empty.
    std::size_t keptEnd = begin;
    while (pos < s.size()) {
      if (!trimmed(DecodeUtf8(s, pos))) keptEnd = pos;
    }
    end = keptEnd;
  }
  return std::string(s.substr(begin, end - begin));
}

std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  std::size_t pos = 0;
  while (pos < s.size()) out.push_back(DecodeUtf8(s, pos));
  return out;
}

std::string trimSet(std::string_view s, std::string_view characters, Ends ends) {
  if (characters.empty()) return trimWith(s, ends, IsWhiteSpace);
  const std::vector<char32_t> set = codePoints(characters);
  return trimWith(s, ends, [&set](char32_t c) { return std::find(set.begin(), set.end(), c) != set.end(); });
}

// Empty text counts as white space, which the IsNullOrWhiteSpace forms rely on.
bool allWhiteSpace(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (!IsWhiteSpace(DecodeUtf8(s, pos))) return false;
  }
  return true;
}

}  // namespace

// Narrower than IsWhiteSpace: vertical tab and form feed are not included.
bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsWhiteSpace(char32_t c) {
  if (c == U' ' || (c >= 0x09 && c <= 0x0D)) return true;
  // Settles the rest of ASCII early, before the longer list of comparisons.
  if (c < 0x85) return false;
  // The range stops at 0x200A, so the zero-width space 0x200B is not white space and is not
  // trimmed.
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Trim(std::string_view s) { return trimWith(s, Ends::Both, IsWhiteSpace); }
std::string TrimStart(std::string_view s) { return trimWith(s, Ends::Start, IsWhiteSpace); }
std::string TrimEnd(std::string_view s) { return trimWith(s, Ends::End, IsWhiteSpace); }
std::string Trim(std::string_view s, std::string_view characters) { return trimSet(s, characters, Ends::Both); }
std::string TrimStart(std::string_view s, std::string_view characters) { return trimSet(s, characters, Ends::Start); }
std::string TrimEnd(std::string_view s, std::string_view characters) { return trimSet(s, characters, Ends::End); }

// Takes raw pointers so that null is tested before any string_view is built from it, which would
// be undefined. The text ends at its first NUL here, whereas the other forms count an embedded NUL
// as a character.
bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
bool IsNullOrEmpty(const std::string& s) { return s.empty(); }
// A missing value and an empty one give the same answer.
bool IsNullOrEmpty(const std::optional<std::string>& s) { return !s || s->empty(); }
bool IsNullOrWhiteSpace(const char* s) { return s == nullptr || allWhiteSpace(s); }
bool IsNullOrWhiteSpace(std::string_view s) { return allWhiteSpace(s); }
bool IsNullOrWhiteSpace(const std::string& s) { return allWhiteSpace(s); }
bool IsNullOrWhiteSpace(const std::optional<std::string>& s) { return !s || allWhiteSpace(*s); }

}  // namespace plat::text
