#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text/CustomNumberFormat.h"
#include "platform/text/Case.h"
#include "platform/text/NumberDigits.h"
#include "platform/text/TextErrors.h"

namespace plat::text {
namespace {

using detail::appendExponent;
using detail::Digits;

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kPositiveInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // ¤
// Digits of the original platform's float conversions, and the wider ones
// used when a format asks for more significant digits than they hold.
constexpr int kDoubleDigits = 15;
constexpr int kDoubleDigitsMax = 17;
constexpr int kFloatDigits = 7;
constexpr int kFloatDigitsMax = 9;

struct Standard {
  char letter;
  int precision;  // -1 when absent
};

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// A letter with up to two digits is a standard format; anything else is custom.
std::optional<Standard> parseStandard(std::string_view f) {
  if (f.empty()) return Standard{'G', -1};
  if (!isAsciiLetter(f[0]) || f.size() > 3) return std::nullopt;
  int precision = -1;
  for (std::size_t i = 1; i < f.size(); ++i) {
    if (!isAsciiDigit(f[i])) return std::nullopt;
    precision = (precision < 0 ? 0 : precision * 10) + (f[i] - '0');
  }
  return Standard{f[0], precision};
}

[[noreturn]] void badFormatLetter(std::string_view format) {
  throw FormatError("Format specifier was invalid: \"" + std::string(format.substr(0, 40)) + "\"");
}

char digitAt(const Digits& n, std::size_t& i) { return i < n.digits.size() ? n.digits[i++] : '0'; }

void appendGrouped(std::string& out, const std::string& integerPart) {
  const std::size_t n = integerPart.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0 && (n - k) % 3 == 0) out.push_back(',');
    out.push_back(integerPart[k]);
  }
}

