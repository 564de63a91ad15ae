// The arena panel over the package's template: its three pages, the season countdown
// and its end, the main page's record, counts and slots, and the rank page's rows, bands,
// own-row mark and own-rank bar.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/timer/TimeEventManager.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"
#include "tests/social/rankings/ArenaRig.h"
#include "tests/support/WidgetShown.h"

namespace {

using arena_testing::ArenaRig;
using testing_support::ArenaChallengerWire;
using testing_support::arenaChallenger;
using testing_support::ArenaPlayerWire;
using testing_support::arenaRankRow;
using testing_support::takeBannerWarning;

// A running season, the panel open and the player's data (rank 20, section 2) arrived.
class ArenaPanelRig : public ArenaRig {
 public:
  // The default four cover the cases around the player's rank 20: two better ranks, one of them a
  // computer's, the same rank, and a worse one. The view is a reference and has to be bound in the
  // initializer list, so the panel is open before this body delivers the player reply, and the
  // page hears its events.
  explicit ArenaPanelRig(std::vector<ArenaChallengerWire> offered = {arenaChallenger(15), arenaChallenger(18, false),
                                                                     arenaChallenger(20), arenaChallenger(25)},
                         std::int16_t left = 4, std::int32_t seasonSeconds = 600)
      : view(openSeason(seasonSeconds)) {
    ArenaPlayerWire p;
    p.left = left;
    deliver(2064, testing_support::arenaPlayerBody(p, offered));
  }
  // Runs while view is still unbound, so it may use only what the base rig has set up. The order
  // is fixed: prepareArena starts the panel manager, the season reply decides whether the panel
  // opens with a countdown, and only then is it entered. Zero seconds stand for a closed season
  // with 300 seconds to the next.
  RankChallenge_View& openSeason(std::int32_t seconds) {
    prepareArena();
    deliver(2065, testing_support::arenaSeasonBody(seconds > 0, seconds > 0 ? seconds : 300));
    return enterArena();
  }
  ChallengeMainPanel_Model& main() { return mainOf(view); }
  ChallengeRankPanel_Model& rank() { return rankOf(view); }
  // Each slot as "name|rank|station|canChallenge".
  std::vector<std::string> slots() {
    // A cleared slot reads "|||no".
    std::vector<std::string> out;
    for (std::size_t i = 0; i < main().PlayerList.size(); ++i) {
      const auto slot = main().PlayerList.at(i);
      out.push_back(slot->Name.get() + "|" + slot->Rank.get() + "|" + slot->ColLevel.get() + "|" +
                    (slot->CanChallenge.get() ? "yes" : "no"));
    }
    return out;
  }

