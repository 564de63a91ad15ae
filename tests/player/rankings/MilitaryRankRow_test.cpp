// The military rank rows read every column of their table, in file order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/rows/Progress.h"
#include "tests/support/FixtureRows.h"

namespace {

TEST(MilitaryRankRow, EveryColumnIsRead) {
  const SampleContext<MilitaryRank> rows = testing_support::readFixtureRows<MilitaryRank>("sample.militaryrank.xml",
                                                                                           "rankings");
  std::vector<std::int32_t> tiers;
  // The numbers jump from 6 to 9, and the list must show that gap as it is: a missing, extra or
  // moved row changes the vector.
  for (const auto& r : rows) tiers.push_back(r.subLevel);
  EXPECT_EQ(tiers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 9}));
  const auto fourth = rows.getInstance(4);
  // ASSERT stops here when no row has the key, since the checks below dereference it.
  ASSERT_TRUE(fourth);
  // Neighbours in this list hold different values, so reading two of them in swapped order fails.
  EXPECT_EQ(std::vector<std::int32_t>({fourth->level, fourth->nextLevelSid, fourth->minScore, fourth->needScore,
                                       fourth->dailyRewardIntegral, fourth->rewardUicon, fourth->newGrade}),
            std::vector<std::int32_t>({4, 5, 3000, 1000, 40, 4, 1}));
  EXPECT_FLOAT_EQ(fourth->addition, 2.0f);
  EXPECT_EQ(fourth->rankIcon, "IC_Rank_4");
  EXPECT_EQ(fourth->expect, "Rank_expect_4");
}

}  // namespace
