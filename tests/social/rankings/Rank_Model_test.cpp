// The leaderboard screen's lists: the tab it opens on, the requests of each tab and of
// the zone switch, rows refreshed in place on their own tab's reply (the local tabs on
// their sub-type 2 reply) and on a drag start, the own places, the tab countdown with
// the map war tip and the solo re-ask.
#include "social/rankings/Rank_Model.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "proto/Object.pb.h"
#include "tests/social/rankings/RankScreenRig.h"

namespace {

using rank_screen_testing::RankRigOptions;
using rank_screen_testing::RankScreenRig;
using testing_support::RankCorpsWire;
using testing_support::RankPlayerWire;
using Strings = std::vector<std::string>;

// Places are numbered from 1 in the order of the names, and each id is derived from its name, so
// rows with different names also differ in id.
std::vector<RankPlayerWire> playersNamed(const Strings& names) {
  std::vector<RankPlayerWire> rows;
  std::int16_t place = 1;
  for (const std::string& name : names) {
    RankPlayerWire row;
    row.name = name;
    row.userId = "id_" + name;
    row.index = place++;
    rows.push_back(row);
  }
  return rows;
}

// Only the name is set; the other fields keep the defaults of the wire struct, which is enough
// because these tests identify corps rows by name.
std::vector<RankCorpsWire> corpsNamed(const Strings& names) {
  std::vector<RankCorpsWire> rows;
  for (const std::string& name : names) {
    RankCorpsWire row;
    row.name = name;
    rows.push_back(row);
  }
  return rows;
}

TEST(RankModelTest, OpensOnTheArgumentsTabElseTheFlagsElseTheMilitaryPage) {
  struct Case {
    const char* what;
    Corvane::UI::UIArgs args;
    bool rankChange;
    std::int32_t tab;
    Strings sent;
    std::string heading;
    int warnings;
  };
  // The first case also sets the rank change flag, which shows that a valid argument wins over it.
  // The text "8" is a std::string and not an int32, so it is refused with a warning instead of
  // being parsed, and with no flag set the military page opens.
  const std::vector<Case> cases{
      {"solo by argument", {std::any(std::int32_t{7})}, true, 7, {"3017/6w"}, "Rank_refresh", 0},
      {"corps boss by argument", {std::any(std::int32_t{8})}, false, 8, {"3063/2"}, "Rank_refresh", 0},
      {"rank change flag", {}, true, 3, {"3017/1w"}, "Rank_corpsRank", 0},
      {"nothing", {}, false, 1, {}, "Rank_corpsRank", 0},
      {"a text argument", {std::any(std::string("8"))}, false, 1, {}, "Rank_corpsRank", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RankScreenRig rig;
    rig.rankChange = c.rankChange;
    Rank_Model& model = rig.open(c.args).model.operator*();
    EXPECT_EQ(model.RankIndex.get(), c.tab);
    // Tab numbers and request sub-types differ: tab 7 asks 3017/6, tab 3 asks 3017/1, and the
    // corps boss tab uses another message, 3063/2. The military page asks nothing.
    EXPECT_EQ(rig.takeRequests(), c.sent);
    EXPECT_EQ(model.CenterText.get(), c.heading);
    EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "Rank: the tab argument"), c.warnings);
    // Other panels of the package have no views here; this one's template binds cleanly.
    EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "ui/Rank:"), 0);
    EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "Binding") + rig.log.count(plat::LogLevel::Error, "Binding"), 0);
    EXPECT_TRUE(model.IsConquer.get());
    EXPECT_FALSE(model.ShowChangeZone.get());
    EXPECT_EQ(model.ZoneName.get(), "Zone of the login");
  }
}

