/*
 * Refills the shared rank list from corps progress records and checks the rows that come out. A
 * helper builds the records with fixed icon, colour, level and boss, so that rank, name and
 * percentage are what vary between them.
 */
#include "player/rankings/Rank.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/rankings/RankViewManager.h"

namespace {

Proto::CorpsProgress progress(int rankid, const std::string& corps, int percent) {
  Proto::CorpsProgress record;
  record.set_rankid(rankid);
  record.set_corps_icon(3);
  record.set_corps_color(2);
  record.set_corps_name(corps);
  record.set_level(7);
  record.set_progress(percent);
  record.set_boss_name("Warden");
  return record;
}

TEST(RankTest, CorpsProgressRecordsRefillTheListAsCorpsBossRows) {
  // Four stale rows, more than the two to come, so leftovers would show in the size.
  RankViewManager::RankList.assign(4, Rank{});
  const std::vector<Proto::CorpsProgress> records{progress(1, "Iron", 80), progress(2, "Ash", 45)};
  RankViewManager::RefillCorpsBossRank(records);
  ASSERT_EQ(RankViewManager::RankList.size(), 2u) << "cleared first";
  const Rank& first = RankViewManager::RankList[0];
  EXPECT_EQ(first.rankType, Rank::Type_Corps_Boss);
  EXPECT_FALSE(first.isPlayer);
  EXPECT_EQ(first.index, 1);
  EXPECT_EQ(first.name, "Iron");
  EXPECT_EQ(first.iconIndex, 3);
  EXPECT_EQ(first.corpsColor, 2);
  EXPECT_EQ(first.bossName, "Warden");
  EXPECT_EQ(first.level, 7);
  // These rows carry the progress percentage in memberCount: set_progress(80) comes back as 80.
  EXPECT_EQ(first.memberCount, 80);
  EXPECT_EQ(first.secondIcon, "IC_population_01");
  EXPECT_EQ(RankViewManager::RankList[1].name, "Ash") << "in the order received";
  // An empty batch still clears the two rows.
  RankViewManager::RefillCorpsBossRank(std::vector<Proto::CorpsProgress>{});
  EXPECT_TRUE(RankViewManager::RankList.empty());
}

}  // namespace