  RankChallenge_View& view;
};

TEST(ArenaPanels, TheMainPageShowsTheRecordAndFillsFourSlots) {
  ArenaPanelRig rig;
  // Opening the panel asks for the player's data once; the reply with data that follows triggers
  // no further request.
  EXPECT_EQ(rig.sentIds(), (std::vector<std::string>{"3043/9"}));
  ChallengeMainPanel_Model& m = rig.main();
  EXPECT_EQ(m.playerIcon.get(), "IC_competition_02");
  EXPECT_EQ(m.myRank.get(), "20");
  EXPECT_EQ(m.ColonizeLevel.get(), "Lv 3");
  EXPECT_FALSE(m.RankIsStop.get());
  EXPECT_EQ(m.CurrentTimes.get(), "4/10");
  // Only a better rank can be challenged: 15 and 18 are ahead of the player's 20, while 20 and 25
  // are not. The computer's slot has no station text.
  EXPECT_EQ(rig.slots(), (std::vector<std::string>{"rival|#15|colonize_type1_name-H0 Lv 3|yes",
                                                   "Robot_Name|#18||yes", "rival|#20|colonize_type1_name-H0 Lv 3|no",
                                                   "rival|#25|colonize_type1_name-H0 Lv 3|no"}));
  EXPECT_EQ(m.PlayerList.at(1)->Icon.get(), "Head_1") << "a computer rank's head";

  rig.view.mainPanel->ShowMySelf({});
  EXPECT_EQ(rig.requests.count(3043, 9), 1u) << "a second show stops at once";
  // One challenger for four slots: the first is overwritten, and the others must lose both their
  // texts and their data.
  rig.deliver(2064, testing_support::arenaPlayerBody(ArenaPlayerWire{}, {arenaChallenger(3)}));
  EXPECT_EQ(rig.slots()[0], "rival|#3|colonize_type1_name-H0 Lv 3|yes");
  EXPECT_EQ(rig.slots()[1], "|||no") << "fewer challengers than slots clear the rest";
  EXPECT_FALSE(rig.main().PlayerList.at(1)->data);
  rig.main().PlayerList.at(1)->Challenge();
  EXPECT_EQ(rig.requests.count(3006, 41), 0u) << "an empty slot challenges nobody";
  rig.main().PlayerList.at(0)->Challenge();
  // The body is the challenged rank, 3, as a 32-bit number with the low byte first, not the slot's
  // index.
  EXPECT_EQ(rig.requests.sent.back().body, (std::vector<std::uint8_t>{3, 0, 0, 0}));
}

// has expects HasChallengeCount and full expects CountEnough, which turns true at 10 of 10.
struct ArenaCountCase {
  std::int16_t left;
  bool has;
  bool full;
  const char* times;
};

TEST(ArenaPanels, ChallengeCountsDecideBetweenChangeAndPurchase) {
  for (const ArenaCountCase& c : {ArenaCountCase{0, false, false, "0/10"}, {10, true, true, "10/10"}}) {
    ArenaPanelRig rig({}, c.left);
    ChallengeMainPanel_Model& m = rig.main();
    EXPECT_EQ(m.HasChallengeCount.get(), c.has) << c.left;
    EXPECT_EQ(m.CountEnough.get(), c.full) << c.left;
    EXPECT_EQ(m.CurrentTimes.get(), c.times) << c.left;
    Player::player->Coin(1000);
    m.Change();
    // With 10 left the button asks for new challengers at once; with 0 left it must not send that
    // request.
    EXPECT_EQ(rig.requests.count(3043, 10), c.has ? 1u : 0u) << c.left;
  }
  ArenaPanelRig rig({}, 0);
  Player::player->Coin(1000);
  rig.main().Change();
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr) << "no challenges left: the purchase is offered";
  EXPECT_EQ(dialog->model->Msg(), "<buyRankScoreTip>");
  // The right button confirms; the request is the same one that BuyChallengeCount sends, with its
  // argument 5.
  dialog->model->rightButton();
  EXPECT_EQ(testing_support::requestHex(rig.requests.sent.back()), "E3 0B 03 05 00 00 00");
  RankChallengeManager::StartSeason = false;
  // Set by hand so that the missing season is the only thing left to stop the request; otherwise
  // the empty count would lead to the purchase instead.
  rig.main().HasChallengeCount.set(true);
  rig.main().Change();
  EXPECT_EQ(rig.requests.count(3043, 10), 0u) << "out of season nothing is sent";
  RankChallengeManager::ChallengeCount = 0;
  // The warning about the count appears although slot 0 holds no challenger and the season is off.
  rig.main().PlayerList.at(0)->Challenge();
  EXPECT_EQ(takeBannerWarning(), "ChallengeCountNotEnough");
}

// Mended: the change button lay inside an object shown only while challenges were left,
// so with none left nothing offered the purchase.
TEST(ArenaPanels, WithNoChallengesLeftTheChangeButtonBuysMore) {
  ArenaPanelRig rig({}, 0);
  Player::player->Coin(1000);
  rig.frame();
  plat::GameObject& page = rig.view.gameObject();
  EXPECT_TRUE(testing_support::widgetShown(&page, "MainPanel/BuyCost")) << "the price shows";
  plat::GameObject* change = page.FindChild("MainPanel/Buy/Change");
  ASSERT_NE(change, nullptr);
  // Clicks the real widget in the template instead of calling Change, so the button has to be
  // active and reachable with no challenges left.
  ASSERT_TRUE(rig.ui.click(*change));
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  dialog->model->rightButton();
  EXPECT_EQ(rig.requests.count(3043, 3), 1u);
  EXPECT_EQ(rig.requests.count(3043, 10), 0u);
}

TEST(ArenaPanels, OpenMianKeepsOneNextSeasonTicker) {
  // Zero seconds open the panel on a closed season, so the ticker towards the next one already
  // runs when the timers are counted.
  ArenaPanelRig rig({}, 4, 0);
  ChallengeMainPanel_Model& m = rig.main();
  EXPECT_TRUE(m.RankIsStop.get());
  EXPECT_TRUE(m.rankTimingPending());
  const std::size_t timers = TimeEventManager::Instance().count();
  // The values come in the order of the "open" event: rank, wins, losses, ship, recovery,
  // challenges left, section. Two calls in a row would leave two extra timers if the old ticker
  // were not stopped.
  m.OpenMian({20, 3, 1, 77, 90, 4, 2});
  m.OpenMian({20, 3, 1, 77, 90, 4, 2});
  EXPECT_EQ(TimeEventManager::Instance().count(), timers) << "each restart stops the ticker it replaces";
  const std::string before = m.SeasonRemainTime.get();
  rig.advance(3.5f);
  EXPECT_NE(m.SeasonRemainTime.get(), before) << "the ticker goes on";
  EXPECT_TRUE(m.rankTimingPending());
  // The same number of timers after several ticks shows that ticking does not pile up new ones.
  EXPECT_EQ(TimeEventManager::Instance().count(), timers);
}

