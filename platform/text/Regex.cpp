/*
 * Compiles a pattern with PCRE2 and builds searching, replacing and splitting on one primitive,
 * matchAt. The constructor fills a Code once; matchAt runs its find from a byte offset and turns
 * byte spans into a RegexMatch holding its own copies. Match calls matchAt once, Matches loops
 * over it, and Replace and Split work from the list that Matches returns. Byte offsets drive the
 * searching and cutting, while UTF-16 positions are computed only for the index and length fields.
 * A search that hits a resource bound is carried up separately from an ordinary miss.
 */
#include "platform/text/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/text/Utf.h"

namespace plat::text {
namespace {

// In KiB, the unit PCRE2 takes: 64 * 1024 KiB is 64 MiB for one match call. Reaching it is
// reported like the step and depth bounds.
constexpr std::uint32_t kRegexHeapLimitKiB = 64 * 1024;
constexpr std::size_t kQuotedPatternBytes = 80;

// Limit is kept apart from None because Replace and Split must drop partial results when a search
// gave up, but not when it simply ran out of matches.
enum class Outcome { Found, None, Limit };

// Keeps log lines and error texts short: a 200-byte pattern shows its first 80 bytes and then
// "...".
std::string quotedPattern(std::string_view pattern) {
  std::string shown(pattern.substr(0, kQuotedPatternBytes));
  if (pattern.size() > kQuotedPatternBytes) shown += "...";
  return "\"" + shown + "\"";
}

}  // namespace

// UTF-16 positions of byte offsets, counted forward from the last answer.
class UnitIndex {
 public:
  explicit UnitIndex(std::string_view text) : text_(text) {}
  // Offsets that ascend cost one pass over the text in total, which is why Matches shares one
  // UnitIndex across its searches. A smaller offset restarts from zero; this happens within a
  // single match, since the end of group 0 is asked for before the start of group 1.
  int at(std::size_t byteOffset) {
    if (byteOffset < byte_) {
      byte_ = 0;
      units_ = 0;
    }
    while (byte_ < byteOffset && byte_ < text_.size()) units_ += Utf16Units(DecodeUtf8(text_, byte_));
    return units_;
  }

 private:
  std::string_view text_;
  std::size_t byte_ = 0;
  int units_ = 0;
};

namespace {

// Byte offset of a UTF-16 position (a position inside a pair rounds down).
std::size_t byteOfUnit(std::string_view text, int unit) {
  // With "a", a four-byte character (two units) and "b", unit 3 gives byte 5, while unit 2 falls
  // inside the pair and gives byte 1. A unit past the end gives text.size().
  std::size_t byte = 0;
  int units = 0;
  while (byte < text.size()) {
    std::size_t next = byte;
    units += Utf16Units(DecodeUtf8(text, next));
    if (units > unit) break;
    byte = next;
  }
  return byte;
}

// Steps by a whole code point, so that the next search does not start in the middle of a
// multi-byte sequence.
std::size_t nextCharacter(std::string_view text, std::size_t byte) {
  DecodeUtf8(text, byte);
  return byte;
}

// One static object, so the reference handed out by RegexMatch::group stays valid after the match
// itself is gone.
const RegexGroup& emptyGroup() {
  static const RegexGroup kEmpty;
  return kEmpty;
}

}  // namespace

// Owns both PCRE2 pointers and frees them once. Regex holds it through a shared_ptr to const, so
// copies of a Regex share one compiled pattern.
struct Regex::Code {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  // Group numbers as the original numbers them (unnamed groups first, then
  // named ones), each mapped to PCRE2's left-to-right number.
  std::vector<std::uint32_t> pcreNumber;
  // Each name is paired with its index into pcreNumber, which is also its index into
  // RegexMatch::groups, not with PCRE2's own number.
  std::vector<std::pair<std::string, int>> names;

  ~Code() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }

  // Spans of the groups in the original's numbering, byte offsets.
  struct Spans {
    std::vector<std::pair<std::size_t, std::size_t>> groups;  // PCRE2_UNSET when not matched
  };

