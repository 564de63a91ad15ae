#pragma once
// Regular expressions on PCRE2 in UTF mode with Unicode character classes, so
// \d, \w, \s and \b see non-ASCII letters and digits as the original
// platform's engine did; look-behind, named groups ((?<name>...)), lazy and
// possessive quantifiers and atomic groups are available. The original
// engine's class subtraction ([a-z-[aeiou]]) and balancing groups are not.
//
// Positions and lengths are in UTF-16 units, like every index the game uses.
// A malformed pattern does not throw: the Regex is not ok(), error() says
// why, and it matches nothing. Each match attempt is bounded
// (kRegexMatchLimit steps, kRegexDepthLimit backtracking depth), so a hostile
// pattern or input cannot hang the client: a search that reaches the bound
// logs a warning and counts as no match.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::text {

inline constexpr std::uint32_t kRegexMatchLimit = 1000000;
inline constexpr std::uint32_t kRegexDepthLimit = 10000;

enum class RegexOptions : unsigned {
  None = 0,
  IgnoreCase = 1,
  Multiline = 2,               // ^ and $ at every line
  Singleline = 4,              // . matches \n too
  ExplicitCapture = 8,         // only named groups capture
  IgnorePatternWhitespace = 16,
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct RegexGroup {
  bool success = false;
  std::string value;
  int index = 0;   // UTF-16 units from the start of the input
  int length = 0;  // UTF-16 units
};

struct RegexMatch {
  bool success = false;
  std::string value;
  int index = 0;   // UTF-16 units
  int length = 0;  // UTF-16 units
  std::size_t byteIndex = 0;  // the same span in the UTF-8 input
  std::size_t byteLength = 0;
  // Group 0 is the whole match; then each group by number.
  std::vector<RegexGroup> groups;
  std::vector<std::pair<std::string, int>> names;  // group name -> number
  // Set when the search stopped at the step or depth bound.
  bool limitReached = false;

  // The group of that number, or an unsuccessful empty group.
  const RegexGroup& group(std::size_t number) const;
  const RegexGroup& group(std::string_view name) const;
};

class UnitIndex;

class Regex {
 public:
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

  bool ok() const { return code_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& pattern() const { return pattern_; }

  bool IsMatch(std::string_view input) const;
  // The first match at or after start (UTF-16 units; a start past the end
  // searches from the end).
  RegexMatch Match(std::string_view input, int start = 0) const;
  // Every match, left to right; an empty match moves the search on by one character.
  std::vector<RegexMatch> Matches(std::string_view input) const;

  // Replaces every match. In the replacement $1 or ${1} is a group by number,
  // ${name} by name, $0 and $& the whole match, $` the text before it, $' the
  // text after it, $+ the last group, $_ the whole input and $$ a dollar; a
  // reference to a group that does not exist is copied as it is. When the
  // search reaches its bound the input comes back unchanged.
  std::string Replace(std::string_view input, std::string_view replacement) const;
  // The pieces between matches, with the text of any captured groups placed
  // between them as the original does. When the search reaches its bound the
  // whole input is the one piece.
  std::vector<std::string> Split(std::string_view input) const;

  // One-off forms; a malformed pattern logs a warning and matches nothing.
  static bool IsMatch(std::string_view input, std::string_view pattern, RegexOptions options = RegexOptions::None);
  static std::string Replace(std::string_view input, std::string_view pattern, std::string_view replacement,
                             RegexOptions options = RegexOptions::None);

 private:
  struct Code;
  std::shared_ptr<const Code> code_;
  std::string pattern_;
  std::string error_;

  // The first match at or after a byte offset; nullopt when the bound was reached.
  std::optional<RegexMatch> matchAt(std::string_view input, std::size_t byteStart, UnitIndex& units) const;
};

}  // namespace plat::text
