/*
 * Checks the price formula, the bounds and the text form of a single range, without the list
 * lookup around it.
 */
#include "core/contents/PriceRanges.h"

#include <gtest/gtest.h>

namespace {

TEST(PriceRanges, StepsCountFromTheRangesStartPlusOne) {
  const TimeCost minute{0, 3600, 60, 1, 0, 60};
  // (59 - 0 + 1) / 60 is exactly one step; at 60 it is 61 / 60, which rounds up to 2.
  EXPECT_EQ(minute.getCost(59.0f), 1);
  EXPECT_EQ(minute.getCost(60.0f), 2);
  EXPECT_EQ(minute.getCost(0.0f), 0);
  EXPECT_EQ(minute.getCost(-5.0f), 0);
  EXPECT_TRUE(minute.inRange(3600.0f));
  EXPECT_FALSE(minute.inRange(3600.5f));
  // b is added to every price of the range.
  const ResCost metal{1, 1000000, 1000, 0.5, 2, 0};
  EXPECT_EQ(metal.getCost(1999.0), 3);  // 2 + 0.5 * 1999 / 1000 = 2.9995
  EXPECT_TRUE(metal.inRange(1));
  EXPECT_FALSE(metal.inRange(0));
}

TEST(PriceRanges, TextsListTheSixFields) {
  const TimeCost t{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(t.ToString(), "rangeMin:1, rangeMax:2, range:3 a:4, b:5 costMax:6");
  const ResCost r{1.5, 2, 3, 4, 5, 6};
  EXPECT_EQ(r.ToString(), "rangeMin:1.5, rangeMax:2, range:3 a:4, b:5 costMax:6");
}

}  // namespace