  // On Found, out.groups has one entry for each entry of pcreNumber, in that order, with entry 0
  // the whole match. On the other outcomes out is left untouched.
  Outcome find(std::string_view input, std::size_t start, Spans& out) const {
    // Match data is created for each call, sized from the pattern to hold every group, so the
    // const Code keeps no result between searches.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    if (data == nullptr) return Outcome::None;
    // The whole input goes in with a start offset, rather than a substring, so that look-behind,
    // \b and ^ still see the text before the start.
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), start, 0, data, context);
    Outcome outcome = Outcome::Found;
    if (rc == PCRE2_ERROR_NOMATCH) {
      outcome = Outcome::None;
    } else if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT) {
      outcome = Outcome::Limit;
    } else if (rc < 0) {
      // Any other PCRE2 error is logged and then counts as a plain miss, so limitReached stays
      // false for it.
      PCRE2_UCHAR message[256];
      pcre2_get_error_message(rc, message, sizeof message);
      log::warning("Regex match failed: " + std::string(reinterpret_cast<const char*>(message)));
      outcome = Outcome::None;
    } else {
      const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
      const std::uint32_t pairs = pcre2_get_ovector_count(data);
      out.groups.clear();
      for (std::uint32_t n : pcreNumber) {
        // A group in an untaken branch, such as (b) when "(a)|(b)" matches "a", is unset. It still
        // gets an entry, because dropping it would shift the numbers of the groups after it.
        if (n < pairs && ovector[2 * n] != PCRE2_UNSET) {
          out.groups.emplace_back(ovector[2 * n], ovector[2 * n + 1]);
        } else {
          out.groups.emplace_back(PCRE2_UNSET, PCRE2_UNSET);
        }
      }
    }
    pcre2_match_data_free(data);
    return outcome;
  }
};

const RegexGroup& RegexMatch::group(std::size_t number) const {
  return number < groups.size() ? groups[number] : emptyGroup();
}

const RegexGroup& RegexMatch::group(std::string_view name) const {
  // Names are compared exactly, and an unknown one gives the same shared empty group as a number
  // out of range.
  for (const auto& [groupName, number] : names) {
    if (groupName == name) return group(static_cast<std::size_t>(number));
  }
  return emptyGroup();
}

