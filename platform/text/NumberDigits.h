#pragma once
// The decimal digit form that every number format works from, and the two
// ways floats reach it. Internal to the formatters.
//
// Precision formats (F, N, P, E, C, G with a precision, custom patterns) use
// the original platform's digit source: the value correctly rounded to 15
// significant digits for a double or 7 for a float (17 and 9 when more are
// asked for), then rounded again, half away from zero, to what the format
// shows. So 12.345 with two decimals gives 12.35 although the double is a
// little below 12.345, and a value that rounds to zero loses its sign.
// The default text of a double is the shortest text that reads back as the
// same double (negative zero gives "-0"); see NumberFormat.h.
#include <cstdint>
#include <string>

namespace plat::text::detail {

struct Digits {
  enum class Kind { Finite, NaN, PositiveInfinity, NegativeInfinity };
  Kind kind = Kind::Finite;
  bool negative = false;
  // Significant digits without leading or trailing zeros; empty for zero.
  std::string digits;
  // The value is 0.digits times 10^scale.
  int scale = 0;
};

// Reads "d.ddde+XX" (the scientific text of a non-negative value) from
// [begin, end), which need not be terminated.
Digits fromScientific(const char* begin, const char* end, bool negative);

Digits digitsOfInteger(bool negative, std::uint64_t magnitude);
// Correctly rounded to `significant` digits (1..17); -0 counts as positive.
Digits digitsOfDouble(double value, int significant);
// The shortest digits that read back as the same value; the sign of -0 kept.
Digits shortestDigits(double value);
Digits shortestDigits(float value);

// Appends expChar, the exponent's sign ("-", or "+" when positiveSign) and at
// least minDigits digits.
void appendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign);

// Keeps `count` digits, rounding half away from zero on the dropped digits.
// A result of zero has scale 0 and no sign.
void roundDigits(Digits& number, int count);

}  // namespace plat::text::detail