TEST(ArenaPanels, TheSeasonEndsOnceWhenTheCountdownReachesZero) {
  ArenaPanelRig rig({arenaChallenger(15)}, 4, 2);
  ASSERT_EQ(rig.view.time, 2);
  // The small surplus puts the clock safely past the one-second tick; the next full second then
  // reaches 2.05 and passes the second tick.
  rig.advance(1.05f);
  EXPECT_TRUE(RankChallengeManager::StartSeason);
  EXPECT_EQ(rig.main().countDown.get(), "1second");
  rig.advance(1.0f);
  EXPECT_FALSE(RankChallengeManager::StartSeason);
  // The first request came from opening the panel, the second from the season's end.
  EXPECT_EQ(rig.requests.count(3043, 9), 2u);
  EXPECT_TRUE(rig.main().RankIsStop.get());
  EXPECT_TRUE(rig.main().PlayerList.at(0)->IsStopSeason.get());
  EXPECT_EQ(rig.main().countDown.get(), "0second");
  // This depends on prepareArena having switched sound effects on.
  EXPECT_NE(SoundKit::latest("SE_battle_win"), nullptr);
  Banner_View* banner = Corvane::UI::UITopManager::warningView();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(takeBannerWarning(), "FinishRankChallenge");
  // The banner was looked up before its text was taken, so its dismissal can still be triggered
  // here.
  banner->model->Onclick();
  rig.advance(1.0f);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::Expedition_View) << "the dismissal opens the hub";
  rig.advance(3.0f);
  EXPECT_EQ(rig.requests.count(3043, 9), 2u) << "the routine ended";
  EXPECT_TRUE(takeBannerWarning().empty());
}

TEST(ArenaPanels, AClosedSeasonStartsNoCountdownAndRecoveryStaysAtZero) {
  ArenaPanelRig rig({}, 4, 0);
  EXPECT_EQ(rig.view.time, 0);
  // Two seconds of ticking from 0 must not take the recovery time below it.
  rig.main().CurPlayerRankData->recoverTime = 0;
  rig.advance(2.0f);
  EXPECT_EQ(rig.main().CurPlayerRankData->recoverTime, 0);
  EXPECT_EQ(rig.requests.count(3043, 9), 1u);
}

TEST(ArenaPanels, PagesSwitchOnTheirEventsAndBackReturnsToTheMainPage) {
  ArenaPanelRig rig;
  rig.main().ShowRulePanel();
  EXPECT_TRUE(rig.view.m_model->ShowRule.get());
  EXPECT_FALSE(rig.main().UIState());
  // Back first closes an inner page and leaves the panel open; only from the main page does it
  // leave the panel, as the end of this test shows.
  rig.view.back();
  EXPECT_FALSE(rig.view.m_model->ShowRule.get());
  EXPECT_TRUE(rig.main().UIState());
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::RankChallenge);

  rig.main().ShowRank();
  EXPECT_TRUE(rig.rank().UIState());
  EXPECT_FALSE(rig.main().UIState());
  EXPECT_EQ(rig.rank().playerRankValue, 20);
  // stopSeason is true here although the rig's season is running, so don't read it as "the season
  // is over".
  EXPECT_TRUE(rig.rank().stopSeason);
  // The section is the first argument, low byte first, so its value 2 is in the first byte.
  EXPECT_EQ(rig.requests.last(3043, 11)->body[0], 2) << "the player's own section";
  rig.view.back();
  EXPECT_FALSE(rig.rank().UIState());
  EXPECT_TRUE(rig.main().UIState());
  rig.view.back();
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::MainScreen) << "back on the main page leaves";
}

