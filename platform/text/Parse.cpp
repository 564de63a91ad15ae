#include "platform/text/Parse.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "platform/text/Case.h"
#include "platform/text/TextErrors.h"

namespace plat::text::detail {
namespace {

constexpr int kExponentCap = 1000000000;
constexpr std::size_t kQuotedTextBytes = 40;

bool isWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text between leading white space and trailing white space or NULs.
std::string_view core(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size() && isWhite(s[begin])) ++begin;
  std::size_t end = s.size();
  while (end > begin && s[end - 1] == '\0') --end;
  while (end > begin && isWhite(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

struct Scanned {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
  bool exponentNegative = false;
  long long exponent = 0;
};

// Reads [sign]digits[,digits...][.digits][e[sign]digits] exactly; false when
// the text has anything else, or no digit before the exponent.
bool scan(std::string_view t, bool allowDecimal, bool allowThousands, Scanned& out) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) out.negative = t[i++] == '-';
  for (; i < t.size(); ++i) {
    if (isAsciiDigit(t[i])) {
      out.integerDigits.push_back(t[i]);
    } else if (t[i] == ',' && allowThousands && !out.integerDigits.empty()) {
    } else {
      break;
    }
  }
  if (allowDecimal && i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && isAsciiDigit(t[i]); ++i) out.fractionDigits.push_back(t[i]);
  }
  if (out.integerDigits.empty() && out.fractionDigits.empty()) return false;
  if (allowDecimal && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) out.exponentNegative = t[i++] == '-';
    if (i == t.size() || !isAsciiDigit(t[i])) return false;
    for (; i < t.size() && isAsciiDigit(t[i]); ++i) {
      if (out.exponent < kExponentCap) out.exponent = out.exponent * 10 + (t[i] - '0');
    }
  }
  return i == t.size();
}

template <typename T>
bool parseSymbol(std::string_view t, T& out) {
  const std::string upper = ToUpperInvariant(t);
  bool negative = false;
  std::string_view body = upper;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (body == "INFINITY") {
    out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return true;
  }
  if (body == "NAN") {
    out = std::numeric_limits<T>::quiet_NaN();
    return true;
  }
  return false;
}

template <typename T>
ParseStatus parseFloat(std::string_view s, bool allowThousands, T& out) {
  const std::string_view t = core(s);
  Scanned n;
  if (!scan(t, true, allowThousands, n)) return parseSymbol(t, out) ? ParseStatus::Ok : ParseStatus::Malformed;
  const std::size_t firstNonZero = n.integerDigits.find_first_not_of('0');
  const bool integerZero = firstNonZero == std::string::npos;
  const std::size_t fractionNonZero = n.fractionDigits.find_first_not_of('0');
  if (integerZero && fractionNonZero == std::string::npos) {
    out = n.negative ? -T{0} : T{0};
    return ParseStatus::Ok;
  }
  std::string clean = integerZero ? "0" : n.integerDigits.substr(firstNonZero);
  clean += '.';
  clean += n.fractionDigits;
  clean += n.exponentNegative ? "e-" : "e";
  clean += std::to_string(n.exponent);
  T value{};
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Which way it fell out: the decimal position of the first digit.
    const long long integerLength = integerZero ? 0 : static_cast<long long>(n.integerDigits.size() - firstNonZero);
    const long long lead = integerZero ? -static_cast<long long>(fractionNonZero) : integerLength;
    const long long magnitude = (n.exponentNegative ? -n.exponent : n.exponent) + lead;
    value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T{0};
  } else if (result.ec != std::errc{}) {
    return ParseStatus::Malformed;
  }
  out = n.negative ? -value : value;
  return ParseStatus::Ok;
}

// Digits to a magnitude; false when it passes limit.
bool accumulate(const std::string& digits, std::uint64_t limit, std::uint64_t& out) {
  std::uint64_t v = 0;
  for (char c : digits) {
    const auto d = static_cast<std::uint64_t>(c - '0');
    if (v > (limit - d) / 10) return false;
    v = v * 10 + d;
  }
  out = v;
  return true;
}

}  // namespace

ParseStatus parseSigned(std::string_view s, bool allowThousands, std::int64_t min, std::int64_t max, std::int64_t& out) {
  Scanned n;
  if (!scan(core(s), false, allowThousands, n)) return ParseStatus::Malformed;
  const std::uint64_t limit = n.negative ? std::uint64_t{0} - static_cast<std::uint64_t>(min) : static_cast<std::uint64_t>(max);
  std::uint64_t magnitude = 0;
  if (!accumulate(n.integerDigits, limit, magnitude)) return ParseStatus::Overflow;
  out = n.negative ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude) : static_cast<std::int64_t>(magnitude);
  return ParseStatus::Ok;
}

ParseStatus parseUnsigned(std::string_view s, bool allowThousands, std::uint64_t max, std::uint64_t& out) {
  Scanned n;
  if (!scan(core(s), false, allowThousands, n)) return ParseStatus::Malformed;
  std::uint64_t magnitude = 0;
  if (!accumulate(n.integerDigits, max, magnitude)) return ParseStatus::Overflow;
  if (n.negative && magnitude != 0) return ParseStatus::Overflow;
  out = magnitude;
  return ParseStatus::Ok;
}

ParseStatus parseFloating(std::string_view s, bool allowThousands, float& out) { return parseFloat(s, allowThousands, out); }
ParseStatus parseFloating(std::string_view s, bool allowThousands, double& out) { return parseFloat(s, allowThousands, out); }

void throwParseFailure(ParseStatus status, std::string_view s) {
  std::string shown(s.substr(0, kQuotedTextBytes));
  if (status == ParseStatus::Overflow) {
    throw OverflowError("Value was either too large or too small for the type: \"" + shown + "\"");
  }
  throw FormatError("Input string was not in a correct format: \"" + shown + "\"");
}

}  // namespace plat::text::detail