TEST(RankModelTest, EachTabAsksItsListOnceAndTheCorpsListAsksThePlayersFirst) {
  struct Case {
    std::int32_t from;
    std::int32_t to;
    Strings sent;
  };
  // Going from 1 to 5 sends the player list's request before the corps list's own. From 3 the
  // player list was already asked at the opening, so only 3017/3 goes out. Choosing the current
  // tab again, or the military page, sends nothing.
  const std::vector<Case> cases{
      {1, 5, {"3017/1w", "3017/3w"}}, {3, 5, {"3017/3w"}}, {1, 2, {"3017/2w"}}, {1, 4, {"3017/4w"}},
      {1, 6, {"3017/5w"}},            {1, 9, {"3017/8w"}}, {5, 5, {}},          {7, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    RankScreenRig rig;
    Rank_Model& model = *rig.open({std::any(c.from)}).model;
    // The opening may have sent requests of its own; taking them here leaves only those of the tab
    // change for the comparison.
    rig.takeRequests();
    model.OnclickTap(c.to);
    EXPECT_EQ(rig.takeRequests(), c.sent);
    EXPECT_EQ(model.RankIndex.get(), c.to);
  }
}

TEST(RankModelTest, TheZoneSwitchAsksTheTabsListOfTheOtherZone) {
  struct Case {
    std::int32_t tab;
    Strings sent;
  };
  // Tabs 1, 8 and 9 have no request for another zone. The switch still flips IsConquer on them,
  // but nothing is sent.
  const std::vector<Case> cases{{2, {"3017/2w"}}, {3, {"3017/1w"}}, {4, {"3017/4w"}}, {5, {"3017/3w"}},
                                {6, {"3017/5w"}}, {7, {"3017/6w"}}, {1, {}},          {8, {}}, {9, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    RankScreenRig rig(RankRigOptions{.zone = 2});
    Rank_Model& model = *rig.open({std::any(c.tab)}).model;
    EXPECT_TRUE(model.ShowChangeZone.get());
    EXPECT_FALSE(model.IsConquer.get()) << "a new-player zone opens on its own lists";
    rig.requests.sent.clear();
    model.ChangeZone();
    EXPECT_TRUE(model.IsConquer.get());
    if (!c.sent.empty()) {
      ASSERT_EQ(rig.requests.sent.size(), 1u);
      // The raw bytes are read before takeRequests below, which empties the record.
      EXPECT_EQ(rig.requests.sent[0].body, (std::vector<std::uint8_t>{0, 0, 100, 0, 0})) << "the conquer zone's list";
    }
    EXPECT_EQ(rig.takeRequests(), c.sent);
  }
}

TEST(RankModelTest, RowsFollowOnlyTheirOwnTabsReplyInPlaceAndADragShowsTheRest) {
  RankScreenRig rig;
  Rank_View& view = rig.open({std::any(std::int32_t{3})});
  Rank_Model& model = *view.model;
  rig.deliver(testing_support::rankPlayersReply(1092, 1, playersNamed({"Ann", "Bob"}), 0));
  EXPECT_EQ(rig.shownRows(), (Strings{"Ann", "Bob"}));
  // The banner is kept to check its identity later: a shorter reply has to reuse the first row and
  // drop the second, not build new ones.
  const auto first = model.RankList.at(0);
  rig.deliver(testing_support::rankPlayersReply(1092, 1, playersNamed({"Cid"}), 1));
  EXPECT_EQ(rig.shownRows(), Strings{"Cid"});
  EXPECT_EQ(model.RankList.at(0), first) << "refreshed in place";
  EXPECT_EQ(model.ZoneName.get(), "NewPlayerZone1");

  // Changing the tab does not clear the rows. Cid stays on screen until a corps reply arrives, and
  // a player reply in between must not replace it.
  model.ClickCorpsGlobal();
  rig.deliver(testing_support::rankPlayersReply(1092, 1, playersNamed({"Dan"}), 0));
  EXPECT_EQ(rig.shownRows(), Strings{"Cid"}) << "the player list does not refresh the corps tab";
  rig.deliver(testing_support::rankCorpsReply(1, corpsNamed({"Iron", "Ash"}), 0));
  EXPECT_EQ(rig.shownRows(), (Strings{"Iron", "Ash"}));

  // The local tabs show their own list as it arrives.
  model.ClickCorpsLocal();
  // The 2 is the sub-type that marks a local list; the replies above used 1 for the global one.
  // The key at the end is looked up as the text of the local label.
  rig.deliver(testing_support::rankCorpsReply(2, corpsNamed({"Oak"}), 0, "lan_key"));
  EXPECT_EQ(rig.shownRows(), Strings{"Oak"});
  EXPECT_EQ(model.PlayerLocalLabel.get(), "Local label");
  model.ClickPersonLocal();
  rig.deliver(testing_support::rankPlayersReply(1092, 2, playersNamed({"Eve"}), 0, "lan_key"));
  EXPECT_EQ(rig.shownRows(), Strings{"Eve"});

  // A global list arriving on a local tab waits for a drag.
  rig.deliver(testing_support::rankPlayersReply(1092, 1, playersNamed({"Fay", "Gus"}), 0));
  EXPECT_EQ(rig.shownRows(), Strings{"Eve"});
  // The drag start fills the rows from the latest list received, here the global one that came in
  // while the local tab was showing.
  view.playerScroll->onDragStarted.emit();
  EXPECT_EQ(rig.shownRows(), (Strings{"Fay", "Gus"}));
  rig.deliver(testing_support::rankCorpsReply(1, corpsNamed({"Elm"}), 0));
  view.corpsScroll->onDragStarted.emit();
  EXPECT_EQ(rig.shownRows(), Strings{"Elm"});

  // A hidden screen leaves its rows alone.
  model.ClickPersonalGlobal();
  rig.deliver(testing_support::rankPlayersReply(1092, 1, playersNamed({"Hal"}), 0));
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  // The reply comes after the screen was left, so Hal has to remain although the manager has
  // received Ivy.
  rig.deliver(testing_support::rankPlayersReply(1092, 1, playersNamed({"Ivy"}), 0));
  EXPECT_EQ(rig.shownRows(), Strings{"Hal"});
}

TEST(RankModelTest, OwnPlacesFillTheLabelsTheTickerAndTheStatusBarsTip) {
  struct Case {
    std::int32_t own;
    std::int32_t corps;
    std::optional<std::int32_t> offset;
    bool inCorps;
    std::string ownText;
    std::string corpsText;
    std::vector<std::pair<std::int32_t, std::int32_t>> tips;
    bool haveCorps;
  };
  // Without an offset the tip carries a 0 and the place itself, as in {0, 12}; with one it carries
  // the offset's sign and the offset, 5 giving {1, 5} and -4 giving {-1, -4}. An offset of 0, or
  // no offset with a place of 0, gives no tip. HaveCorps needs both a corps and a corps place
  // above 0, so the fourth case fails on its place and the third on its missing corps.
  const std::vector<Case> cases{
      {12, 3, std::nullopt, true, "12", "3", {{0, 12}}, true},
      {0, 0, std::nullopt, true, "none", "none", {}, false},
      {7, 2, 5, false, "7", "2", {{1, 5}}, false},
      {9, 0, -4, true, "9", "none", {{-1, -4}}, false},
      {9, 1, 0, true, "9", "1", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own);
    RankScreenRig rig;
    if (c.inCorps) {
      CorpsManager::myCorp = std::make_shared<Corps>();
      CorpsManager::myCorp->CorpsIconIndex = 4;
      // As an unsigned 32-bit value this is 0xFF00FF00, which is the text expected for the colour
      // below; a signed conversion would give a minus sign instead.
      CorpsManager::myCorp->CorpsColor = -16711936;
    }
    Rank_Model& model = *rig.open({std::any(std::int32_t{3})}).model;
    rig.deliver(testing_support::ownPlacesReply(125, 300, c.own, c.corps, c.offset, 0));
    EXPECT_EQ(model.PlayerRankIndex.get(), c.ownText);
    EXPECT_EQ(model.CorpsRankIndex.get(), c.corpsText);
    EXPECT_EQ(rig.tips, c.tips);
    EXPECT_EQ(model.HaveCorps.get(), c.haveCorps);
    if (c.haveCorps) {
      EXPECT_EQ(model.MyCorpsIcon.get(), "Corps_Head_4");
      EXPECT_EQ(model.MyCorpsColor.get(), "FF00FF00");
    }
    EXPECT_EQ(model.RefreshTime.get(), "2minute5second");
    // A little more than a second passes, so that exactly one tick is due: 125 seconds become 124,
    // or 2minute4second.
    rig.advance(1.05f);
    EXPECT_EQ(model.RefreshTime.get(), "2minute4second") << "the ticker follows the manager's timer";
    // The local tabs show the cached places.
    model.ClickPersonLocal();
    EXPECT_EQ(model.PlayerRankIndex.get(), c.ownText);
    EXPECT_EQ(model.CorpsRankIndex.get(), c.corpsText);
  }
}

TEST(RankModelTest, TheTabCountdownShowsTheTimeUnlessTheMapWarTipPreemptsIt) {
  RankScreenRig rig;
  Rank_Model& model = *rig.open({std::any(std::int32_t{6})}).model;
  rig.deliver(testing_support::rankMapWarReply(false, 1, corpsNamed({"Iron"}), 3, 4, 0));
  // On the map war tabs the corps place label carries the countdown, wrapped in a colour tag,
  // while the player label keeps showing the own place.
  EXPECT_EQ(model.CorpsRankIndex.get(), "[169BBF]3second[-]");
  EXPECT_EQ(model.PlayerRankIndex.get(), "4");
  EXPECT_EQ(rig.shownRows(), Strings{"Iron"});
  rig.advance(3.1f);
  EXPECT_EQ(model.CorpsRankIndex.get(), "[169BBF]war over[-]");

  // The reply carries 30 seconds as well as a tip. The tip has to win and keep the ticker from
  // running, since a tick would overwrite it with the remaining time.
  rig.deliver(testing_support::rankMapWarReply(false, 1, corpsNamed({"Ash"}), 30, 0, 0, std::string("tip_key")));
  EXPECT_EQ(model.CorpsRankIndex.get(), "war tip");
  EXPECT_EQ(model.PlayerRankIndex.get(), "none");
  rig.advance(2.1f);
  EXPECT_EQ(model.CorpsRankIndex.get(), "war tip") << "no countdown after the tip";

  // The next reply counts again; the world list ends with its own text.
  model.ClickWorldSLG();
  rig.deliver(testing_support::rankMapWarReply(true, 1, corpsNamed({"Oak"}), 2, 1, 0));
  EXPECT_EQ(model.CorpsRankIndex.get(), "[169BBF]2second[-]");
  rig.advance(2.1f);
  EXPECT_EQ(model.CorpsRankIndex.get(), "[169BBF]world war over[-]");
}

TEST(RankModelTest, TheSoloCountdownAsksAgainAtZeroTheBossCountdownDoesNot) {
  struct Case {
    std::int32_t tab;
    std::int32_t seconds;
    Strings sent;
  };
  // A list due at once is not asked again at once: that would ask every frame.
  const std::vector<Case> cases{{7, 2, {"3017/6w"}}, {8, 2, {}}, {7, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << " " << c.seconds);
    RankScreenRig rig;
    Rank_Model& model = *rig.open({std::any(c.tab)}).model;
    rig.takeRequests();
    if (c.tab == 7) {
      testing_support::Bytes info;
      // The reply is written by hand: the message id, the seconds left, a 0 and the own place of 6
      // that the label shows.
      info.i16(1321).i32(c.seconds).i32(0).i32(6);
      rig.deliver(info);
      EXPECT_EQ(model.PlayerRankIndex.get(), "6");
    } else {
      Proto::CorpsProgress own;
      own.set_rankid(5);
      Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_PROGRESS_RANK, c.seconds, own);
      // The rank of 5 belongs to the corps progress, so it must not appear as the player's own
      // place.
      EXPECT_EQ(model.PlayerRankIndex.get(), "none");
      EXPECT_EQ(model.ZoneName.get(), "Corps_Boss");
    }
    // The extra 1.1 seconds carry the clock past zero by more than one tick, so a request due at
    // zero has gone out by then.
    rig.advance(static_cast<float>(c.seconds) + 1.1f);
    EXPECT_EQ(rig.takeRequests(), c.sent);
    // Nothing answers the repeated request, so the timer stays expired; three more seconds show
    // that it is not sent again on later ticks.
    rig.advance(3.0f);
    EXPECT_TRUE(rig.takeRequests().empty()) << "asked once";
  }
}

}  // namespace
