/*
 * Tests the rows of the victory screen on their own, with no panel or server: each is built from a
 * protobuf record or refreshed with another, and its texts, colours and visibility are read back.
 * The rows also read global state, namely the Slg singleton for the war kind and the ranked corps,
 * and the current player for the "me" mark. That state must be in place before a row is built or
 * refreshed, and the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/Player.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/CorpsInfoItem.h"
#include "strategy/war/PersonInfoItem.h"

namespace {

Proto::CorpsEndInfo corps(const std::string& id, std::int32_t rank, std::int32_t own = 0, std::int32_t total = 0) {
  Proto::CorpsEndInfo c;
  c.set_corps_id(id);
  c.set_rank(rank);
  c.set_own_grid_num(own);
  c.set_total_grid_num(total);
  return c;
}

// Contribution and portrait are derived from the rank, so one number fixes several texts: rank 3
// gives the score 97 and "Head_3".
Proto::PlayerEndInfo player(const std::string& id, const std::string& name, std::int32_t rank, const std::string& corpsId) {
  Proto::PlayerEndInfo p;
  p.set_player_id(id);
  p.set_role_name(name);
  p.set_rank(rank);
  p.set_corps_id(corpsId);
  p.set_corps_name("corps " + corpsId);
  p.set_contribution(100 - rank);
  p.set_portrait(rank);
  return p;
}

Proto::Icon icon(const std::string& path) {
  Proto::Icon i;
  i.set_path(path);
  i.set_counttip("x2");
  i.set_quality(2);
  return i;
}

class VictoryRows : public ::testing::Test {
 protected:
  // The player's id is "me"; a row counts as the player's own when its record carries this id.
  void SetUp() override {
    Slg::ResetForTests();
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
  }
  // Both are global and would otherwise carry over into the next test of the same program.
  void TearDown() override {
    Slg::ResetForTests();
    Player::player.reset();
  }
};

// The share is own / total * 100 with two decimals, and a total of 0 counts as 0. 1 of 800 is
// exactly 0.125, so "0.13%" also pins the rounding: half to even would give 0.12. The row shortens
// a zero share to "0%", while GridShareText keeps "0.00%". Ranks 1 to 3 have their own colours;
// the others tried, 0 included, share the grey one.
TEST_F(VictoryRows, CorpsRowTexts) {
  struct Case {
    std::int32_t rank, own, total;
    const char* points;  // the row's text
    const char* share;   // the plain share text, as the own corps's Power shows it
    const char* top;
  };
  const Case cases[] = {
      {1, 0, 0, "0%", "0.00%", "F2B61B"},  // a map without cells: no NaN
      {2, 0, 800, "0%", "0.00%", "BF6BFF"},
      {3, 1, 800, "0.13%", "0.13%", "2EA0FF"},
      {4, 1, 3, "33.33%", "33.33%", "DCDCDC"},
      {9, 800, 800, "100.00%", "100.00%", "DCDCDC"},
      {0, 5, -4, "-125.00%", "-125.00%", "DCDCDC"},
  };
  for (const Case& c : cases) {
    Proto::CorpsEndInfo info = corps("a", c.rank, c.own, c.total);
    CorpsInfoItem row(&info);
    EXPECT_EQ(row.CorpsPointsProperty.get(), c.points) << c.own << "/" << c.total;
    EXPECT_EQ(GridShareText(c.own, c.total), c.share) << c.own << "/" << c.total;
    EXPECT_EQ(row.TopColorProperty.get(), c.top) << c.rank;
    EXPECT_EQ(row.IndexProperty.get(), std::to_string(c.rank));
  }

  Proto::CorpsEndInfo info = corps("a", 1);
  info.set_icon_color(-16711936);  // 0xFF00FF00
  // The index 12 does not become "Corps_Head_12"; the row shows "Corps_Head_1".
  info.set_corps_icon_index(12);
  info.set_corps_name("[ff0000]red[-]");
  CorpsInfoItem row(&info);
  EXPECT_EQ(row.CorpsColorProperty.get(), "FF00FF00");
  EXPECT_EQ(row.CorpsIconProperty.get(), "Corps_Head_1");
  EXPECT_NE(row.NameProperty.get(), info.corps_name()) << "names are escaped";
  EXPECT_EQ(row.PointProperty.get(), "IC_StarWarPoints_01");
  // The war kind is read when a row is refreshed. Setting the flag alone changes nothing, and a
  // null record leaves the old icon; the next refresh with a record picks the new one.
  Slg::instance().isWorldSLG = true;
  row.Refresh(nullptr);
  EXPECT_EQ(row.PointProperty.get(), "IC_StarWarPoints_01") << "no record leaves the row";
  row.Refresh(&info);
  EXPECT_EQ(row.PointProperty.get(), "IC_worldslg_01");
}

// Two colours with separate sources: the corps name's depends on whether the corps won, the top
// colour on the player's own rank. Rank 2 is plain grey here, unlike in a corps row.
TEST_F(VictoryRows, PlayerRowWinnerColours) {
  struct Case {
    const char* what;
    std::vector<Proto::CorpsEndInfo> corpsList;
    Proto::PlayerEndInfo row;
    bool win;
    const char* corpsColour;
    const char* top;
  };
  // The winner is the first entry of rank 1 in list order: "a", although "c" has rank 1 too. "b"
  // stands first to show that the rank counts and not the place in the list.
  const std::vector<Proto::CorpsEndInfo> ranked = {corps("b", 2), corps("a", 1), corps("c", 1)};
  const Case cases[] = {
      {"rank 1 of the winning corps", ranked, player("p", "P", 1, "a"), true, "F2B61B", "F2B61B"},
      {"rank 2 of the winning corps", ranked, player("p", "P", 2, "a"), true, "F2B61B", "DCDCDC"},
      {"only the first corps of rank 1 wins", ranked, player("p", "P", 3, "c"), false, "DCDCDC", "DCDCDC"},
      {"no corps of rank 1", {corps("a", 2), corps("b", 3)}, player("p", "P", 1, "a"), false, "DCDCDC", "F2B61B"},
      {"ids compared exactly", ranked, player("p", "P", 4, "A"), false, "DCDCDC", "DCDCDC"},
  };
  for (const Case& c : cases) {
    // The list must be set before the row is made, since the constructor already looks up the
    // winner.
    Slg::instance().CorpsEndInfos = c.corpsList;
    PersonInfoItem row(&c.row);
    EXPECT_TRUE(row.ShowItemProperty.get()) << c.what;
    EXPECT_EQ(row.ShowWinProperty.get(), c.win) << c.what;
    EXPECT_EQ(row.CorpsNameColorProperty.get(), c.corpsColour) << c.what;
    EXPECT_EQ(row.TopColorProperty.get(), c.top) << c.what;
  }
}

TEST_F(VictoryRows, PlayerRowHiddenWithoutARecordAndMeByIdOnly) {
  PersonInfoItem blank;
  EXPECT_FALSE(blank.ShowItemProperty.get()) << "a row made without a record stays hidden";
  EXPECT_TRUE(blank.AwardList.empty());

  Proto::PlayerEndInfo namesake = player("other", "Me", 3, "a");
  PersonInfoItem row(&namesake);
  EXPECT_FALSE(row.IsMeProperty.get()) << "the same role name is not the player";
  EXPECT_EQ(row.HeadIconProperty.get(), "Head_3");
  EXPECT_EQ(row.IndexProperty.get(), 3);
  EXPECT_EQ(row.ScoreProperty.get(), 97);

  // A null record hides a player row, whereas a corps row ignores it. The texts stay until the
  // next record overwrites them.
  row.Refresh(nullptr);
  EXPECT_FALSE(row.ShowItemProperty.get());
  EXPECT_EQ(row.NameProperty.get(), "Me") << "hidden rows keep their texts";

  Proto::PlayerEndInfo me = player("me", "Pilot", 14, "a");
  row.Refresh(&me);
  EXPECT_TRUE(row.ShowItemProperty.get());
  EXPECT_TRUE(row.IsMeProperty.get());
  EXPECT_EQ(row.NameProperty.get(), "Pilot");
  EXPECT_EQ(row.HeadIconProperty.get(), "Head_1");
}

// The award cells are the coin, if its amount is not 0, followed by the items in their order. The
// coin cell has no quality mark, and the contribution of 50 gets no cell.
TEST_F(VictoryRows, PlayerRowAwardsAreUpdatedInPlace) {
  Proto::PlayerEndInfo info = player("p", "P", 1, "a");
  info.set_award_ub(12000);
  info.set_award_contribution(50);
  *info.add_props() = icon("Item_1");
  *info.add_props() = icon("Item_2");
  PersonInfoItem row(&info);
  ASSERT_EQ(row.AwardList.size(), 3u) << "coin and two items, never the contribution";
  EXPECT_EQ(row.AwardList.at(0)->IconProperty.get(), "Icon_Coin");
  EXPECT_FALSE(row.AwardList.at(0)->ShowQualityProperty.get());
  EXPECT_EQ(row.AwardList.at(1)->IconProperty.get(), "Item_1");
  EXPECT_EQ(row.AwardList.at(1)->CountProperty.get(), "x2");
  EXPECT_TRUE(row.AwardList.at(1)->ShowQualityProperty.get());
  // The copied pointers keep the old cells alive, so an equal address later on really means the
  // same cell.
  std::vector<std::shared_ptr<ActivityAwardItem>> before = row.AwardList.items();

  struct Step {
    std::int32_t coin;
    std::vector<std::string> items;
    std::vector<std::string> icons;
  };
  // The steps run on one row, so each starts from the cells of the one before. The first drops the
  // coin and adds a third item, which turns cell 0 from the coin into Item_3; later ones shrink to
  // one cell, then none, and grow again to two.
  const Step steps[] = {
      {0, {"Item_3", "Item_4", "Item_5"}, {"Item_3", "Item_4", "Item_5"}},
      {7, {}, {"Icon_Coin"}},
      {0, {}, {}},
      {3, {"Item_6"}, {"Icon_Coin", "Item_6"}},
  };
  for (const Step& step : steps) {
    Proto::PlayerEndInfo next = player("q", "Q", 2, "b");
    next.set_award_ub(step.coin);
    for (const std::string& path : step.items) *next.add_props() = icon(path);
    row.Refresh(&next);
    const std::vector<std::shared_ptr<ActivityAwardItem>> after = row.AwardList.items();
    std::vector<std::string> icons;
    for (const auto& cell : after) icons.push_back(cell->IconProperty.get());
    EXPECT_EQ(icons, step.icons);
    // Just the cells present both before and after can be the same objects, so the comparison ends
    // at the shorter list. After the empty step it compares nothing.
    for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
      EXPECT_EQ(after[i], before[i]) << "cell " << i << " reused";
    before = after;
  }
}

}  // namespace
