#include "platform/text/NumberDigits.h"

#include <charconv>
#include <cmath>

namespace plat::text::detail {

Digits fromScientific(const char* begin, const char* end, bool negative) {
  Digits number;
  number.negative = negative;
  const char* p = begin;
  std::string digits;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  // The buffer is not terminated: read the exponent within [p + 1, end) only.
  int exponent = 0;
  if (p != end) {
    const char* e = p + 1;
    if (e != end && *e == '+') ++e;
    std::from_chars(e, end, exponent);
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number.negative = false;
    return number;
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  number.digits = digits.substr(first);
  number.scale = exponent + 1 - static_cast<int>(first);
  return number;
}

namespace {

template <typename T>
Digits special(T value, bool& handled) {
  Digits number;
  handled = true;
  if (std::isnan(value)) {
    number.kind = Digits::Kind::NaN;
  } else if (std::isinf(value)) {
    number.kind = value > 0 ? Digits::Kind::PositiveInfinity : Digits::Kind::NegativeInfinity;
  } else {
    handled = false;
  }
  return number;
}

template <typename T>
Digits shortest(T value) {
  bool handled = false;
  Digits number = special(value, handled);
  if (handled) return number;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  number = fromScientific(buffer, result.ptr, false);
  number.negative = std::signbit(value);
  return number;
}

}  // namespace

Digits digitsOfInteger(bool negative, std::uint64_t magnitude) {
  Digits number;
  if (magnitude == 0) return number;
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  std::string digits(buffer, result.ptr);
  number.scale = static_cast<int>(digits.size());
  digits.erase(digits.find_last_not_of('0') + 1);
  number.digits = digits;
  number.negative = negative;
  return number;
}

Digits digitsOfDouble(double value, int significant) {
  bool handled = false;
  Digits number = special(value, handled);
  if (handled) return number;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                    significant - 1);
  return fromScientific(buffer, result.ptr, value < 0);
}

Digits shortestDigits(double value) { return shortest(value); }
Digits shortestDigits(float value) { return shortest(value); }

void appendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out.push_back(expChar);
  if (value < 0) {
    out.push_back('-');
    value = -value;
  } else if (positiveSign) {
    out.push_back('+');
  }
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

void roundDigits(Digits& number, int count) {
  std::string& d = number.digits;
  int i = 0;
  while (i < count && i < static_cast<int>(d.size())) ++i;
  if (i == count && i < static_cast<int>(d.size()) && d[static_cast<std::size_t>(i)] >= '5') {
    while (i > 0 && d[static_cast<std::size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++d[static_cast<std::size_t>(i - 1)];
    } else {
      ++number.scale;
      d = "1";
      i = 1;
    }
  } else {
    while (i > 0 && d[static_cast<std::size_t>(i - 1)] == '0') --i;
  }
  d.resize(static_cast<std::size_t>(i));
  if (i == 0) {
    number.scale = 0;
    number.negative = false;
  }
}

}  // namespace plat::text::detail
