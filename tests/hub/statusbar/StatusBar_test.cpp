/*
 * Checks the status bar's view and model against a running main screen: resources and purchases,
 * the quick-buy box, experience and energy count-ups, rank tips, the worker list and animations.
 * The fixture makes the player and the buildings first, then opens the main screen, which brings
 * up the bar. Tests call the model or start a routine on the view, move time with rig.advance, and
 * read the bound properties. Several of these properties are static on StatusBar_Model, so their
 * values are not tied to one bar.
 */
#include "hub/statusbar/StatusBar_View.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "base/workers/SCVManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/ColorDefine.h"
#include "core/contents/GameContents.h"
#include "login/LoginManager.h"
#include "net/ByteBuffer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/Tweens.h"
#include "platform/anim/Animator.h"
#include "core/Messenger.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "tests/hub/HubRig.h"
#include "tests/support/SnapshotWriter.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;
using hub_testing::HubRig;

class StatusBarTest : public ::testing::Test {
 protected:
  // The player owns a command centre and a crystal store but no metal store. The listener count
  // and the storage animation test both rely on this choice.
  StatusBarTest() {
    Player& p = rig.makePlayer();
    auto buildings = std::make_shared<Player::BuildingMap>();
    (*buildings)[Player::BLD_COMMAND_CENTER] = rig.tables->buildingSample.getInstance(101);
    (*buildings)[Player::BLD_CRYSTAL_STORE] = rig.tables->buildingSample.getInstance(106);
    p.Buildings(buildings);
    rig.openMain();
  }
  StatusBar_Model& m() { return rig.barModel(); }
  // Presses the right button of the open dialog. A failed ASSERT leaves this helper but not the
  // test that called it, so the checks after the call still run.
  void confirm() {
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->model->action);
    dialog->model->rightButton();
  }

  HubRig rig;
};

TEST_F(StatusBarTest, TheBarIsUpWithItsListeners) {
  ASSERT_NE(rig.bar(), nullptr);
  // The count is exact, so adding or removing a listener in the model means changing this number
  // as well.
  EXPECT_EQ(m().listeners(), 34u) << "no metal storage: the storage counter listener too";
  EXPECT_EQ(m().StatusModeProperty.get(), StatusBar_View::MAIN);
  EXPECT_FALSE(m().ShowBackButtonProperty.get());
  EXPECT_EQ(StatusBar_Model::PlayerNameProperty.get(), "Kai");
  EXPECT_EQ(m().PlayerLevelProperty.get(), "LV- 1");
}

TEST_F(StatusBarTest, CoinPurchaseOfMissingResources) {
  Player& p = *Player::player;
  p.Coin(1000);
  p.Crystal(500);
  struct Case {
    const char* name;
    std::int32_t crystal, metal;
    // Counts requests since the start of the test, not per case. The last case stays at 2 because
    // going past the cap sends nothing and shows the warning instead.
    std::size_t sent;
    const char* warning;
  };
  // The player holds 500 crystal, so buying 500 just reaches the cap and is sent, while 501 is one
  // too many.
  const std::vector<Case> cases = {
      {"nothing missing sends two zeros", 0, 0, 1, ""},
      {"exactly to the cap", 500, 0, 2, ""},
      {"one past the cap", 501, 0, 2, "CrystalFull_over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatusBar_Model::popCoinBuyRes(c.crystal, c.metal);
    confirm();
    EXPECT_EQ(rig.count(3018, 14), c.sent);
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
  }
  const auto* req = rig.last(3018, 14);
  ASSERT_NE(req, nullptr);
  EXPECT_TRUE(req->watched);
  // Sets a price row that covers 1 to 10000, so the 100 crystal bought below cost more than the
  // single coin the player is left with. The contents must be in place before popCoinBuyRes works
  // out the price.
  auto prices = std::make_shared<GameContents>();
  ResCost range;
  range.rangeMin = 1;
  range.rangeMax = 10000;
  range.range = 100;
  range.a = 1;
  range.b = 1;
  prices->resCostList.push_back(range);
  GameContents::setContents(prices);
  p.Coin(1);
  StatusBar_Model::popCoinBuyRes(100, 0);
  confirm();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Store) << "short of coin opens the resource page";
}

TEST_F(StatusBarTest, QuickBuyWithoutGoodsHoldsThreeEntries) {
  m().BuyResCrystal();
  EXPECT_TRUE(StatusBar_Model::IsQuickBuyProperty.get());
  // The box remembers which resource it was opened for, here 2 for crystal; the purchase replies
  // in the next test are judged against that resource.
  EXPECT_EQ(m().m_curBuyResType, 2);
  ASSERT_EQ(m().quickList.size(), 3u);
  EXPECT_EQ(m().quickList.at(0)->m_type, QuikBuyButton::NONE);
  EXPECT_EQ(m().quickList.at(1)->m_type, QuikBuyButton::PLANET);
  EXPECT_EQ(m().quickList.at(2)->m_type, QuikBuyButton::PVE);
  // Choosing a way to get more closes the box.
  m().QuickBuyCallback(*m().quickList.at(1));
  EXPECT_FALSE(StatusBar_Model::IsQuickBuyProperty.get());
}