void appendFixed(std::string& out, const Digits& n, int decimals, bool grouping) {
  int digPos = n.scale;
  std::size_t i = 0;
  if (digPos > 0) {
    std::string integerPart;
    for (int k = 0; k < digPos; ++k) integerPart.push_back(digitAt(n, i));
    if (grouping) {
      appendGrouped(out, integerPart);
    } else {
      out += integerPart;
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    if (digPos < 0) {
      const int zeroes = std::min(-digPos, decimals);
      out.append(static_cast<std::size_t>(zeroes), '0');
      decimals -= zeroes;
    }
    for (; decimals > 0; --decimals) out.push_back(digitAt(n, i));
  }
}

void appendScientific(std::string& out, const Digits& n, int decimals, char expChar) {
  std::size_t i = 0;
  out.push_back(digitAt(n, i));
  if (decimals > 0) {
    out.push_back('.');
    for (int k = 0; k < decimals; ++k) out.push_back(digitAt(n, i));
  }
  appendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void appendGeneral(std::string& out, const Digits& n, int maxDigits, char expChar, bool suppressScientific) {
  int digPos = n.scale;
  bool scientific = false;
  if (!suppressScientific && (digPos > maxDigits || digPos < -3)) {
    digPos = 1;
    scientific = true;
  }
  std::size_t i = 0;
  if (digPos > 0) {
    for (; digPos > 0; --digPos) out.push_back(digitAt(n, i));
  } else {
    out.push_back('0');
  }
  if (i < n.digits.size() || digPos < 0) {
    out.push_back('.');
    for (; digPos < 0; ++digPos) out.push_back('0');
    out.append(n.digits, i);
  }
  if (scientific) appendExponent(out, n.scale - 1, expChar, 2, true);
}

std::string sign(const Digits& n) { return n.negative ? "-" : ""; }

// The formats shared by integers and floats, on digits already made.
std::string formatCommon(Digits n, const Standard& s) {
  std::string out;
  const int p = s.precision;
  switch (upper(s.letter)) {
    case 'C': {
      const int decimals = p < 0 ? 2 : p;
      detail::roundDigits(n, n.scale + decimals);
      std::string body(kCurrencySymbol);
      appendFixed(body, n, decimals, true);
      return n.negative ? "(" + body + ")" : body;
    }
    case 'F':
    case 'N': {
      const int decimals = p < 0 ? 2 : p;
      detail::roundDigits(n, n.scale + decimals);
      out = sign(n);
      appendFixed(out, n, decimals, upper(s.letter) == 'N');
      return out;
    }
    case 'E': {
      const int decimals = p < 0 ? 6 : p;
      detail::roundDigits(n, decimals + 1);
      out = sign(n);
      appendScientific(out, n, decimals, s.letter == 'e' ? 'e' : 'E');
      return out;
    }
    case 'P': {
      const int decimals = p < 0 ? 2 : p;
      if (!n.digits.empty()) n.scale += 2;
      detail::roundDigits(n, n.scale + decimals);
      out = sign(n);
      appendFixed(out, n, decimals, true);
      out += " %";
      return out;
    }
    case 'G': {
      detail::roundDigits(n, p);
      out = sign(n);
      appendGeneral(out, n, p, s.letter == 'g' ? 'e' : 'E', false);
      return out;
    }
    default:
      return {};
  }
}

bool isCommonLetter(char letter) {
  const char u = upper(letter);
  return u == 'C' || u == 'F' || u == 'N' || u == 'E' || u == 'P' || u == 'G';
}

std::string shortestText(const Digits& n, int minMaxDigits, char expChar) {
  std::string out = sign(n);
  appendGeneral(out, n, std::max(static_cast<int>(n.digits.size()), minMaxDigits), expChar, false);
  return out;
}

std::string formatFloating(double value, bool isFloat, std::string_view format) {
  if (std::isnan(value)) return std::string(kNaN);
  if (std::isinf(value)) return std::string(value > 0 ? kPositiveInfinity : kNegativeInfinity);
  const int base = isFloat ? kFloatDigits : kDoubleDigits;
  const int wide = isFloat ? kFloatDigitsMax : kDoubleDigitsMax;
  const std::optional<Standard> s = parseStandard(format);
  if (!s) return detail::formatCustom(detail::digitsOfDouble(value, base), format);
  const char u = upper(s->letter);
  const char expChar = s->letter == 'g' || s->letter == 'r' ? 'e' : 'E';
  if (u == 'R' || (u == 'G' && s->precision <= 0 && !isFloat)) {
    const Digits n = isFloat ? detail::shortestDigits(static_cast<float>(value)) : detail::shortestDigits(value);
    return shortestText(n, base, expChar);
  }
  if (!isCommonLetter(s->letter)) badFormatLetter(format);
  Standard standard = *s;
  int source = base;
  if (u == 'G') {
    if (standard.precision <= 0) standard.precision = base;
    if (standard.precision > base) source = wide;
  } else if (u == 'E' && standard.precision > base - 1) {
    source = wide;
  }
  return formatCommon(detail::digitsOfDouble(value, source), standard);
}

std::string hexText(std::uint64_t raw, bool lower, int minDigits) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, raw, 16);
  std::string digits(buffer, result.ptr);
  if (!lower) std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) { return upper(c); });
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  return digits;
}

}  // namespace

namespace detail {

std::string formatInteger(bool negative, std::uint64_t magnitude, int bits, std::string_view format) {
  const std::optional<Standard> s = parseStandard(format);
  if (!s) return formatCustom(digitsOfInteger(negative, magnitude), format);
  const char u = upper(s->letter);
  if (u == 'D') {
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < s->precision) digits.insert(0, static_cast<std::size_t>(s->precision) - digits.size(), '0');
    return negative ? "-" + digits : digits;
  }
  if (u == 'X') {
    std::uint64_t raw = negative ? std::uint64_t{0} - magnitude : magnitude;
    if (bits < 64) raw &= (std::uint64_t{1} << bits) - 1;
    return hexText(raw, s->letter == 'x', s->precision);
  }
  if (u == 'G' && s->precision <= 0) {
    const Digits n = digitsOfInteger(negative, magnitude);
    std::string out = negative ? "-" : "";
    appendGeneral(out, n, n.scale, 'E', true);
    return out;
  }
  if (!isCommonLetter(s->letter)) badFormatLetter(format);
  return formatCommon(digitsOfInteger(negative, magnitude), *s);
}

}  // namespace detail

std::string toText(bool value) { return value ? "True" : "False"; }
std::string toText(float value) { return formatFloating(value, true, {}); }
std::string toText(double value) { return formatFloating(value, false, {}); }
std::string toText(float value, std::string_view format) { return formatFloating(value, true, format); }
std::string toText(double value, std::string_view format) { return formatFloating(value, false, format); }

}  // namespace plat::text
