// One leaderboard row: the place's colour band, the corps colour of a negative number,
// the own row by user id (role names repeat) or corps name, escaped names, the military
// rank or solo segment title kept when its row is missing, and the profile request.
#include "social/rankings/RankBanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "tests/support/RankWire.h"
#include "tests/support/WidgetShown.h"
#include "tests/social/rankings/RankScreenRig.h"

namespace {

using rank_screen_testing::RankScreenRig;

// Fills leaderboard rows by hand and reads what a banner makes of them, then opens the whole panel
// and checks the template's colours and pages against delivered replies. The banner tests build a
// rig although they open no panel, because a banner takes the own player, the rank and segment
// tables and the localised texts from the shared state it sets up. The default rankSid 2 has a row
// in those tables, and the user id "me" with the role name "Ace" is the rig's own player.
Rank playerRow(const std::string& name, const std::string& userId, std::int16_t rankSid = 2) {
  Rank row;
  row.rankType = Rank::Type_Person;
  row.isPlayer = true;
  row.name = name;
  row.userId = userId;
  row.rankSid = rankSid;
  row.index = 1;
  row.iconIndex = 3;
  row.rankScore = 4200;
  row.thirdIcon = "IC_honor";
  return row;
}

TEST(RankBannerTest, PlacesTakeTheirColourBand) {
  struct Case {
    std::int32_t place;
    const char* colour;
  };
  // The places sit on both sides of every limit: 1 to 10, 11 to 20, 21 to 30, and 31 onwards.
  const std::vector<Case> cases{{1, "#f57a25"},  {10, "#f57a25"}, {11, "#a348cf"}, {20, "#a348cf"},
                                {21, "#00a0e9"}, {30, "#00a0e9"}, {31, "#b3b3b3"}, {500, "#b3b3b3"}};
  RankScreenRig rig;
  for (const Case& c : cases) {
    Rank row = playerRow("p", "u");
    row.index = c.place;
    EXPECT_EQ(RankBanner(row).TopColor.get(), c.colour) << c.place;
  }
  // The banner starts at place 1, so it already has the first band's colour when the refresh to 0
  // arrives. The number changes and the colour stays.
  Rank row = playerRow("p", "u");
  RankBanner banner(row);
  row.index = 0;
  banner.Refresh(row);
  EXPECT_EQ(banner.TopColor.get(), "#f57a25") << "a place below 1 keeps the band";
  EXPECT_EQ(banner.RankIndex.get(), 0);
}

TEST(RankBannerTest, PlayerRowsShowRankAndTitleAndAreMineByUserId) {
  RankScreenRig rig;
  RankBanner mine(playerRow("Ace", "me"));
  EXPECT_TRUE(mine.IsPlayer.get());
  EXPECT_TRUE(mine.IsMe.get());
  EXPECT_EQ(mine.HeadIcon.get(), "Head_3");
  EXPECT_EQ(mine.MilitaryRankIcon.get(), "IC_Rank_2");
  EXPECT_EQ(mine.Title.get(), "rank_2");
  EXPECT_EQ(mine.CorpsColor.get(), "ffffff");
  EXPECT_EQ(mine.Score.get(), "4200");
  EXPECT_TRUE(mine.ShowThirdIcon.get());
  EXPECT_FALSE(mine.ShowSecondIcon.get());
  EXPECT_FALSE(RankBanner(playerRow("Ace", "someone else")).IsMe.get()) << "the same role name, another player";
  // An empty user id falls back to comparing the name with the own role name, which is "Ace" too.
  EXPECT_TRUE(RankBanner(playerRow("Ace", "")).IsMe.get()) << "without a user id the name decides";

  // A missing rank row keeps what the banner showed; a solo row takes its segment.
  mine.Refresh(playerRow("[ff0000]Ace", "me", 99));
  EXPECT_EQ(mine.Title.get(), "rank_2");
  EXPECT_EQ(mine.MilitaryRankIcon.get(), "IC_Rank_2");
  EXPECT_EQ(mine.PersonName.get(), plat::ui::EscapeMarkup("[ff0000]Ace"));
  // Without this check the line above would also pass if escaping returned its input unchanged.
  EXPECT_NE(mine.PersonName.get(), "[ff0000]Ace");
  Rank solo = playerRow("Ace", "me", 1);
  // The same rankSid is now looked up among the solo segments. Sid 1 exists in both tables, so
  // "seg_1" in its own colour, and not "rank_1", shows which one was used.
  solo.rankType = Rank::Type_Solo;
  mine.Refresh(solo);
  EXPECT_EQ(mine.Title.get(), "[c0c0c0]seg_1[-]");

  // The last refresh left the user id "me" in this banner, so it sends a request, while Bob's
  // empty id sends none.
  mine.GetPlayerInfo();
  RankBanner(playerRow("Bob", "")).GetPlayerInfo();
  EXPECT_EQ(rig.takeRequests(), std::vector<std::string>{"3042/1w"}) << "only a row with a user id";
}

TEST(RankBannerTest, CorpsRowsShowColourLevelMembersAndTheBossName) {
  RankScreenRig rig;
  // A corps row has no user id to compare; it is the player's own when its name equals myCorp's.
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->corpsName = "Iron";
  Rank corps;
  corps.rankType = Rank::Type_Corps;
  corps.name = "Iron";
  // As 32 bits this is 0xFF000000. The colour has to be printed from the unsigned pattern, in
  // eight digits and without a minus sign.
  corps.corpsColor = -16777216;
  corps.level = 7;
  corps.memberCount = 42;
  corps.iconIndex = 5;
  corps.rankScore = 900;
  corps.secondIcon = "IC_population_01";
  corps.index = 31;
  RankBanner banner(corps);
  EXPECT_FALSE(banner.IsPlayer.get());
  EXPECT_TRUE(banner.IsMe.get());
  EXPECT_EQ(banner.CorpsColor.get(), "FF000000");
  // The prefix is the localised text "LV", which the rig sets to "Lv".
  EXPECT_EQ(banner.CorpsLevel.get(), "Lv7");
  EXPECT_EQ(banner.MemberCount.get(), "42");
  EXPECT_EQ(banner.HeadIcon.get(), "Corps_Head_5");
  EXPECT_TRUE(banner.ShowSecondIcon.get());
  EXPECT_EQ(banner.TopColor.get(), "#b3b3b3");
  banner.GetPlayerInfo();
  EXPECT_TRUE(rig.takeRequests().empty());

  // A boss row shows the boss name in place of the score, escaped like other names. The new corps
  // name also makes the refresh work out IsMe again, now false.
  corps.rankType = Rank::Type_Corps_Boss;
  corps.name = "Ash";
  corps.bossName = "<Warden>";
  corps.thirdIcon.clear();
  banner.Refresh(corps);
  EXPECT_FALSE(banner.IsMe.get());
  EXPECT_EQ(banner.Score.get(), plat::ui::EscapeMarkup("<Warden>"));
  EXPECT_FALSE(banner.ShowThirdIcon.get());
}

// Mended: the rows' place and corps colour objects had no colour binding.
TEST(RankBannerTest, TheTemplateColoursThePlaceAndTheCorps) {
  RankScreenRig rig;
  Rank_View& view = rig.open({std::any(std::int32_t{3})});
  // Any missing step on the way to the widget gives the clear colour, so a changed template path
  // fails the comparison instead of following a null pointer.
  const auto colourOf = [&](const char* list, std::size_t index, const char* path) -> plat::Color {
    plat::GameObject* grid = view.gameObject().FindChild(std::string("Content/") + list + "/List");
    plat::GameObject* row = grid ? grid->GetComponent<plat::ui::ItemsSourceBinding>()->row(index) : nullptr;
    plat::GameObject* object = row ? row->FindChild(path) : nullptr;
    const auto* widget = object ? object->GetComponent<plat::ui::Widget>() : nullptr;
    return widget ? widget->color : plat::Color::clear;
  };
  testing_support::RankPlayerWire fifth;
  // Places 5 and 25 fall into the first and third bands, so one fixed colour in the template could
  // not satisfy both checks.
  fifth.index = 5;
  testing_support::RankPlayerWire later;
  later.index = 25;
  rig.deliver(testing_support::rankPlayersReply(1092, 1, {fifth, later}, 0));
  EXPECT_EQ(colourOf("PlayerList", 0, "Place"), *plat::ui::ParseHexColor("#f57a25"));
  EXPECT_EQ(colourOf("PlayerList", 1, "Place"), *plat::ui::ParseHexColor("#00a0e9"));

  // The corps tab has to be selected before its reply is delivered.
  view.model->ClickCorpsGlobal();
  testing_support::RankCorpsWire corps;
  corps.color = 0x3366CCFF;
  rig.deliver(testing_support::rankCorpsReply(1, {corps}, 0));
  EXPECT_EQ(colourOf("CorpsList", 0, "Corps/CorpsColor"), *plat::ui::ParseHexColor("3366CCFF"));
}

// Mended: the military page and the two lists had no binding to the tab, so every page
// showed on every tab.
TEST(RankBannerTest, EachTabShowsItsOwnPage) {
  RankScreenRig rig;
  Rank_View& view = rig.open();
  rig.frame();
  plat::GameObject& page = view.gameObject();
  using Pages = std::vector<bool>;  // military, players, corps
  // Works out the three flags afresh on every call. A list is judged by its first row, the
  // military page by its rank count.
  const auto shown = [&] {
    const auto firstRow = [&](const char* list) {
      plat::GameObject* grid = page.FindChild(std::string("Content/") + list + "/List");
      return testing_support::widgetShown(grid->GetComponent<plat::ui::ItemsSourceBinding>()->row(0));
    };
    return Pages{testing_support::widgetShown(&page, "Content/Military/RankCount"), firstRow("PlayerList"),
                 firstRow("CorpsList")};
  };
  // The panel opens on the military tab. That tab therefore comes last in the cases, where it
  // tests coming back to the page and not just the opening state.
  ASSERT_EQ(view.model->RankIndex.get(), Rank_Model::TAB_P_MILITARY);
  EXPECT_EQ(shown()[0], true);
  Rank_Model& model = *view.model;
  struct Case {
    const char* tab;
    void (Rank_Model::*select)();
    testing_support::Bytes reply;
    Pages pages;
  };
  // The cases run in order on one open panel, so each starts from the page the one before it left.
  const Case cases[] = {
      {"players", &Rank_Model::ClickPersonalGlobal,
       testing_support::rankPlayersReply(1092, 1, {testing_support::RankPlayerWire{}}, 0), {false, true, false}},
      {"corps", &Rank_Model::ClickCorpsGlobal, testing_support::rankCorpsReply(1, {testing_support::RankCorpsWire{}}, 0),
       {false, false, true}},
      {"solo", &Rank_Model::ClickSoloRank,
       testing_support::rankPlayersReply(1320, 1, {testing_support::RankPlayerWire{}}, 0), {false, true, false}},
      {"map war", &Rank_Model::ClickStarField, testing_support::Bytes(), {false, false, true}},
      {"military", &Rank_Model::ClickMilitary, testing_support::Bytes(), {true, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    (model.*c.select)();
    // An empty reply means that the case delivers nothing after the tab is selected.
    if (!c.reply.data().empty()) rig.deliver(c.reply);
    // Delivering a reply already runs a frame; this one also serves the cases without a reply, so
    // the page switch has taken effect before it is read.
    rig.frame();
    EXPECT_EQ(shown(), c.pages);
  }
}

}  // namespace