TEST_F(StatusBarTest, AResourcePurchaseReplyClosesTheQuickBuyBoxOnceItsResourceIsFull) {
  Player& p = *Player::player;
  const std::int32_t cap = p.getCrystalCap();
  ASSERT_GT(cap, 1);
  p.Coin(100);
  p.Crystal(0);
  m().BuyResCrystal();
  ASSERT_TRUE(StatusBar_Model::IsQuickBuyProperty.get());
  StoreViewManager store;
  // Reply 1073 as the store manager reads it: success, then coin, metal and crystal.
  auto purchase = [&](std::int32_t coin, std::int32_t crystal) {
    testing_support::Bytes body;
    body.b(true).i32(coin).i32(p.Metal()).i32(crystal);
    Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(body.data()));
    store.STORE_RES_RSP(buffer);
  };
  // One below the cap is the largest amount that must leave the box open; the second reply reaches
  // the cap exactly.
  purchase(90, cap - 1);
  EXPECT_TRUE(StatusBar_Model::IsQuickBuyProperty.get()) << "coin and crystal changed, the crystal short of its cap";
  EXPECT_EQ(m().quickList.size(), 3u);
  purchase(80, cap);
  EXPECT_FALSE(StatusBar_Model::IsQuickBuyProperty.get()) << "the crystal is full";
  EXPECT_EQ(m().quickList.size(), 3u) << "closing keeps the entries";
}

TEST_F(StatusBarTest, PingColours) {
  // The values sit on both sides of each limit: green ends at 79, yellow runs from 80 to 119, and
  // red begins at 120.
  const std::vector<std::pair<std::int32_t, const char*>> cases = {
      {79, "#56FF56"}, {80, "#FFD756"}, {119, "#FFD756"}, {120, "#FF5656"}};
  for (const auto& [ping, colour] : cases) EXPECT_EQ(ColorDefine::GetPingColor(ping), colour) << ping;
  m().RefreshPing();
  EXPECT_EQ(m().PingProperty.get(), 999) << "no login manager reads as a failed measurement";
  EXPECT_EQ(m().PingColorProperty.get(), "#FF5656");
}

TEST_F(StatusBarTest, BoxHeightsFollowTheGridCells) {
  StatusBar_View& bar = *rig.bar();
  // The cell height has a fraction while the widget's height is a whole number, so this case also
  // fixes how the fraction is dropped.
  bar.quickBuyGrid->GetComponent<plat::ui::Grid>()->cellHeight = 40.6f;
  bar.SetBGSize(4);
  EXPECT_EQ(bar.quickBuyBG->GetComponent<plat::ui::Widget>()->height, 168);
  bar.quickBuyScvGrid->GetComponent<plat::ui::Grid>()->cellHeight = 40.0f;
  // Four cells of 40 make 160, and this box adds 12 for its border.
  bar.SetscvBgSize(4);
  EXPECT_EQ(bar.quickBuyScvBg->GetComponent<plat::ui::Widget>()->height, 172);
}

TEST_F(StatusBarTest, ExperienceCountUpThenTheSnap) {
  Player& p = *Player::player;
  p.Exp(1020);
  // ExpMax reads the next level's row: 2000 for level row 1; the case wants 1000, so use row 0's absence.
  p.LevelSid(3);
  ASSERT_EQ(p.ExpMax(), 3000);
  // Counts up from 2900 in steps of 30. The first step is taken within the call, which is why 2930
  // can be read before time moves. The fourth would give 3020, above the 3000 maximum, so the
  // player's own 1020 is shown instead.
  m().ExpBar_Add(2900, 300, 3);
  std::vector<std::string> counts;
  for (int i = 0; i < 5; ++i) {
    // The text is read before time is advanced, so entry 0 is the state right after the call.
    counts.push_back(m().ExpCountProperty.get());
    rig.advance(0.02f);
  }
  ASSERT_GE(counts.size(), 4u);
  EXPECT_EQ(counts[0], "Exp:2930/3000");
  EXPECT_EQ(counts[1], "Exp:2960/3000");
  EXPECT_EQ(counts[2], "Exp:2990/3000");
  EXPECT_EQ(counts[3], "Exp:1020/3000") << "past the level's experience it shows the player's own";
  EXPECT_EQ(counts[4], counts[3]) << "and ends";
}

