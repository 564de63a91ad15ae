#include "social/chat/ChatLineText.h"

#include <array>
#include <limits>

#include "platform/text/Parse.h"
#include "platform/text/Utf16Ops.h"
#include "platform/text/Utf.h"

namespace chat_line {

namespace {

constexpr int kSuffixUnits = 10;
constexpr std::array<std::u16string_view, 3> kFleetSuffixes = {u"\u6218\u8230\u9635\u578b[/url]", u"tion[/url]",
                                                               u"\u6230\u8266\u9663\u578b[/url]"};

// A number by TryParse rules, read in place when the piece is plain digits that cannot
// overflow the type (the usual code or cell) or holds a byte no number can (as most
// bracketed words do); only the rest goes to the general reader.
template <class T>
std::optional<T> wholeNumber(std::string_view piece) {
  constexpr std::size_t kSafeDigits = std::numeric_limits<T>::digits10;
  T value = 0;
  bool plain = !piece.empty() && piece.size() <= kSafeDigits;
  for (const char c : piece) {
    if (c >= '0' && c <= '9') {
      if (plain) value = static_cast<T>(value * 10 + (c - '0'));
      continue;
    }
    // Signs, white space and trailing NULs may belong to a number; nothing else may.
    if (c != '+' && c != '-' && c != ' ' && c != '\0' && (c < '\t' || c > '\r')) return std::nullopt;
    plain = false;
  }
  if (plain) return value;
  return plat::text::TryParse<T>(piece);
}

// What MapPosition looks for, by byte.
constexpr std::uint8_t kOther = 0, kComma = 1, kBracket = 2;
constexpr std::array<std::uint8_t, 256> kCellSeparators = [] {
  std::array<std::uint8_t, 256> kinds{};
  kinds[static_cast<unsigned char>(',')] = kComma;
  kinds[static_cast<unsigned char>('[')] = kBracket;
  kinds[static_cast<unsigned char>(']')] = kBracket;
  return kinds;
}();

// The cell of the piece [start, end) split at its one comma; none unless both halves
// are whole 32-bit numbers.
std::optional<std::pair<std::int32_t, std::int32_t>> cellBetween(std::string_view text, std::size_t start,
                                                                 std::size_t comma, std::size_t end) {
  const auto x = wholeNumber<std::int32_t>(text.substr(start, comma - start));
  const auto y = wholeNumber<std::int32_t>(text.substr(comma + 1, end - comma - 1));
  if (!x || !y) return std::nullopt;
  return std::make_pair(*x, *y);
}

}  // namespace

std::optional<ReplayCodeAt> FindReplayCode(std::string_view text) {
  const std::size_t s = text.find('[');
  if (s == std::string_view::npos) return std::nullopt;
  const std::size_t e = text.find(']');
  if (e == std::string_view::npos || e < 1 || e < s) return std::nullopt;
  const std::optional<std::int64_t> code = wholeNumber<std::int64_t>(text.substr(s + 1, e - s - 1));
  if (!code || *code == 0) return std::nullopt;
  return ReplayCodeAt{*code, s, e};
}

std::optional<std::pair<std::int32_t, std::int32_t>> MapPosition(std::string_view text) {
  // The pieces between brackets (and before the first, after the last), walked once in
  // place (the separators are ASCII, so no UTF-8 sequence holds them): the first with
  // exactly one comma gives the cell, in a text that holds both brackets.
  bool open = false;
  bool close = false;
  const auto cellEndingAt = [&](std::size_t start, std::size_t comma, std::size_t end)
      -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    if (!open && text.find('[', end) == std::string_view::npos) return std::nullopt;
    if (!close && text.find(']', end) == std::string_view::npos) return std::nullopt;
    return cellBetween(text, start, comma, end);
  };
  std::size_t start = 0;
  std::size_t comma = 0;
  int commas = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t kind = kCellSeparators[static_cast<unsigned char>(text[i])];
    if (kind == kOther) continue;
    if (kind == kComma) {
      if (commas++ == 0) comma = i;
      continue;
    }
    (text[i] == '[' ? open : close) = true;
    if (commas == 1) return cellEndingAt(start, comma, i);
    start = i + 1;
    commas = 0;
  }
  if (commas == 1) return cellEndingAt(start, comma, text.size());
  return std::nullopt;
}

bool HasLinkSuffix(std::string_view text) { return plat::text::Utf16Length(text) >= kSuffixUnits; }

bool EndsAsSharedFleet(std::string_view text) {
  const std::u16string units = plat::text::ToUtf16(text);
  if (units.size() < static_cast<std::size_t>(kSuffixUnits)) return false;
  const std::u16string_view tail = std::u16string_view(units).substr(units.size() - kSuffixUnits);
  for (std::u16string_view suffix : kFleetSuffixes) {
    if (tail == suffix) return true;
  }
  return false;
}

std::string_view LastLinkPayload(std::string_view text) {
  static constexpr std::string_view kOpen = "[url=";
  const std::size_t open = text.rfind(kOpen);
  if (open == std::string_view::npos) return {};
  const std::string_view rest = text.substr(open + kOpen.size());
  const std::size_t close = rest.find(']');
  return close == std::string_view::npos ? std::string_view() : rest.substr(0, close);
}

std::string SharePayload(std::string_view payload) {
  std::string json(payload);
  for (char& c : json) {
    if (c == '<') c = '[';
    if (c == '>') c = ']';
  }
  return json;
}

std::string EscapeKeepingLinks(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('[', i);
    if (open == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, open - i));
    const std::string_view rest = text.substr(open);
    if (rest.starts_with("[/url]")) {
      out.append("[/url]");
      i = open + 6;
      continue;
    }
    if (rest.starts_with("[url=")) {
      const std::size_t close = rest.find(']');
      if (close != std::string_view::npos) {
        out.append(rest.substr(0, close + 1));
        i = open + close + 1;
        continue;
      }
    }
    out.append("[[]");
    i = open + 1;
  }
  return out;
}

}  // namespace chat_line