TEST(ArenaPanels, RankRowsAreBandedMarkedAndRefreshedInPlace) {
  ArenaPanelRig rig;
  rig.main().ShowRank();
  ChallengeRankPanel_Model& r = rig.rank();
  EXPECT_EQ(r.RankList.size(), 0u) << "a section with no list yet shows none";
  // The player's row, rank 20, carries a bracketed code in its name to show that the list escapes
  // it.
  rig.deliver(2060, testing_support::arenaRankListBody(2, {arenaRankRow(20, "[ff]Me")}));
  ASSERT_EQ(r.RankList.size(), 51u);
  const auto first = r.RankList.at(0);
  struct BandCase {
    std::size_t rank;
    const char* color;
  };
  // The ranks sit on both sides of each band's edge: 10 and 11, 30 and 31, then 51 as the last
  // row. The row of a rank is at index rank - 1.
  for (const BandCase& c : {BandCase{10, "#f57a25"}, {11, "#a348cf"}, {30, "#00a0e9"}, {31, "#b3b3b3"}, {51, "#b3b3b3"}}) {
    EXPECT_EQ(r.RankList.at(c.rank - 1)->TopColor.get(), c.color) << c.rank;
  }
  EXPECT_TRUE(r.RankList.at(19)->IsMe.get());
  EXPECT_EQ(r.RankList.at(19)->ColonizeName.get(), "[[]ff]Me");
  EXPECT_EQ(r.RankList.at(19)->Reward.get(), "300");
  EXPECT_TRUE(r.ShowYourRank.get());

  // Section 2 stays on show when the reply for section 3 arrives. Keeping the same row objects
  // matters because the template's rows are bound to them.
  rig.deliver(2060, testing_support::arenaRankListBody(3, {}));
  EXPECT_EQ(r.RankList.at(0), first) << "another section's reply redraws the shown one in place";
  // Rank 20 in section 3 is somebody else: the mark needs both the player's rank and the player's
  // section, and the bar for the own rank goes as well.
  r.ChooseIndex(3);
  rig.deliver(2060, testing_support::arenaRankListBody(3, {arenaRankRow(20)}));
  EXPECT_FALSE(r.RankList.at(19)->IsMe.get()) << "only in the player's own section";
  EXPECT_FALSE(r.ShowYourRank.get());
  EXPECT_EQ(r.RankList.at(0), first);
  EXPECT_EQ(r.SectionName.get(), "<section3>") << "each section has its own key";
}

TEST(ArenaPanels, TheOwnRankBarFollowsTheScroll) {
  ArenaPanelRig rig;
  rig.main().ShowRank();
  rig.deliver(2060, testing_support::arenaRankListBody(2, {}));
  ChallengeRankPanel& page = *rig.view.rankPanel;
  ChallengeRankPanel_Model& r = rig.rank();
  plat::GameObject& list = page.panel->gameObject();
  // 300 of clip over 60 per row: five rows in view at the top.
  const struct {
    std::int32_t playerRank;
    float scrolled;
    // All 51 rows take 3060, so 2760 is the furthest scroll and shows rows 47 to 51. Rank 100 is
    // beyond the list and keeps the bar at both ends; rank 3 is in view at the top and hides it.
    // Rank 40 shows the bar while it is still further down, and hides it once the list has gone
    // past it.
    bool shown;
  } cases[] = {{100, 0.0f, true}, {100, 2760.0f, true}, {3, 0.0f, false}, {40, 0.0f, true}, {40, 2760.0f, false}};
  for (const auto& c : cases) {
    r.playerRankValue = c.playerRank;
    // Starts from the opposite value, so the check passes only if the handler really sets it.
    r.ShowYourRank.set(!c.shown);
    // The list moves up and the clip moves down by the same amount, which keeps the clip window in
    // place while the rows pass through it. Changing just one of them would describe a position
    // that scrolling never reaches.
    list.transform().setLocalPosition(page.lastPos + plat::Vector3{0.0f, c.scrolled, 0.0f});
    page.panel->clipOffset = {0.0f, -c.scrolled};
    page.OnPlayerScollFinish();
    EXPECT_EQ(r.ShowYourRank.get(), c.shown) << c.playerRank << " at " << c.scrolled;
  }
}

TEST(ArenaPanels, RecordAndFleetCommandsOpenTheirPanels) {
  ArenaPanelRig rig;
  rig.main().ShowRecord();
  rig.advance(1.0f);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::Commander);
  auto* commander = rig.manager->GetView<testing_support::Probe_View>(Corvane::UI::UiTag::Commander);
  ASSERT_NE(commander, nullptr);
  ASSERT_EQ(commander->lastArgs.size(), 2u);
  // any_cast needs the exact type, so the tab has to be passed as a 32-bit integer; a plain 16-bit
  // 4 would throw.
  EXPECT_EQ(std::any_cast<std::int32_t>(commander->lastArgs[0]), 4) << "the arena report tab";
  EXPECT_TRUE(std::any_cast<bool>(commander->lastArgs[1])) << "opened from the arena";
  rig.main().AdjustFleet();
  rig.advance(1.0f);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::ColonizeFactory);
}

}  // namespace
