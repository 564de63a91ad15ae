/*
 * Checks how an amount becomes a whole coin price through a list of ranges, and how the contents
 * behind the static getters are set and replaced. Two tests fill a GameContents by hand and call
 * its members; the last loads one through initContents and asks the static getters. Those contents
 * belong to the process, so the fixture clears them after each test.
 */
#include "core/contents/GameContents.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/tables/SampleFactory.h"
#include "tests/core/tables/TablePackage.h"
#include "tests/support/LogCapture.h"

namespace {

class GameContentsTest : public testing::Test {
 protected:
  void TearDown() override { GameContents::setContents(nullptr); }
};

// The sixth field, costMax, stays 0; it puts no cap on a price, since 3600 still costs 60 below.
TimeCost timeRange(float min, float max, float range, float a, float b) { return TimeCost{min, max, range, a, b, 0}; }

TEST_F(GameContentsTest, PricesFollowTheFirstRangeThatHoldsTheAmount) {
  GameContents c;
  c.timeCostList = {timeRange(1, 3600, 60, 1, 0)};
  // Both ranges hold 60 and the first wins: 3 * (60 - 1 + 1) / 10 + 1 = 19. Only the second holds
  // 150: 100 * (150 - 50 + 1) = 10100.
  c.shipTimeCostList = {timeRange(1, 100, 10, 3, 1), timeRange(50, 200, 1, 100, 0)};
  c.resCostList = {ResCost{1, 1000000, 1000, 0.5, 2, 0}};
  struct Case {
    std::int32_t (GameContents::*price)(float) const;
    float amount;
    std::int32_t coins;
  };
  // Zero or less is free, while a positive amount outside the ranges, such as 4000 or 0.5, costs
  // 1.
  const Case cases[] = {
      {&GameContents::timeCost, 120, 2},   {&GameContents::timeCost, 121, 3},    {&GameContents::timeCost, 0, 0},
      {&GameContents::timeCost, -5, 0},    {&GameContents::timeCost, 4000, 1},   {&GameContents::timeCost, 3600, 60},
      {&GameContents::timeCost, 1, 1},     {&GameContents::timeCost, 0.5f, 1},   {&GameContents::shipTimeCost, 60, 19},
      {&GameContents::shipTimeCost, 150, 10100},
  };
  for (const Case& k : cases) EXPECT_EQ((c.*k.price)(k.amount), k.coins) << k.amount;
  EXPECT_EQ(c.resCost(1999), 3);  // 2 + 0.5 * 1999 / 1000, rounded up
  EXPECT_EQ(c.resCost(0), 0);
  EXPECT_EQ(c.resCost(2000000), 1);
}

TEST_F(GameContentsTest, ADegenerateRangeNeverGivesAnUndefinedPrice) {
  GameContents c;
  c.timeCostList = {timeRange(1, 10, 0, 1, 0)};
  c.shipTimeCostList = {timeRange(1, 10, 0, 0, 0)};
  // 5 * 1e300 is still finite but far beyond an int32, so the price stops at the largest value.
  c.resCostList = {ResCost{1, 10, 1, 1e300, 0, 0}};
  testing_support::LogCapture log;
  EXPECT_EQ(c.timeCost(5), std::numeric_limits<std::int32_t>::max());  // a zero divisor
  EXPECT_EQ(c.shipTimeCost(5), 0);                                       // 0 / 0
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "contents.xml"), 1);
  EXPECT_EQ(c.resCost(5), std::numeric_limits<std::int32_t>::max());
}

TEST_F(GameContentsTest, LoadsThePlainFileAndComplainsWithoutIt) {
  testing_support::LogCapture log;
  EXPECT_EQ(GameContents::getTimeCost(120), 0);
  EXPECT_EQ(GameContents::getResCost(10), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "need initContents"), 2);

  testing_support::TablePackage package;
  package.addPlain("contents.xml", testing_support::tableFixture("contents.xml"));
  SampleFactory loader(package.settings(), package.reader());
  GameContents::initContents(loader);
  ASSERT_TRUE(GameContents::Contents());
  EXPECT_EQ(GameContents::Contents()->timeCostList.size(), 2u);
  EXPECT_EQ(GameContents::getTimeCost(3100), 52);  // the first of two overlapping ranges
  EXPECT_EQ(GameContents::getTimeCost(4000), 134);
  EXPECT_EQ(GameContents::GetShipTimeCost(60), 19);
  EXPECT_EQ(GameContents::getResCost(1999), 3);
  EXPECT_FLOAT_EQ(GameContents::Contents()->timeCostList[1].costMax, 240);

  testing_support::TablePackage empty;
  // A failed load drops the contents loaded before; the old prices do not live on.
  GameContents::initContents(SampleFactory(empty.settings(), empty.reader()));
  EXPECT_FALSE(GameContents::Contents());
  EXPECT_EQ(log.count(plat::LogLevel::Error, "LoadFile Erro:contents  ERR:{"), 1);
}

}  // namespace
