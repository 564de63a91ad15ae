/*
 * Reads star map tables from XML and checks the columns, the links to previous stars, the prop
 * award lists, cloning and the passed state. The first test uses a small table and the later ones
 * share a campaign table. Links are ready as soon as the table is read, while prop lists are
 * parsed on first use and then kept. Tests that change a star work on an instance taken from the
 * table.
 */
#include "core/tables/rows/MapRows.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/tables/TableXml.h"
#include "platform/sys/FileIo.h"

namespace {

TEST(FieldStarRow, TheStarsFlagshipRowIsReadAndAbsentMeansNone) {
  std::string text =
      plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/tables/sample.fieldstar.xml", 1 << 16).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  SampleContext<FieldStar> table;
  tablexml::readRows(document, table);
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table.get(7)->starShipID, 900);
  EXPECT_EQ(table.get(7)->name, "star_7");
  // Star 8 names no flagship, and 0 stands for none.
  EXPECT_EQ(table.get(8)->starShipID, 0);
}

}  // namespace

namespace {

// Returns the table by value. The document and its text are gone by then, so the rows have to hold
// their own data.
SampleContext<FieldStar> campaignTable() {
  std::string text =
      plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/campaign/sample.fieldstar.xml", 1 << 16).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  SampleContext<FieldStar> table;
  tablexml::readRows(document, table);
  return table;
}

using Ids = std::vector<std::int16_t>;

TEST(FieldStarRow, ColumnsAndPreviousStarsAreReadWithTheTable) {
  const auto table = campaignTable();
  ASSERT_EQ(table.Count(), 8u);
  const auto first = table.get(101);
  EXPECT_EQ(first->field, 1);
  EXPECT_EQ(first->type, FieldStar::PVE);
  EXPECT_EQ(first->metalReward, 50);
  EXPECT_EQ(first->proCrystal, 8);
  EXPECT_EQ(first->coinAward, 3);
  // No value means that no earlier star is required. It differs from an empty list, which is what
  // a broken link text leaves.
  EXPECT_FALSE(first->PrevStars.has_value());
  EXPECT_TRUE(table.get(102)->needShare);
  EXPECT_EQ(table.get(103)->PrevStars, Ids({101, 102}));
  // A link text that does not parse locks the star instead of freeing it.
  EXPECT_EQ(table.get(203)->PrevStars, Ids{});
}

TEST(FieldStarRow, PropListsParseOnceAndAnEmptyOrBrokenTextGivesNone) {
  auto table = campaignTable();
  auto star = table.getInstance(101);
  ASSERT_TRUE(star->propsAwardDic());
  EXPECT_EQ(*star->propsAwardDic(), (FieldStar::PropCounts{{301, 2}, {302, 5}}));
  EXPECT_EQ(*star->propsAwardSpeedDic(), (FieldStar::PropCounts{{301, 1}}));
  EXPECT_FALSE(star->propsAwardDicElite());
  star->propsAwardStr = "303:9";
  EXPECT_EQ(*star->propsAwardDic(), (FieldStar::PropCounts{{301, 2}, {302, 5}})) << "kept once parsed";
  // The elite list had no text at its first reading. That empty result is not kept, so the text
  // set here is still parsed.
  star->counterPropsAwardStr = "302:3";
  EXPECT_EQ(*star->propsAwardDicElite(), (FieldStar::PropCounts{{302, 3}})) << "none is parsed again";
  EXPECT_FALSE(table.getInstance(203)->propsAwardDic());
}

TEST(FieldStarRow, CloneCopiesTheStateButNotTheCooldown) {
  auto table = campaignTable();
  auto owned = table.getInstance(102);
  owned->score = 2;
  owned->reoccupy = true;
  owned->refreshEvent = std::make_shared<StarRefreshTimeEvent>();
  // The clone's PrevStars must follow this text, which was set after the row was read.
  owned->preFieldStars = "101,103";
  auto copy = std::static_pointer_cast<FieldStar>(owned->Clone());
  EXPECT_EQ(copy->score, 2);
  EXPECT_TRUE(copy->reoccupy);
  EXPECT_TRUE(copy->CanPlayPlain()) << "re-occupied with the flagship switch off";
  EXPECT_FALSE(copy->refreshEvent);
  EXPECT_EQ(copy->PrevStars, Ids({101, 103}));
}

TEST(FieldStarRow, ScoreZeroIsNotPassedOneToThreeAre) {
  FieldStar star;
  for (const std::int8_t score : {0, 1, 2, 3}) {
    star.score = score;
    // The cast prints the score as a number; an int8_t would be written as a character.
    EXPECT_EQ(star.isPassed(), score != 0) << int(score);
    EXPECT_EQ(star._isPassed, score != 0);
  }
}

}  // namespace