TEST_F(StatusBarTest, EnergyCountsUpFromThreeTenthsInThirtyStepsThenShowsTheValue) {
  StatusBar_View& bar = *rig.bar();
  // The count starts at 270, three tenths of 900, and adds 9 every 0.1 s. The first step comes at
  // once and the thirtieth at 2.9 s, giving 270 + 30 * 9 = 540. The jump to 900 follows at 3.0 s,
  // so the two advances stop on either side of it.
  bar.StartRoutine("RefreshEnergy", bar.RefreshEnergy(900, 3.0f));
  EXPECT_EQ(m().EnergyProperty.get(), "279") << "270 and its first step of 9";
  rig.advance(2.95f);
  EXPECT_EQ(m().EnergyProperty.get(), "540") << "the thirtieth step";
  rig.advance(0.1f);
  EXPECT_EQ(m().EnergyProperty.get(), "900");
}

TEST_F(StatusBarTest, ZeroDivisorsGiveZero) {
  Player& p = *Player::player;
  p.LevelSid(9);  // no such row: ExpMax 0
  m().HandleExpChange(50);
  EXPECT_EQ(m().ExpPercentProperty.get(), 0.0f);
  m().nextLevelScore = 0;
  m().HandleScoreChange(30);
  EXPECT_EQ(m().HonorPercentProperty.get(), 0.0f);
  // Starts from 0.5 so that the 0 read afterwards must have been written by the count-up and is
  // not left from the check above.
  m().ExpPercentProperty.set(0.5f);
  m().ExpBar_Add(10, 20, 1);
  rig.advance(0.1f);
  EXPECT_EQ(m().ExpPercentProperty.get(), 0.0f) << "a count-up without a level's experience";
  // With no increase time there is nothing to divide by, and the energy bar's fraction has to come
  // out as 0.
  p.nextEnergyIncrTime = 0;
  rig.bar()->startEnergyIncr();
  EXPECT_EQ(m().EnergyIncrPercentProperty.get(), 0.0f);
}

TEST_F(StatusBarTest, RankTips) {
  // The first argument gives the direction and the second the number shown: -1 is a fall with its
  // own colour and title, while 0 is no change and shows the player's rank under another title.
  StatusBar_Model::showRankTip(-1, -3);
  EXPECT_EQ(StatusBar_Model::RankColorProperty.get(), "#FF4141");
  EXPECT_EQ(StatusBar_Model::RankUpProperty.get(), -1);
  EXPECT_EQ(StatusBar_Model::RankTipProperty.get(), "-3");
  EXPECT_EQ(StatusBar_Model::RankTitleProperty.get(), "RankTip_Label");
  EXPECT_TRUE(StatusBar_Model::RankChangeProperty.get());
  StatusBar_Model::showRankTip(0, 12);
  EXPECT_EQ(StatusBar_Model::RankTitleProperty.get(), "Rank_yourRank");
  EXPECT_EQ(StatusBar_Model::RankColorProperty.get(), "#FEBE15");
  EXPECT_EQ(StatusBar_Model::RankNumberProperty.get(), "No_Ranking") << "own rank 0";
  // Rank 0 means unranked and is shown as text; any positive rank tried here is shown as its
  // number.
  m().RankIndex(0);
  EXPECT_EQ(StatusBar_Model::RankNumberProperty.get(), "No_Ranking");
  m().RankIndex(7);
  EXPECT_EQ(StatusBar_Model::RankNumberProperty.get(), "7");
}

TEST_F(StatusBarTest, WorkerList) {
  SCVManager::TotalCount(3);
  SCVManager::AvaliableCount(2);
  m().OnScvChange(0, 0);
  // Three workers give three job slots, and the offer to buy another is added as the fourth entry.
  ASSERT_EQ(m().scvList.size(), 4u);
  EXPECT_EQ(m().scvList.at(0)->kind, SCVButton::JOB);
  EXPECT_EQ(m().scvList.at(3)->kind, SCVButton::END);
  SCVManager::TotalCount(4);
  m().OnScvChange(0, 0);
  // The size is 4 both before and after, so the kind of the last entry is what tells a fourth
  // worker from the offer.
  ASSERT_EQ(m().scvList.size(), 4u);
  EXPECT_NE(m().scvList.at(3)->kind, SCVButton::END) << "four workers: no offer";
  EXPECT_EQ(m().SCVProperty.get(), "2/4");
}

TEST_F(StatusBarTest, MessageBoxStaysOnFormationExpeditionAndBattle) {
  for (UiTag tag : {UiTag::Formation, UiTag::Expedition_View, UiTag::Battle}) {
    m().HandleUISwitchEvent(tag);
    EXPECT_FALSE(m().HideMsgBoxProperty.get()) << Corvane::UI::UiTagName(tag);
  }
  // Store stands for the screens outside that group; the flag has to turn true here, which shows
  // that the loop's false values were not simply a fixed default.
  m().HandleUISwitchEvent(UiTag::Store);
  EXPECT_TRUE(m().HideMsgBoxProperty.get());
}

