/*
 * Pins the text of numbers in three layers: default text from toText, standard one-letter formats,
 * and custom digit patterns passed through Format. The strings are made while a table is
 * initialised, and a loop then compares them with literals. Rounding comes before the choice of
 * sign, grouping and section, so a value that rounds to zero loses its minus sign in the fixed and
 * custom rows. Default text of a double differs there and keeps "-0".
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/text/Format.h"

using plat::text::Format;
using plat::text::toText;

// The exponent decides between plain and scientific text. A float stays plain up to 1234567 and
// switches at 1E+07; a double stays plain at 1e14 and switches at 1E+15. At the small end both
// keep 0.0001 plain and write 0.00001 as 1E-05.
TEST(NumberFormat, DefaultTextOfFloatsIntegersAndBooleans) {
  const float fnan = std::numeric_limits<float>::quiet_NaN();
  const float finf = std::numeric_limits<float>::infinity();
  const double dinf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string got;
    const char* want;
  };
  // Trailing zeros go after rounding: 15.000001f becomes 15.00000 at seven digits, then "15". For
  // doubles, 0.1 + 0.2 needs 17 digits to read back as the same value, so its last digit 4 must
  // survive.
  const Case cases[] = {
      // float: seven significant digits
      {toText(15.000001f), "15"},
      {toText(0.1f), "0.1"},
      {toText(1e7f), "1E+07"},
      {toText(1234567.0f), "1234567"},
      {toText(12345678.0f), "1.234568E+07"},
      {toText(1.5e-5f), "1.5E-05"},
      {toText(0.0001f), "0.0001"},
      {toText(3.14159274f), "3.141593"},
      {toText(-2.5f), "-2.5"},
      {toText(100.0f), "100"},
      {toText(-0.0f), "0"},
      {toText(std::numeric_limits<float>::denorm_min()), "1.401298E-45"},
      {toText(std::numeric_limits<float>::max()), "3.402823E+38"},
      {toText(fnan), "NaN"},
      {toText(finf), "Infinity"},
      {toText(-finf), "-Infinity"},
      // double: shortest round trip
      {toText(0.1), "0.1"},
      {toText(0.1 + 0.2), "0.30000000000000004"},
      {toText(1.0 / 3.0), "0.3333333333333333"},
      {toText(1e15), "1E+15"},
      {toText(1e14), "100000000000000"},
      {toText(123456789012345680.0), "1.2345678901234568E+17"},
      {toText(1e-5), "1E-05"},
      {toText(0.0001), "0.0001"},
      {toText(5e-324), "5E-324"},
      {toText(std::numeric_limits<double>::max()), "1.7976931348623157E+308"},
      {toText(-0.0), "-0"},
      {toText(-dinf), "-Infinity"},
      {toText(100.0), "100"},
      // integers and booleans
      {toText(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
      {toText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {toText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {toText(0), "0"},
      {toText(true), "True"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Two roundings explain the F2 row for 1.005. The stored double lies slightly below 1.005; cutting
// it to 15 significant digits gives 1.00500000000000, and the half then rounds away from zero to
// 1.01. Rounding the stored value directly would give 1.00.
TEST(NumberFormat, StandardFormats) {
  // The number after the letter has a different meaning by format: decimals for N, F, P, C and E,
  // a minimum digit count for D and X, significant digits for G. In D3 the sign is not counted, so
  // -5 gives "-005".
  struct Case {
    std::string got;
    const char* want;
  };
  // Grouping follows rounding: 999.999 with one decimal carries to 1000.0 and so gains a comma. P
  // multiplies by 100 first, so 0.125 becomes 12.5 and then 13. Hex length of a negative value
  // comes from the argument's type: -1 gives four digits as int16, eight as int and sixteen as
  // int64. G2 turns to scientific text for 12345 because its exponent 4 is not below the precision
  // 2, and writes two exponent digits where E writes three.
  const Case cases[] = {
      // N: 15 significant digits, then halves away from zero
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N0}", -5000000LL), "-5,000,000"},
      {Format("{0:N1}", 1234.56), "1,234.6"},
      {Format("{0:N2}", 12.345), "12.35"},
      {Format("{0:N2}K", 99.999), "100.00K"},
      {Format("{0:N1}K", 999.999), "1,000.0K"},
      {Format("{0:N2}BN", 1234567890 / 1e9), "1.23BN"},
      {Format("{0:N1}M", 12345678 / 1e6), "12.3M"},
      {Format("{0:N1}K", 123456 / 1e3), "123.5K"},
      {Format("{0:N2}", 1234), "1,234.00"},
      {Format("{0:N}", 0.5), "0.50"},
      {Format("{0:N0}", -0.4), "0"},
      // F, D
      {Format("{0:F2}", 1.005), "1.01"},
      {Format("{0:F}", 2.5f), "2.50"},
      {Format("{0:F0}", 2.5), "3"},
      {Format("{0:F2}", -0.001), "0.00"},
      {Format("{0:F3}", 1e20), "100000000000000000000.000"},
      {Format("{0:D2}", 5), "05"},
      {Format("{0:D3}", -5), "-005"},
      {Format("{0:D}", 42u), "42"},
      // P: a space before the percent sign in the invariant culture
      {Format("{0:P1}", 0.5), "50.0 %"},
      {Format("{0:P0}", 0.125), "13 %"},
      {Format("{0:P1}", 0.05f), "5.0 %"},
      {Format("{0:P}", -0.1234), "-12.34 %"},
      {Format("{1:P0}", 0, 1), "100 %"},
      // E: three exponent digits at least
      {Format("{0:E2}", 12345.0), "1.23E+004"},
      {Format("{0:e3}", -0.000123456), "-1.235e-004"},
      {Format("{0:E}", 0.0), "0.000000E+000"},
      {Format("{0:E2}", 12345), "1.23E+004"},
      // X: the type's two's complement
      {Format("{0:X}", 255), "FF"},
      {Format("{0:x4}", 255), "00ff"},
      {Format("{0:X}", static_cast<std::int16_t>(-1)), "FFFF"},
      {Format("{0:X}", -1), "FFFFFFFF"},
      {Format("{0:X}", static_cast<std::int64_t>(-1)), "FFFFFFFFFFFFFFFF"},
      {Format("{0:X2}", static_cast<std::uint8_t>(10)), "0A"},
      // G, R, C
      {Format("{0:G}", 12345), "12345"},
      {Format("{0:G2}", 12345), "1.2E+04"},
      {Format("{0:G3}", 0.000012345), "1.23E-05"},
      {Format("{0:G5}", 1.5), "1.5"},
      {Format("{0:G}", 0.1f), "0.1"},
      {Format("{0:R}", 0.1f), "0.1"},
      {Format("{0:R}", 0.1 + 0.2), "0.30000000000000004"},
      {Format("{0:C}", 1234.5), "\xC2\xA4" "1,234.50"},
      {Format("{0:C0}", -5), "(\xC2\xA4" "5)"},
      {Format("{0:F2}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// A 0 prints a digit even when the number has none there, while # prints nothing, so 0.5 gives
// "0.5" with 0.## but ".5" with #.##. Neither drops digits before the point: 123 with 00 stays
// "123".
TEST(NumberFormat, CustomPatterns) {
  struct Case {
    std::string got;
    const char* want;
  };
  // Commas right after the last integer digit place divide by 1000 apiece: 12345678 with "0,,"
  // becomes 12.345678. With three sections the choice looks at the rounded value, so 0.001 rounds
  // to 0.00 in the first section and moves to the third. The negative section replaces the minus
  // sign with its own marks. In F100 the F and the 1 are plain text and 00 pads the value 1 to
  // "01", which gives "F101".
  const Case cases[] = {
      {Format("{0:0.0}", 2.25), "2.3"},
      {Format("{0:0.0}", -0.04), "0.0"},
      {Format("{0:0.0}", 3.0f), "3.0"},
      {Format("{0:0.##}", 3.14159), "3.14"},
      {Format("{0:0.##}", 3.0), "3"},
      {Format("{0:0.##}", 0.5), "0.5"},
      {Format("{0:#.##}", 0.5), ".5"},
      {Format("{0:#,##0}", 1234567), "1,234,567"},
      {Format("{0:#,##0}", 0), "0"},
      {Format("{0:#,##0}", -1234), "-1,234"},
      {Format("{0:#,##0.00}", 1234.5), "1,234.50"},
      {Format("{0:00}", 7), "07"},
      {Format("{0:00}", 123), "123"},
      {Format("{0:00}:{1:00}", 5, 9), "05:09"},
      {Format("{0:0}", 2.5), "3"},
      {Format("{0:0}", -2.5), "-3"},
      {Format("{0:0}", -0.4), "0"},
      {Format("{0:#}", 0), ""},
      {Format("{0:0%}", 0.25), "25%"},
      {Format("{0:0.0\xE2\x80\xB0}", 0.0123), "12.3\xE2\x80\xB0"},
      {Format("{0:0,}", 12345678), "12346"},
      {Format("{0:0,,.0}", 12345678), "12.3"},
      {Format("{0:0.00;(0.00);zero}", -1.5), "(1.50)"},
      {Format("{0:0.00;(0.00);zero}", 0), "zero"},
      {Format("{0:0.00;(0.00);zero}", 1.5), "1.50"},
      {Format("{0:0.00;(0.00);zero}", 0.001), "zero"},
      {Format("{0:0;;zero}", -3), "-3"},  // an empty negative section uses the first
      {Format("{0:0.0E+00}", 12345.0), "1.2E+04"},
      {Format("{0:0.00e0}", 0.000123), "1.23e-4"},
      {Format("{0:'#'0}", 5), "#5"},
      {Format("{0:\\#0 \"pts\"}", 5), "#5 pts"},
      {Format("{0:0}万", 12), "12万"},
      {Format("{0:#x}", 5), "5x"},
      // A letter with three digits is a pattern, not a standard format.
      {Format("{0:F100}", 1), "F101"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}
