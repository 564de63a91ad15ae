/*
 * Covers reading numbers from text through three entry points: TryParse with an output argument,
 * which returns a status; TryParse returning an optional, which hides the reason for a failure;
 * and Parse, which throws. Integers separate bad shape from a value that does not fit, as
 * different statuses and different exceptions. Floats have no such overflow failure: too large
 * becomes infinity and too small becomes zero.
 */
#include "platform/text/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/text/TextErrors.h"

using plat::text::Parse;
using plat::text::ParseStatus;
using plat::text::TryParse;

TEST(Parse, IntegersAsTheOriginalPlatform) {
  struct Case {
    // Owns its bytes because one row ends in NUL characters, which a plain C string would cut off.
    // Trailing NULs are accepted like trailing blanks.
    std::string text;
    ParseStatus status;
    std::int32_t value;
    bool thousands = false;
  };
  const Case cases[] = {
      {" 42 ", ParseStatus::Ok, 42},
      {"+7", ParseStatus::Ok, 7},
      {"-0", ParseStatus::Ok, 0},
      {"0007", ParseStatus::Ok, 7},
      {"\t-12\r\n", ParseStatus::Ok, -12},
      {std::string("42\0\0", 4), ParseStatus::Ok, 42},
      {"2147483647", ParseStatus::Ok, 2147483647},
      {"-2147483648", ParseStatus::Ok, -2147483647 - 1},
      {"2147483648", ParseStatus::Overflow, 0},
      {"-2147483649", ParseStatus::Overflow, 0},
      {"99999999999999999999999999", ParseStatus::Overflow, 0},
      {"1,000", ParseStatus::Malformed, 0},
      {"1,000", ParseStatus::Ok, 1000, true},
      {",5", ParseStatus::Malformed, 0, true},
      {"", ParseStatus::Malformed, 0},
      {"   ", ParseStatus::Malformed, 0},
      {"+", ParseStatus::Malformed, 0},
      {"12a", ParseStatus::Malformed, 0},
      {"1.0", ParseStatus::Malformed, 0},
      {"1e3", ParseStatus::Malformed, 0},
      {"- 5", ParseStatus::Malformed, 0},
      {"\xC2\xA0" "5", ParseStatus::Malformed, 0},  // only ASCII white space is skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No successful row expects -99, so finding it afterwards proves that a failed call left the
    // output alone.
    std::int32_t value = -99;
    EXPECT_EQ(TryParse(c.text, value, c.thousands), c.status);
    // The value is written on success only.
    EXPECT_EQ(value, c.status == ParseStatus::Ok ? c.value : -99);
  }
  EXPECT_EQ(TryParse<std::uint8_t>("256"), std::nullopt);
  EXPECT_EQ(TryParse<std::uint8_t>("255"), 255);
  // A minus sign is legal for an unsigned type as long as the value is zero.
  EXPECT_EQ(TryParse<std::uint32_t>("-1"), std::nullopt);
  EXPECT_EQ(TryParse<std::uint32_t>("-0"), 0u);
  EXPECT_EQ(TryParse<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(TryParse<std::int16_t>("-32769"), std::nullopt);
  EXPECT_THROW(Parse<int>("x"), plat::text::FormatError);
  // The value is 2 to the 32nd, whose low 32 bits are zero, so a parser that wrapped around would
  // return 0 instead of throwing.
  EXPECT_THROW(Parse<int>("4294967296"), plat::text::OverflowError);
  EXPECT_EQ(Parse<int>(" 12 "), 12);
}

// Digits and exponent must be combined before rounding. The long row is 1e-51 times 1e60: its
// mantissa alone would underflow a float to zero, yet the answer is 1e9. The value 16777217 lies
// halfway between two floats and goes to the even one, 16777216.
TEST(Parse, FloatsAsTheOriginalPlatform) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  const Case cases[] = {
      {"1.5", true, 1.5f},
      {" -2.5e3 ", true, -2500.0f},
      {".5", true, 0.5f},
      {"5.", true, 5.0f},
      {"+1E+2", true, 100.0f},
      {"1,234.5", true, 1234.5f},
      {"0.1", true, 0.1f},
      {"16777217", true, 16777216.0f},
      {"1e39", true, inf},
      {"-1e39", true, -inf},
      {"1e-50", true, 0.0f},
      {"1e99999999999999", true, inf},
      {"0.000000000000000000000000000000000000000000000000001e60", true, 1e9f},
      {"infinity", true, inf},
      {"-Infinity", true, -inf},
      {".", false, 0},
      {"1e", false, 0},
      {"e5", false, 0},
      {"1.2.3", false, 0},
      {"1.5,3", false, 0},
      {"abc", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<float> got = TryParse<float>(c.text);
    // Stops the test on a mismatch, which keeps the dereference below from touching an empty
    // optional.
    ASSERT_EQ(got.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(*got, c.value);
    }
  }
  // NaN is unequal even to itself, and -0 equals 0, so these two need isnan and signbit instead of
  // a comparison.
  EXPECT_TRUE(std::isnan(*TryParse<float>("NaN")));
  EXPECT_TRUE(std::signbit(*TryParse<double>("-0")));
  EXPECT_EQ(TryParse<double>("0.1"), 0.1);
  EXPECT_EQ(TryParse<double>("1e400"), std::numeric_limits<double>::infinity());
  // Commas are accepted by default for floats, unlike integers, so the flag is passed here to
  // refuse them.
  EXPECT_EQ(TryParse<double>("1,5", false), std::nullopt);
  EXPECT_THROW(Parse<double>("1x"), plat::text::FormatError);
}
