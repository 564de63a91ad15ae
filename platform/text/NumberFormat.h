#pragma once
// Numbers to text in the invariant culture of the original platform: "." before
// decimals, "," between groups of three, "-" for negatives, "NaN", "Infinity",
// "-Infinity".
//
// Default texts (toText(value), and "{0}" in Format.h):
// - integers: plain decimal digits with a leading "-" when negative;
// - float: seven significant digits, trailing zeros dropped, exponent form
//   ("1E+07", "1.5E-05") when the exponent is 7 or more or below -5; so
//   15.000001f gives "15" and 0.1f gives "0.1"; negative zero gives "0";
// - double: the shortest text that reads back as the same double, with at
//   least 15 digits of room before the exponent form (0.1 + 0.2 gives
//   "0.30000000000000004", 1e15 gives "1E+15", 1e14 "100000000000000");
//   negative zero gives "-0";
// - bool: "True" or "False".
//
// Standard formats are a letter and at most two digits of precision:
// D (integers; minimum digits), X/x (integers; hex of the type's two's
// complement, so (int16)-1 gives "FFFF"), F (fixed, default 2 decimals),
// N (fixed with groups, default 2), P (times 100, groups, a space and "%":
// 0.5 with "P1" gives "50.0 %"), E/e (one digit, decimals, exponent of at
// least three digits: 12345.0 with "E2" gives "1.23E+004"), G/g (general;
// with a precision, that many significant digits), R/r (floats; shortest
// round trip) and C (the invariant currency sign "¤", negatives in brackets).
// Any other letter, D or X on a float, R on an integer throw FormatError.
// Anything else is a custom pattern: "0" digit or zero, "#" digit if any,
// "." decimals, "," groups (or, before the decimal point, divides by 1000),
// "%" times 100, "‰" times 1000, "E0"/"E+0"/"e-0" exponents, quoted and
// backslash-escaped literals, and up to three ";"-separated sections for
// positive, negative and zero values. Floats round as NumberDigits.h says.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace plat::text {

template <typename T>
concept IntegerNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t>;

namespace detail {
std::string formatInteger(bool negative, std::uint64_t magnitude, int bits, std::string_view format);
}

std::string toText(bool value);
std::string toText(float value);
std::string toText(double value);
std::string toText(float value, std::string_view format);
std::string toText(double value, std::string_view format);

template <IntegerNumber T>
std::string toText(T value, std::string_view format) {
  const bool negative = value < 0;
  // Magnitude without signed overflow, also for the smallest value.
  const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                  : static_cast<std::uint64_t>(value);
  return detail::formatInteger(negative, magnitude, static_cast<int>(sizeof(T) * 8), format);
}

template <IntegerNumber T>
std::string toText(T value) {
  return toText(value, std::string_view{});
}

}  // namespace plat::text
