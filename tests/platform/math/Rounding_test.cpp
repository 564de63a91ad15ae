/*
 * Tests rounding of doubles to whole numbers or to decimal places, under both midpoint modes, with
 * exact expected results. A second test covers NaN, infinity, negative zero and digit counts that
 * are refused.
 */
#include "platform/math/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using plat::Math::MidpointRounding;
using plat::Math::Round;

TEST(Rounding, MidpointsAndDecimalPlacesAsTheOriginalLibrary) {
  struct Case {
    double value;
    int digits;  // -1: whole number
    MidpointRounding mode;
    double want;
  };
  const auto even = MidpointRounding::ToEven;
  const auto away = MidpointRounding::AwayFromZero;
  // 0.125 and 0.375 are exact in binary, so they are true midpoints: 12.5 goes to 12 and 37.5 to
  // 38 under ToEven. At 1e17 neighbouring doubles are 16 apart, so there are no decimals to round.
  const Case cases[] = {
      {2.5, -1, even, 2.0},     {3.5, -1, even, 4.0},    {-2.5, -1, even, -2.0},  {-3.5, -1, even, -4.0},
      {2.5, -1, away, 3.0},     {-2.5, -1, away, -3.0},  {2.4999999, -1, away, 2.0},
      {0.125, 2, even, 0.12},   {0.125, 2, away, 0.13},  {0.375, 2, even, 0.38},
      // The scaled value is rounded in double first: 1.005 * 100 is
      // 100.49999999999999, 2.675 * 100 is exactly 267.5.
      {1.005, 2, away, 1.0},    {2.675, 2, even, 2.68},  {45.665, 2, even, 45.66}, {45.665, 2, away, 45.67}, {-1.25, 1, even, -1.2},  {-1.25, 1, away, -1.3},
      {123.456, 0, even, 123.0}, {1e17 + 0.0, 2, even, 1e17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " digits " << c.digits);
    // A digit count of 0 still takes the overload with digits; -1 only selects the other one and
    // is an error if passed on.
    const double got = c.digits < 0 ? Round(c.value, c.mode) : Round(c.value, c.digits, c.mode);
    EXPECT_EQ(got, c.want);
  }
}

TEST(Rounding, SpecialValuesAndBadDigits) {
  EXPECT_TRUE(std::signbit(Round(-0.4)));
  EXPECT_TRUE(std::isnan(Round(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(Round(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
  // This is 2^52 + 1, where doubles have no fraction left. Adding 0.5 to it would round to the
  // next even number.
  EXPECT_EQ(Round(4503599627370497.0), 4503599627370497.0);
  EXPECT_THROW(Round(1.0, 16), std::out_of_range);
  EXPECT_THROW(Round(1.0, -1), std::out_of_range);
}