Regex::Regex(std::string_view pattern, RegexOptions options) : pattern_(pattern) {
  const auto has = [options](RegexOptions o) { return (static_cast<unsigned>(options) & static_cast<unsigned>(o)) != 0; };
  // PCRE2_MATCH_INVALID_UTF lets a search run over input with broken UTF-8 instead of failing with
  // an error.
  std::uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  if (has(RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
  if (has(RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
  if (has(RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
  if (has(RegexOptions::ExplicitCapture)) flags |= PCRE2_NO_AUTO_CAPTURE;
  if (has(RegexOptions::IgnorePatternWhitespace)) flags |= PCRE2_EXTENDED;

  pcre2_compile_context* compileContext = pcre2_compile_context_create(nullptr);
  // Fixes the newline to \n whatever default PCRE2 was built with; "." and "$" depend on it.
  pcre2_set_newline(compileContext, PCRE2_NEWLINE_LF);
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
                                       &errorOffset, compileContext);
  pcre2_compile_context_free(compileContext);
  if (compiled == nullptr) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(errorCode, message, sizeof message);
    // Returning here leaves code_ null, which is what makes ok() false and has matchAt answer with
    // an unsuccessful match.
    error_ = "Invalid pattern " + quotedPattern(pattern) + " at offset " + std::to_string(errorOffset) + ": " +
             reinterpret_cast<const char*>(message);
    return;
  }
  auto code = std::make_shared<Code>();
  code->code = compiled;
  code->context = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(code->context, kRegexMatchLimit);
  pcre2_set_depth_limit(code->context, kRegexDepthLimit);
  pcre2_set_heap_limit(code->context, kRegexHeapLimitKiB);

  std::uint32_t captureCount = 0;
  std::uint32_t nameCount = 0;
  std::uint32_t entrySize = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(compiled, PCRE2_INFO_CAPTURECOUNT, &captureCount);
  pcre2_pattern_info(compiled, PCRE2_INFO_NAMECOUNT, &nameCount);
  pcre2_pattern_info(compiled, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
  pcre2_pattern_info(compiled, PCRE2_INFO_NAMETABLE, &table);
  std::vector<std::pair<std::uint32_t, std::string>> named;
  for (std::uint32_t k = 0; k < nameCount; ++k) {
    // Each table entry is a two-byte group number, high byte first, then the zero-terminated name:
    // bytes 1 and 2 read as 1 * 256 + 2 = 258.
    const PCRE2_SPTR entry = table + static_cast<std::size_t>(k) * entrySize;
    named.emplace_back((static_cast<std::uint32_t>(entry[0]) << 8) | entry[1], reinterpret_cast<const char*>(entry + 2));
  }
  // PCRE2 lists names alphabetically; sorting by number restores pattern order. For
  // "(?<b>x)(?<a>y)" the table has a before b, but b must come first.
  std::sort(named.begin(), named.end());
  // Slot 0 is the whole match. In "(?<n>x)(y)" PCRE2 numbers n as 1 and (y) as 2; the loops below
  // build {0, 2, 1}, so group 1 is (y) and n is group 2.
  code->pcreNumber.push_back(0);
  for (std::uint32_t n = 1; n <= captureCount; ++n) {
    const bool isNamed = std::any_of(named.begin(), named.end(), [n](const auto& e) { return e.first == n; });
    if (!isNamed) code->pcreNumber.push_back(n);
  }
  for (const auto& [number, name] : named) {
    // The size before the push is the index the group is about to take, so the name must be
    // recorded first.
    code->names.emplace_back(name, static_cast<int>(code->pcreNumber.size()));
    code->pcreNumber.push_back(number);
  }
  code_ = std::move(code);
}

// Has three results: nullopt when a bound was reached, an unsuccessful match for a miss or an
// uncompiled pattern, and a filled match otherwise.
std::optional<RegexMatch> Regex::matchAt(std::string_view input, std::size_t byteStart, UnitIndex& units) const {
  RegexMatch match;
  if (!code_) return match;
  Code::Spans spans;
  const Outcome outcome = code_->find(input, byteStart, spans);
  if (outcome == Outcome::Limit) {
    log::warning("Regex " + quotedPattern(pattern_) + " reached its match limit; treated as no match");
    return std::nullopt;
  }
  if (outcome == Outcome::None) return match;
  for (const auto& [begin, end] : spans.groups) {
    RegexGroup g;
    if (begin != PCRE2_UNSET) {
      g.success = true;
      g.value = std::string(input.substr(begin, end - begin));
      g.index = units.at(begin);
      g.length = units.at(end) - g.index;
    }
    match.groups.push_back(std::move(g));
  }
  match.names = code_->names;
  // front() is valid because pcreNumber starts with 0, so a found match has at least one group.
  const RegexGroup& whole = match.groups.front();
  match.success = true;
  match.value = whole.value;
  match.index = whole.index;
  match.length = whole.length;
  match.byteIndex = spans.groups.front().first;
  match.byteLength = spans.groups.front().second - spans.groups.front().first;
  return match;
}

bool Regex::IsMatch(std::string_view input) const { return Match(input).success; }

RegexMatch Regex::Match(std::string_view input, int start) const {
  UnitIndex units(input);
  // A negative start is raised to 0 before it is turned into a byte offset.
  std::optional<RegexMatch> m = matchAt(input, byteOfUnit(input, std::max(start, 0)), units);
  if (!m) {
    RegexMatch failed;
    failed.limitReached = true;
    return failed;
  }
  return *m;
}

std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
  std::vector<RegexMatch> all;
  UnitIndex units(input);
  std::size_t byte = 0;
  // The test is <= so that an empty match at the very end is found: "x*" over "ab" matches at 0, 1
  // and 2.
  while (byte <= input.size()) {
    std::optional<RegexMatch> m = matchAt(input, byte, units);
    // The marker goes last, after the matches already found. Replace and Split look for it with
    // back(), so nothing may be added behind it.
    if (!m) {
      RegexMatch failed;
      failed.limitReached = true;
      all.push_back(std::move(failed));
      break;
    }
    if (!m->success) break;
    const std::size_t begin = m->byteIndex;
    const std::size_t end = begin + m->byteLength;
    all.push_back(std::move(*m));
    if (end == begin) {
      // After an empty match the next search starts one character on.
      if (end >= input.size()) break;
      byte = nextCharacter(input, end);
    } else {
      byte = end;
    }
  }
  return all;
}

namespace {

// The replacement for one match; refs are in the original's numbering.
std::string expand(std::string_view replacement, const RegexMatch& m, std::string_view input, std::size_t matchBegin,
                   std::size_t matchEnd) {
  std::string out;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    // A "$" as the last character has nothing to refer to and is copied.
    if (c != '$' || i + 1 >= replacement.size()) {
      out.push_back(c);
      continue;
    }
    const char next = replacement[i + 1];
    if (next == '$') {
      out.push_back('$');
      ++i;
    } else if (next == '&') {
      out += m.value;
      ++i;
    } else if (next == '`') {
      out.append(input.substr(0, matchBegin));
      ++i;
    } else if (next == '\'') {
      out.append(input.substr(matchEnd));
      ++i;
    } else if (next == '+') {
      // Last means highest in the renumbered order, so a named group comes before any unnamed one
      // here. It gives empty text if that group did not match.
      out += m.groups.size() > 1 ? m.groups.back().value : std::string();
      ++i;
    } else if (next == '_') {
      out.append(input);
      ++i;
    } else if (next >= '0' && next <= '9') {
      std::size_t k = i + 1;
      std::size_t number = 0;
      // Takes all the digits at once: with three groups "$12" is not group 1 followed by "2" but
      // an unknown group 12, and is copied as "$12". The cap stops the number growing past seven
      // digits, so it cannot overflow.
      while (k < replacement.size() && replacement[k] >= '0' && replacement[k] <= '9') {
        if (number < 1000000) number = number * 10 + static_cast<std::size_t>(replacement[k] - '0');
        ++k;
      }
      if (number < m.groups.size()) {
        out += m.groups[number].value;
        i = k - 1;
      } else {
        out.push_back('$');
      }
    } else if (next == '{') {
      const std::size_t close = replacement.find('}', i + 2);
      if (close == std::string_view::npos) {
        out.push_back('$');
        continue;
      }
      const std::string_view ref = replacement.substr(i + 2, close - i - 2);
      const bool numeric = !ref.empty() && std::all_of(ref.begin(), ref.end(), [](char d) { return d >= '0' && d <= '9'; });
      const RegexGroup* g = nullptr;
      // Fewer than seven digits keeps stoul within range. Longer digit runs go to the name lookup.
      if (numeric && ref.size() < 7) {
        const std::size_t number = std::stoul(std::string(ref));
        if (number < m.groups.size()) g = &m.groups[number];
      } else {
        for (const auto& [name, number] : m.names) {
          if (name == ref) g = &m.groups[static_cast<std::size_t>(number)];
        }
      }
      if (g != nullptr) {
        out += g->value;
        i = close;
      } else {
        // Only the "$" is written and i stays put, so the loop then copies "{name}" as ordinary
        // text.
        out.push_back('$');
      }
    } else {
      out.push_back('$');
    }
  }
  return out;
}

}  // namespace

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
  const std::vector<RegexMatch> all = Matches(input);
  // All or nothing: matches found before the bound was reached are not applied.
  if (!all.empty() && all.back().limitReached) return std::string(input);
  std::string out;
  std::size_t copied = 0;
  for (const RegexMatch& m : all) {
    const std::size_t begin = m.byteIndex;
    const std::size_t end = begin + m.byteLength;
    // Cuts by byte offset, as input is UTF-8. Replacing \d+ in "a1b22" with "[$0]" copies "a",
    // adds "[1]", copies "b" and adds "[22]".
    out.append(input.substr(copied, begin - copied));
    out += expand(replacement, m, input, begin, end);
    copied = end;
  }
  out.append(input.substr(copied));
  return out;
}

std::vector<std::string> Regex::Split(std::string_view input) const {
  const std::vector<RegexMatch> all = Matches(input);
  if (all.empty() || all.back().limitReached) return {std::string(input)};
  std::vector<std::string> pieces;
  std::size_t previous = 0;
  for (const RegexMatch& m : all) {
    pieces.emplace_back(input.substr(previous, m.byteIndex - previous));
    previous = m.byteIndex + m.byteLength;
    for (std::size_t g = 1; g < m.groups.size(); ++g) {
      // Splitting "a,b" at "(,)" gives "a", ",", "b". A group that took no part adds nothing,
      // while one that matched empty text adds an empty piece.
      if (m.groups[g].success) pieces.push_back(m.groups[g].value);
    }
  }
  pieces.emplace_back(input.substr(previous));
  return pieces;
}

bool Regex::IsMatch(std::string_view input, std::string_view pattern, RegexOptions options) {
  // Compiles the pattern on every call; code that reuses a pattern does better to keep a Regex.
  const Regex regex(pattern, options);
  if (!regex.ok()) {
    log::warning(regex.error());
    return false;
  }
  return regex.IsMatch(input);
}

std::string Regex::Replace(std::string_view input, std::string_view pattern, std::string_view replacement,
                           RegexOptions options) {
  const Regex regex(pattern, options);
  if (!regex.ok()) {
    log::warning(regex.error());
    return std::string(input);
  }
  return regex.Replace(input, replacement);
}

}  // namespace plat::text
