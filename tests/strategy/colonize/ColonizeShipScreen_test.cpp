/*
 * Drives the colonize ship screen from its opening to its hiding, through the rig's player,
 * station, orbit and recorded requests. Most tests follow one path: prepare the records, open the
 * screen, act on the model or click a control, then feed in the server's answer as an event and
 * compare the properties, the requests and the ship in orbit. Records must be ready before
 * opening, since the lists and the selection are filled then. Some tests open the screen with
 * rig.open(), others from its package template, where labels, clicks and tweens can be checked as
 * well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/timer/TimeEvent.h"
#include "core/tools/PlayerValues.h"
#include "net/ByteBuffer.h"
#include "platform/core/Engine.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweener.h"
#include "scene/camera/TBOrbit.h"
#include "strategy/colonize/ColonizeEvents.h"
#include "strategy/colonize/ColonizeShipSort.h"
#include "strategy/colonize/SkinManager.h"
#include "tests/strategy/colonize/ShipScreenRig.h"
#include "tests/support/FakeClock.h"
#include "tests/support/UiRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using colonize_tests::ShipScreenRig;
using Model = ColonizeShip_Model;
// Expected request bodies use this uid as a single byte, so it has to stay within 0 to 255; a
// larger constant would not compile in those braces.
constexpr std::int32_t kHome = fleet_testing::DefendScreenRig::kStation;

TEST(ColonizeShipScreen, ChangeListKeepsFreeDefendingAndArenaShipsInTheirOrderAndSortsThePlayersList) {
  ShipScreenRig rig;
  rig.station->level = 3;
  rig.addStation(7, 5, 2);
  rig.addStation(5, 5, 2);
  rig.addStation(9, 5, 1);
  rig.addStation(11, 3, 1, ColonizeStation::RANKING_Free);
  rig.addStation(12, 9, 1, ColonizeStation::SLGMAP);
  rig.addStation(13, 9, 1, ColonizeStation::BROKEN);
  auto damaged = rig.addStation(14, 9, 1);
  // The refinery is copied before it is damaged: changing it through the shared pointer would
  // damage the home station too and take that out of the list.
  auto refinery = std::make_shared<RefineBuilding>(**rig.station->buildings.find(1));
  refinery->isDamage = true;
  refinery->fixCrystal = 40;
  damaged->buildings[1] = refinery;
  rig.open();
  // Level down, kind up (as int8), uid up; a map, broken or damaged ship is left out.
  EXPECT_EQ(rig.rowUids(), (std::vector<std::int32_t>{9, 5, 7, 11, kHome}));
  std::vector<std::int32_t> listed;
  for (const auto& s : Player::player->ColonizeStationList()) listed.push_back(s->uid);
  // The player's own list is sorted by the same rule but not filtered, so the map, broken and
  // damaged ships, all of level 9, stand first.
  EXPECT_EQ(listed, (std::vector<std::int32_t>{12, 13, 14, 9, 5, 7, 11, kHome}));
  // The defender's row is selected and marked by the refresh itself.
  EXPECT_EQ(rig.model().lastSelectShip()->shipUID, kHome);
  EXPECT_TRUE(rig.model().ColonShipList.at(4)->Toggle());
  EXPECT_FALSE(rig.model().ColonShipList.at(0)->Toggle());

  // A refill reuses rows by position and drops the surplus from the end.
  auto first = rig.model().ColonShipList.at(0);
  // Keeps 12, 13, 14 and 9. The first three are still left out, so a single row remains and the
  // other four must go.
  Player::player->ColonizeStationList().resize(4);
  rig.model().RefreshShipList();
  EXPECT_EQ(rig.model().ColonShipList.at(0), first);
  EXPECT_EQ(rig.rowUids(), (std::vector<std::int32_t>{9}));
}

// The way in: panel 9 from its package template, with the paths the view looks for.
TEST(ColonizeShipScreen, ThePanelOpensFromItsTemplateOnTheShipInOrbit) {
  ShipScreenRig rig;
  rig.addStation(7, 5, 2);
  // The first argument asks for the upgrade panel, the second declines the speed-up.
  auto* view = rig.openFromPackage({true, false});
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->collectHunkBtn.get(), nullptr);
  EXPECT_NE(view->m_upgradeView.get(), nullptr) << "the embedded upgrade pop-up";
  EXPECT_NE(view->m_changeTween.get(), nullptr);
  EXPECT_NE(view->m_scrollview.get(), nullptr);
  EXPECT_EQ(ColonizeShipBehaviour::current.get(), rig.orbit.get());
  EXPECT_EQ(view->m_model->ShipUIState(), Model::STATE_UPGRADE);
  const std::string panel = "UIRoot/UIManager/ColonizeShip/Layout/";
  // The rig's station has level 0 unless a test sets one.
  EXPECT_EQ(rig.ui.text(panel + "Bottom/InfoBar/middleAnchors/Level"), "LV0");
  EXPECT_EQ(view->m_model->ColonShipList.size(), 2u);
  EXPECT_EQ(rig.requests.count(4010, 4), 1u) << "the skins owned";
}

TEST(ColonizeShipScreen, SortIsStableOnEqualKeysAndReadsTheKindAsSigned) {
  auto make = [](std::int32_t uid, std::int32_t level, std::int8_t type) {
    auto s = std::make_shared<ColonizeStation>();
    s->uid = uid;
    s->level = level;
    s->type = type;
    return s;
  };
  // Level goes down first, so 2 leads. Among the level 1 ships kind -1 comes before kind 2; read
  // as unsigned it would be 255 and come last. The null entry ends up behind them all.
  std::vector<std::shared_ptr<ColonizeStation>> list{make(3, 1, 2), nullptr, make(1, 1, -1), make(2, 2, 5), make(3, 1, 2)};
  // Taken before the sort: the two ships with uid 3 have equal keys, so only the pointer can tell
  // which of them stands second afterwards.
  auto twin = list[4];
  SortStationsByID(list);
  EXPECT_EQ(list[0]->uid, 2);
  EXPECT_EQ(list[1]->uid, 1) << "kind -1 before kind 2";
  EXPECT_EQ(list[3], twin) << "equal keys keep their order";
  EXPECT_EQ(list[4], nullptr);
}

TEST(ColonizeShipScreen, OnlyAPlayersChoiceSendsOneChangeUntilTheAnswerReopensTheGate) {
  ShipScreenRig rig;
  rig.addStation(7, 5, 2);
  rig.addStation(8, 4, 2);
  rig.open();
  EXPECT_EQ(rig.requests.count(3012, 17), 0u) << "the refresh's own selection sends nothing";
  // Home was selected by the refresh, so choosing it again is no change.
  rig.choose(kHome);
  EXPECT_EQ(rig.requests.count(3012, 17), 0u) << "the row chosen last";
  rig.choose(7);
  ASSERT_EQ(rig.requests.count(3012, 17), 1u);
  const auto& body = rig.requests.last(3012, 17)->body;
  // The uid as four bytes, low byte first, then a 1.
  EXPECT_EQ(body, (std::vector<std::uint8_t>{7, 0, 0, 0, 1}));
  rig.choose(8);
  EXPECT_EQ(rig.requests.count(3012, 17), 1u) << "the gate is shut until the answer";
  EXPECT_EQ(rig.model().ColonShipList.selectedIndex(), 1) << "the selection still moves";
  // Stands for a refusal: no ships come with it, and the gate opens again.
  colonize_events::Change(false, nullptr, nullptr);
  EXPECT_EQ(rig.replaced, std::vector<std::int32_t>{}) << "a refusal swaps nothing";
  // Ship 8 is already the selected row, but its request was held back before, so choosing it now
  // has to send one.
  rig.choose(8);
  EXPECT_EQ(rig.requests.count(3012, 17), 2u);
}

TEST(ColonizeShipScreen, AnAcceptedChangeSwapsTheOrbitShipAndRefreshesBothRows) {
  ShipScreenRig rig;
  auto other = rig.addStation(7, 5, 2);
  rig.open();
  rig.choose(7);
  // The reply's two ships are copies, apart from the player's records, and the next one is given
  // level 6 while the record stays at 5. That shows which source each part reads: the row takes
  // the reply's 6, the ship's own label the record's LV5.
  auto previous = std::make_shared<ColonizeStation>(*rig.station);
  previous->state = ColonizeStation::FREE;
  auto next = std::make_shared<ColonizeStation>(*other);
  next->state = ColonizeStation::DEFEND_HOME;
  next->level = 6;
  colonize_events::Change(true, previous, next);
  EXPECT_EQ(rig.replaced, std::vector<std::int32_t>{7});
  EXPECT_EQ(BattleManager::currentShip, other) << "the player's record, not the reply's";
  ASSERT_NE(rig.model().colonizeShip(), nullptr);
  EXPECT_EQ(rig.model().colonizeShip()->colonizeStation->uid, 7);
  EXPECT_EQ(rig.model().ColonShipList.at(0)->Level(), 6);
  // The old defender is now free, so its row offers the destroy sign.
  EXPECT_EQ(rig.model().ColonShipList.at(1)->Sign(), "IC_JPdestroy");
  EXPECT_EQ(rig.model().ShipLevelProperty.get(), "LV5");
  EXPECT_TRUE(rig.model().m_CanChange);
}

TEST(ColonizeShipScreen, TheServersChangeAnswerMovesTheDefenceToTheChosenShip) {
  ShipScreenRig rig;
  auto other = rig.addStation(7, 5, 2);
  rig.open();
  rig.choose(7);
  // A 1 for accepted, then uid 7 with its low byte first. Here the manager itself reads the
  // answer, finds both ships and raises the change, where the test before raised the event by
  // hand.
  Corvane::Net::ByteBuffer reply(std::vector<std::uint8_t>{1, 7, 0, 0, 0});
  ColonizeManager::OnChange(reply);
  EXPECT_EQ(other->state, ColonizeStation::DEFEND_HOME);
  EXPECT_EQ(rig.station->state, ColonizeStation::FREE);
  EXPECT_EQ(rig.replaced, std::vector<std::int32_t>{7});
  EXPECT_EQ(BattleManager::currentShip, other);
  EXPECT_EQ(rig.model().ColonShipList.at(1)->Sign(), "IC_JPdestroy") << "the old defender's row";
  EXPECT_TRUE(rig.model().m_CanChange);
}

TEST(ColonizeShipScreen, TheRenameEchoPutsTheNewNameOnItsRowOnly) {
  ShipScreenRig rig;
  rig.addStation(7, 5, 2);
  rig.open();
  const std::string before = rig.model().ColonShipList.at(0)->Name();
  // The answer carries only the uid, so the new name must be on the record before the event; the
  // row reads it from there.
  rig.station->m_customName = "[00FF00]Nova";
  colonize_events::ChangeNameRsp(kHome);
  // No ship has uid 99; the event must pass without touching a row.
  colonize_events::ChangeNameRsp(99);
  EXPECT_EQ(rig.model().ColonShipList.at(1)->Name(), "[[]00FF00]Nova");
  EXPECT_EQ(rig.model().ColonShipList.at(0)->Name(), before);
}

TEST(ColonizeShipScreen, BackClimbsTheLadderOneStepAPress) {
  ShipScreenRig rig;
  rig.startManager();
  rig.open();
  Model& m = rig.model();
  // Three things are open at once, so that each press can be seen to close one layer: the drill
  // panel first, then the upgrade panel with its pop-up. Only a press in the normal state leaves
  // the screen.
  m.ShowDrillProperty.set(true);
  m.ShipUIState(Model::STATE_UPGRADE);
  m.ShowUpgradeProperty.set(true);
  rig.view->back();
  EXPECT_FALSE(m.ShowDrillProperty.get());
  EXPECT_EQ(m.ShipUIState(), Model::STATE_UPGRADE) << "the drill panel closes alone";
  rig.view->back();
  EXPECT_EQ(m.ShipUIState(), Model::STATE_NORMAL);
  EXPECT_FALSE(m.ShowUpgradeProperty.get());
  m.ShipUIState(Model::STATE_UPGRADING);
  rig.view->back();
  EXPECT_EQ(m.ShipUIState(), Model::STATE_NORMAL);
  EXPECT_EQ(rig.logouts, 0);
  rig.view->back();
  EXPECT_EQ(rig.logouts, 1);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::MainScreen);
}

TEST(ColonizeShipScreen, RefineryRowsSumEachTypeInFirstSeenOrderAndNewUnitMarksAnUnplacedOne) {
  ShipScreenRig rig;
  rig.open();
  EXPECT_TRUE(rig.model().NewUnitProperty.get()) << "both refineries unplaced";
  EXPECT_EQ(rig.model().refineList.size(), 0u);
  // The refineries are changed while the screen is hidden; the next opening has to read them
  // afresh.
  rig.view->hide();
  rig.place(RefineBuilding::REFINE_TYPE_METAL, 5.0f);
  (*rig.station->buildings.find(2))->ResCount(30);
  rig.open();
  EXPECT_TRUE(rig.model().NewUnitProperty.get()) << "the crystal refinery still unplaced";
  // An unplaced refinery gets no row, so the list grows from 0 to 1 to 2 as they are placed, and
  // the unit mark goes out only when none is left over.
  ASSERT_EQ(rig.model().refineList.size(), 1u);
  EXPECT_EQ(rig.model().refineList.at(0)->currentRes, 30);
  rig.view->hide();
  // A negative position counts as placed just as a positive one does.
  rig.place(RefineBuilding::REFINE_TYPE_CRYSTAL, -5.0f);
  rig.open();
  EXPECT_FALSE(rig.model().NewUnitProperty.get());
  ASSERT_EQ(rig.model().refineList.size(), 2u);
}

// The opening's arguments: upgrade at once, the speed-up pop-up 0.1 s later.
TEST(ColonizeShipScreen, OpeningArgumentsAskForTheUpgradeAndTheSpeedUp) {
  struct Case {
    Corvane::UI::UIArgs args;
    std::int32_t state;
    bool speedUp;
  };
  // The first argument decides the upgrade, the second the speed-up, and a missing one counts as
  // false. The text "true" is not a bool, so the last case stays in the normal state while its
  // second argument still works.
  const std::vector<Case> cases{{{true, true}, Model::STATE_UPGRADE, true},
                                {{true}, Model::STATE_UPGRADE, false},
                                {{}, Model::STATE_NORMAL, false},
                                {{std::string("true"), true}, Model::STATE_NORMAL, true}};
  for (const Case& c : cases) {
    ShipScreenRig rig;
    int opened = 0;
    // Added before the screen opens, because the event is raised during the opening. The
    // subscription is destroyed before `opened`, which its listener writes to.
    Messenger::Subscription listener(
        Messenger::AddListener(EGameEvent::E_ShowUpgradePanel, Listener<>(&opened, "up", [&] { ++opened; })));
    rig.open(c.args);
    EXPECT_EQ(rig.model().ShipUIState(), c.state);
    EXPECT_EQ(opened, c.state == Model::STATE_UPGRADE ? 1 : 0);
    // 0.05 s is short of the delay; the next step brings the total to 0.15 s, past it.
    rig.advance(0.05f);
    EXPECT_EQ(rig.speedUpPage(), -1) << "not before 0.1 s";
    rig.advance(0.1f);
    EXPECT_EQ(rig.speedUpPage(), c.speedUp ? 6 : -1);
  }
}

TEST(ColonizeShipScreen, TheSpeedUpNeverOpensAfterHide) {
  ShipScreenRig rig;
  rig.open({false, true});
  // Hidden at once, with the 0.1 s delay still running; hiding has to stop that timer.
  rig.view->hide();
  rig.advance(0.5f);
  EXPECT_EQ(rig.speedUpPage(), -1);
  EXPECT_FALSE(rig.view->screenTimerRunning());
}

// Sets the process to Tokyo time, nine hours ahead of universal time, so that a late evening
// already belongs to the next local day. A drill day counted in universal time would give other
// numbers and fail.
class DrillDays : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied, because the text getenv returns may change once setenv runs.
    savedTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    setenv("TZ", "Asia/Tokyo", 1);
    // The C library takes up the new zone here; changing the variable alone is not enough.
    tzset();
  }
  void TearDown() override {
    // A zone that was not set is removed again and not left as an empty text, which would be a
    // different setting.
    if (hadTz_) {
      setenv("TZ", savedTz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // 23:30 universal time is 08:30 of the next day in Tokyo.
  static std::chrono::system_clock::time_point lateUtc(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / month / day} + hours{23} + minutes{30};
  }

 private:
  std::string savedTz_;
  bool hadTz_ = false;
};

TEST_F(DrillDays, TheWarningShowsOncePerDayNumberAndTheSoloLevelOpensTheChoice) {
  ShipScreenRig rig;
  rig.open();
  testing_support::FakeClock* clock = &rig.h.clock();
  BattleManager::soloLimitLevel = 12;
  // One below the solo level, so Drill() goes straight to the daily warning and does not open the
  // choice.
  rig.level(11);
  clock->setWall(lateUtc(2026, 1, 30));  // the 31st in Tokyo
  rig.model().Drill();
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->model->Msg(), "Drill_fight_warning");
  EXPECT_EQ(rig.requests.count(3006, 18), 0u);
  // Confirming is what sends the request and stores the day of the month, 31.
  dialog->model->rightButton();
  EXPECT_EQ(rig.requests.count(3006, 18), 1u);
  EXPECT_EQ(PlayerValues::GetInt("LastDrillTime"), 31);

  struct Case {
    std::chrono::system_clock::time_point wall;
    bool warns;
  };
  // Only the day number is kept. Ten hours on, it is 18:30 on the 31st in Tokyo, so no warning; 1
  // February gives the 2nd, which differs from 31; 30 March gives a 31st again, which passes as
  // already warned.
  const Case cases[] = {{lateUtc(2026, 1, 30) + std::chrono::hours(10), false},  // the same day
                        {lateUtc(2026, 2, 1), true},                              // another day
                        {lateUtc(2026, 3, 30), false}};                           // the 31st of a later month
  // The warning of the February case is not confirmed, so the stored day stays 31, and the March
  // case depends on that.
  for (const Case& c : cases) {
    clock->setWall(c.wall);
    const std::size_t before = rig.requests.count(3006, 18);
    // Clears the text of the warning before, which would otherwise read as a new one.
    if (dialog) dialog->model->Msg("");
    rig.model().Drill();
    const bool warned = dialog && dialog->model->Msg() == "Drill_fight_warning";
    EXPECT_EQ(warned, c.warns);
    EXPECT_EQ(rig.requests.count(3006, 18), before + (c.warns ? 0u : 1u));
  }

  rig.level(12);
  const std::size_t before = rig.requests.count(3006, 18);
  rig.model().Drill();
  EXPECT_TRUE(rig.model().ShowDrillProperty.get()) << "exactly the solo level opens the choice";
  EXPECT_EQ(rig.requests.count(3006, 18), before);
}

TEST(ColonizeShipScreen, ColonizeAttacksAtLevel14WarnAndSendNothing) {
  ShipScreenRig rig;
  rig.open();
  // The attack is opened first, so the refusal below comes from the level alone.
  BattleManager::isOpenColoAttack(true);
  rig.level(14);
  rig.model().ColonizeShipAttack();
  EXPECT_EQ(testing_support::takeBannerWarning(), "BattleMode_warning");
  rig.model().ColonizeShipAttackBattle();
  EXPECT_EQ(testing_support::takeBannerWarning(), "BattleMode_warning");
  EXPECT_EQ(rig.requests.count(3006, 40) + rig.requests.count(3006, 38), 0u);
  // 15 is the first level let through.
  rig.level(15);
  rig.model().ColonizeShipAttack();
  EXPECT_EQ(rig.requests.count(3006, 40), 1u);
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::ColonizeAttack);
  EXPECT_TRUE(BattleManager::isDrill);
}

TEST(ColonizeShipScreen, FinishNowSendsWithExactlyTheCoinAndNotOneShort) {
  ShipScreenRig rig;
  rig.open();
  // The price is set by hand, so the check compares the coin with exactly 100: 99 is refused and
  // 100 is enough.
  rig.model().MineCostProperty.set(100);
  Player::player->Coin(99);
  rig.model().FinishNow();
  EXPECT_EQ(rig.requests.count(3009, 20), 0u);
  Player::player->Coin(100);
  rig.model().FinishNow();
  ASSERT_EQ(rig.requests.count(3009, 20), 1u);
  EXPECT_EQ(rig.requests.last(3009, 20)->body, (std::vector<std::uint8_t>{kHome, 0, 0, 0}));
  EXPECT_FALSE(rig.requests.last(3009, 20)->watched) << "no waiting screen";
}

// Mended: another ship's upgrade or cancel leaves the shown ship's panel alone.
TEST(ColonizeShipScreen, UpgradeAndCancelAnswersActOnlyForTheShownShip) {
  ShipScreenRig rig;
  rig.open();
  Model& m = rig.model();
  m.Upgrade();
  ASSERT_EQ(m.ShipUIState(), Model::STATE_UPGRADE);
  // The neighbouring uid stands for another ship's answer; the pop-up of the shown ship has to
  // stay open.
  colonize_events::Upgrade(kHome + 1);
  EXPECT_EQ(m.ShipUIState(), Model::STATE_UPGRADE);
  // The timer goes on the record before the event, since the upgrading panel fills its time and
  // price from it.
  rig.station->colonizeUpgradeEvent = std::make_shared<TimeEvent>();
  rig.station->colonizeUpgradeEvent->InitEvent(60, 120);
  colonize_events::Upgrade(kHome);
  EXPECT_EQ(m.ShipUIState(), Model::STATE_UPGRADING);
  EXPECT_TRUE(rig.view->refreshTimeCostRunning());
  // Just over a second, enough for one refresh of the panel. About 61 of 120 seconds are then
  // done, a little over 0.5.
  rig.advance(1.1f);
  EXPECT_FALSE(m.TimeRemainProperty.get().empty()) << "the upgrading panel each second";
  EXPECT_GT(m.BuildPerentProperty.get(), 0.4f);
  // An upgrade is already running, so confirming another warns and sends nothing.
  m.UpgradeSure();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Building_upgrading");
  EXPECT_EQ(rig.requests.count(3012, 8), 0u);
  colonize_events::CancelUpgrade(kHome + 1);
  EXPECT_EQ(m.ShipUIState(), Model::STATE_UPGRADING);
  // The cancel for the shown ship also has to stop the price refresh, or it would run on behind a
  // closed panel.
  colonize_events::CancelUpgrade(kHome);
  EXPECT_EQ(m.ShipUIState(), Model::STATE_NORMAL);
  EXPECT_FALSE(m.IsUpgradingProperty.get());
  EXPECT_FALSE(rig.view->refreshTimeCostRunning());
}

// Opening on a ship that upgrades leaves the upgrading panel closed: its time and price
// are filled only once the panel opens, so finishing is offered only then.
TEST(ColonizeShipScreen, TheUpgradingPanelOffersFinishingOnlyWhileItIsOpen) {
  ShipScreenRig rig;
  rig.station->colonizeUpgradeEvent = std::make_shared<TimeEvent>();
  rig.station->colonizeUpgradeEvent->InitEvent(60, 120);
  // Plenty of coin, so a click without effect comes from the closed panel and not from the price.
  Player::player->Coin(1000);
  auto* view = rig.openFromPackage();
  ASSERT_NE(view, nullptr);
  Model& m = *view->m_model;
  const std::string panel = "UIRoot/UIManager/ColonizeShip/Layout/Finish/Panel/";
  ASSERT_EQ(m.ShipUIState(), Model::STATE_NORMAL);
  EXPECT_TRUE(m.IsUpgradingProperty.get());
  EXPECT_FALSE(rig.ui.click(panel + "FinishNow")) << "no price shown yet";
  EXPECT_EQ(rig.requests.count(3009, 20), 0u);

  // For a ship that already upgrades, the same call opens the upgrading panel and not the upgrade
  // pop-up.
  m.Upgrade();
  rig.advance(0.5f);
  ASSERT_EQ(m.ShipUIState(), Model::STATE_UPGRADING);
  EXPECT_FALSE(m.TimeRemainProperty.get().empty());
  EXPECT_EQ(rig.ui.text(panel + "TimeRemain"), m.TimeRemainProperty.get());
  ASSERT_TRUE(rig.ui.click(panel + "FinishNow"));
  EXPECT_EQ(rig.requests.count(3009, 20), 1u);

  ASSERT_TRUE(rig.ui.click(panel + "Close"));
  EXPECT_EQ(m.ShipUIState(), Model::STATE_NORMAL);
  // Closed again, the button takes no click, and the count stays at the one request sent while the
  // panel was open.
  EXPECT_FALSE(rig.ui.click(panel + "FinishNow"));
  EXPECT_EQ(rig.requests.count(3009, 20), 1u);
}

// The shown ship's upgrade ends: the record of its next level takes its place, and the
// screen shows that level.
TEST(ColonizeShipScreen, TheEndOfTheShownShipsUpgradeShowsItsNewLevel) {
  ShipScreenRig rig;
  rig.station->level = 4;
  auto* view = rig.openFromPackage();
  ASSERT_NE(view, nullptr);
  const std::string level = "UIRoot/UIManager/ColonizeShip/Layout/Bottom/InfoBar/middleAnchors/Level";
  ASSERT_EQ(rig.ui.text(level), "LV4");
  // A new object with the same uid, so the check below can tell whether the screen took up the new
  // record or kept the old.
  auto next = std::make_shared<ColonizeStation>(*rig.station);
  next->level = 5;
  next->name = "colonize_lv5";
  // The old record leaves before the new one joins, as both have the same uid, and the event comes
  // last, when a search by that uid can only find the new level.
  Player::player->removeColonizeStation(kHome);
  Player::player->addColonizeStation(next);
  colonize_events::UpgradeOver(kHome);
  // The label is read from the interface, which needs a frame to take over the model's new text.
  rig.frame();
  EXPECT_EQ(view->m_model->colonizeShip()->colonizeStation, next);
  EXPECT_EQ(view->m_model->ShipLevelProperty.get(), "LV5");
  EXPECT_EQ(view->m_model->ColonizeShipNameProperty.get(), "colonize_lv5");
  EXPECT_EQ(rig.ui.text(level), "LV5");
}

// The package's upgrade pop-up and upgrading panel each have a tween, idle until played.
TEST(ColonizeShipScreen, OpeningTheUpgradeAndTheUpgradingPanelPlaysTheirTweens) {
  ShipScreenRig rig;
  auto* view = rig.openFromPackage();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->m_upgradeView.get(), nullptr);
  // The tween must be there but disabled: one already enabled would make the check after Upgrade()
  // pass without anything being played.
  plat::ui::Tweener* popUp = view->m_upgradeView->myTween.get();
  ASSERT_NE(popUp, nullptr) << "the pop-up's tween";
  EXPECT_FALSE(popUp->enabled()) << "idle until played";
  view->m_model->Upgrade();
  EXPECT_TRUE(popUp->enabled());
  EXPECT_TRUE(popUp->playingForward());

  ASSERT_NE(view->m_finishTween.get(), nullptr);
  EXPECT_FALSE(view->m_finishTween->playing());
  // Called directly, so the tween is tested without an upgrade running.
  view->m_model->ShowUpgradingPanel();
  EXPECT_TRUE(view->m_finishTween->playing()) << "the upgrading panel's tween";
}

// The skins of the station's type (3): the default 1001, 1002 for coin, 1003 for a rank
// that exists, 1004 for one that does not; 2001 fits another type.
void addSkins(ShipScreenRig& rig) {
  // Adds the skin to the shared list and returns it, so the caller can set the price or rank that
  // its kind of cost needs.
  auto skin = [](std::int16_t sid, std::int32_t useType, std::int32_t costType) {
    auto s = std::make_shared<Skin>();
    s->sid = sid;
    s->useType = useType;
    s->defaultSkin = 1001;
    s->costType = costType;
    SkinManager::Skins.insert(sid, s);
    return s;
  };
  skin(1001, 3, Skin::NotForSale);
  skin(1002, 3, Skin::ByCoin)->needUb = 300;
  skin(1003, 3, Skin::ByRank)->needrank = 5;
  skin(1004, 3, Skin::ByRank)->needrank = 9;
  skin(2001, 2, Skin::ByCoin);
  // Only rank 5 gets a row, which leaves skin 1004, asking for rank 9, without a name or an icon
  // to show.
  auto rank = testing_support::row<MilitaryRank>(5);
  rank->rankIcon = "IC_rank5";
  rank->name = "rank_5";
  rig.tables->miltaryRank.Add(rank);
}

TEST(ColonizeShipScreen, TheSkinPanelSelectsTheWornSkinAndShowsEachCostKind) {
  ShipScreenRig rig;
  addSkins(rig);
  rig.open();
  Model& m = rig.model();
  // 0 means that nothing is selected.
  auto selectedSid = [&] { return m.skinList.selectedItem() ? m.skinList.selectedItem()->skin->sid : 0; };
  m.Skin();
  EXPECT_TRUE(m.ShowSkinProperty.get());
  ASSERT_EQ(m.skinList.size(), 4u) << "only the ship type's skins";
  EXPECT_EQ(selectedSid(), 1001) << "no skin worn: the default";
  EXPECT_TRUE(m.ShowEquipProperty.get());
  // The default skin is no item to put on, so this sends the take-off request, 3, and not the
  // put-on request, 2.
  m.EquipSkin();
  EXPECT_EQ(rig.requests.count(4010, 3), 1u) << "putting on the default takes the skin off";

  struct Case {
    int row;
    std::int32_t costType;
    bool canBuy;
    const char* condition;
    const char* rankIcon;
  };
  // The order matters: the last row finds no rank and leaves the texts as they were, so it expects
  // those of the row before it.
  const Case cases[] = {{1, Skin::ByCoin, true, "300", ""},
                        {2, Skin::ByRank, false, "Skin_Rank_Conditionrank_5", "IC_rank5"},
                        {3, Skin::ByRank, false, "Skin_Rank_Conditionrank_5", "IC_rank5"}};  // no rank row: unchanged
  for (const Case& c : cases) {
    m.skinList.SelectItem(c.row);
    EXPECT_EQ(m.CostTypeProperty.get(), c.costType);
    EXPECT_EQ(m.CanBuyProperty.get(), c.canBuy);
    EXPECT_EQ(m.conditionProperty.get(), c.condition);
    EXPECT_EQ(m.RankIconProperty.get(), c.rankIcon);
  }
  // Skin 1004 is still selected from the last case, and the player has no copy of it, so a warning
  // takes the place of the request.
  m.EquipSkin();
  EXPECT_EQ(testing_support::takeBannerWarning(), "no_skin") << "no free copy";
  EXPECT_EQ(rig.requests.count(4010, 2), 0u);

  m.Skin();
  EXPECT_FALSE(m.ShowSkinProperty.get());
  // Changed while the panel is closed; opening it again is what selects the worn skin.
  rig.station->m_skinSid = 1002;
  m.Skin();
  EXPECT_EQ(selectedSid(), 1002) << "the worn skin";
  EXPECT_FALSE(m.ShowEquipProperty.get());
  m.EquipSkin();
  // The one request counted is the take-off sent earlier in this test.
  EXPECT_EQ(rig.requests.count(4010, 2) + rig.requests.count(4010, 3), 1u) << "worn already: nothing sent";
}

}  // namespace