TEST_F(StatusBarTest, CapCountUpEndsAndSmallRisesStepByOne) {
  Player& p = *Player::player;
  p.Crystal(100);
  struct Case {
    const char* name;
    std::int32_t cap, last;
    int frames;
  };
  // Each case gives a step of 0 by integer division: 20/50, 0/50 and -20/50. A rise must therefore
  // be forced to step by 1 or it would never end. From 100 to 120 that takes 20 steps, within the
  // 25 frames allowed. The final fractions are 100/120, 100/100 and 100/80, so a value above 1 is
  // not cut off.
  const std::vector<Case> cases = {
      {"a rise below 50 steps by 1 and ends", 120, 100, 25},
      {"no rise writes the final fraction at once", 100, 100, 1},
      {"a fall writes the final fraction at once", 80, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument selects the resource: 2 drives the crystal bar and 1, used further down,
    // the metal bar.
    rig.bar()->startAddCapacity(c.cap, c.last, (c.cap - c.last) / 50, 2);
    for (int i = 0; i < c.frames + 2; ++i) rig.advance(0.02f);
    EXPECT_FLOAT_EQ(m().CrystalPercentProperty.get(), 100.0f / static_cast<float>(c.cap));
  }
  // Starts from 0.5 so that the 0 at the end shows the metal fraction was really written.
  m().MetalPercentProperty.set(0.5f);
  rig.bar()->startAddCapacity(200, 100, 2, 1);
  rig.advance(2.0f);
  EXPECT_FLOAT_EQ(m().MetalPercentProperty.get(), 0.0f) << "state 1 writes the metal fraction only";
}

// A storage's finishing effect fires the bar's cap animation of that resource.
TEST_F(StatusBarTest, AStorageFinishingPlaysTheCapAnimation) {
  plat::Animator* animator = rig.bar()->resourceAni.get();
  ASSERT_NE(animator, nullptr) << "the bar's root has its animator";
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  // Building sample 106 is the fixture's crystal store, so the crystal's state must play. The
  // animation is started by the broadcast alone, with no direct call to the bar.
  Messenger::Broadcast(EGameEvent::E_Play_Building_Effect, rig.tables->buildingSample.getInstance(106));
  rig.advance(0.02f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("crystalCap"));
  // A state name the animator does not know would be expected to show up in the log, so the test
  // also wants no animator warnings.
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "Animator"), 0);
}

// The rank tip pops in when a tip is shown; closing it plays the same tween forward.
TEST_F(StatusBarTest, TheRankTipPopsInWithItsTween) {
  ASSERT_TRUE(rig.bar()->RankTipTween) << "the rank's play tween is in the template";
  plat::GameObject* tip = rig.h.engine().Find("UIRoot/UIManager/Statusbar/Layout_Up/RankTip");
  ASSERT_NE(tip, nullptr);
  auto* pop = tip->GetComponent<plat::ui::TweenScale>();
  ASSERT_NE(pop, nullptr);
  // The tween starts disabled, so finding it enabled after showRankTip proves that the tip started
  // it.
  EXPECT_FALSE(pop->enabled());
  StatusBar_Model::showRankTip(1, 4);
  rig.advance(0.02f);
  EXPECT_TRUE(pop->enabled()) << "popping in";
  // Half a second is enough for the tween to finish; it then turns itself off and leaves the tip
  // at full scale, ready to be played again on closing.
  rig.advance(0.5f);
  EXPECT_FALSE(pop->enabled());
  EXPECT_EQ(tip->transform().localScale(), (plat::Vector3{1, 1, 1}));
  StatusBar_Model::HideRankTip();
  rig.advance(0.02f);
  EXPECT_TRUE(pop->enabled()) << "played forward to close as well";
}

// Mended: showing the main bar left the map's bar shown beside it.
TEST_F(StatusBarTest, ShowingTheBarHidesTheMapBar) {
  Corvane::UI::UIManager::Instance()->ShowSlgStatusBar();
  rig.frame();
  SLGStatusBar_View* mapBar = SLGStatusBar_View::instance.get();
  ASSERT_NE(mapBar, nullptr);
  // Despite its name, canShow is false while the map bar is on screen and turns true once it is
  // hidden, so the expectations read the other way round.
  ASSERT_FALSE(mapBar->canShow) << "the map bar is shown";
  // The main bar's show call must hide the map bar as well, which the test reads from both the
  // flag and the model's UIState.
  rig.bar()->show({});
  EXPECT_TRUE(mapBar->canShow);
  EXPECT_FALSE(mapBar->model->UIState());
}

}  // namespace
