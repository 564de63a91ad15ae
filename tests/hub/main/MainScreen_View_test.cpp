/*
 * Drives the main screen through HubRig and checks what a player would see or send: model
 * properties, the current panel, pop-ups shown and messages sent. A test opens the screen, moves
 * time on with rig.advance, then injects a reply, broadcasts an event or calls a model command.
 * Timed effects depend on advance, so the size and order of those steps carry meaning. Much of the
 * state checked here, such as Ready, the chat text and cost, and the mission properties, is static
 * and can outlive one test, so a new test should set the values it relies on.
 */
#include "hub/main/MainScreen_View.h"

#include <gtest/gtest.h>

#include "base/guards/GuardManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "base/turrets/TurretManager.h"
#include "base/workers/ScvBehaviour.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "hub/HubPlatform.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/missions/MissionManager.h"
#include "tests/hub/HubProbe.h"
#include "platform/render/Camera.h"
#include "platform/ui/Markup.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/Tweens.h"
#include "platform/ui/Viewport.h"
#include "tests/hub/HubRig.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;
using hub_testing::HubProbe_View;
using hub_testing::HubRig;

// GoogleTest builds a new fixture for each test, so pings starts at 0. resetPing is a static hook
// that captures this fixture, and the constructor replaces it before a test can open the screen.
// The android flag is fixed at false so that the tests take the same platform path wherever they
// run.
class MainScreenTest : public ::testing::Test {
 protected:
  MainScreenTest() {
    MainScreen_View::resetPing = [this] { ++pings; };
    HubPlatform::android = false;
  }
  // Gives the probe component on the panel for tag. Its lastArgs holds the arguments the panel was
  // opened with, and callers check the pointer for null first.
  HubProbe_View* probe(UiTag tag) { return rig.panelComponent<HubProbe_View>(tag); }

  HubRig rig;
  int pings = 0;
};

TEST_F(MainScreenTest, FirstShowIsMaskedForFourSecondsThenReadyAndThePopUpFollows) {
  MainScreen_View& view = rig.openMain();
  ASSERT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  EXPECT_TRUE(view.model->ShowMaskProperty.get());
  EXPECT_FALSE(MainScreen_View::Ready());
  // One heartbeat mark comes with the show itself; the second, checked below, comes when the mask
  // ends.
  EXPECT_EQ(pings, 1);
  EXPECT_EQ(rig.count(3016, 6), 1u);
  EXPECT_EQ(rig.count(3015, 10), 1u);
  EXPECT_EQ(rig.count(3060, 25), 1u);
  rig.views().announceMsg = "hello";
  rig.views().AddPop(MainViewManager::Type_Announce);
  EXPECT_TRUE(rig.views().shownKinds.empty()) << "not ready yet";
  // 3.9 s stays short of the 4 s mask and the next 0.15 s reaches 4.05 s, which ties the 3060/1
  // request to the end of the mask and not to the show.
  rig.advance(3.9f);
  EXPECT_FALSE(MainScreen_View::Ready());
  EXPECT_EQ(rig.count(3060, 1), 0u);
  rig.advance(0.15f);
  EXPECT_TRUE(MainScreen_View::Ready());
  EXPECT_EQ(pings, 2);
  EXPECT_FALSE(view.model->ShowMaskProperty.get());
  EXPECT_EQ(rig.count(3060, 1), 1u);
  EXPECT_EQ(rig.count(3060, 4), 1u);
  EXPECT_EQ(rig.count(3052, 12), 1u);
  EXPECT_TRUE(rig.views().shownKinds.empty()) << "the queue waits 0.2 s";
  // The screen became ready about 0.05 s ago, so 0.3 s more is enough to pass the queue's wait.
  rig.advance(0.3f);
  EXPECT_EQ(rig.views().shownKinds, (std::vector<std::int32_t>{MainViewManager::Type_Announce}));
  EXPECT_NE(rig.h.engine().Find("POP_Announce(Clone)"), nullptr);
}

// The hulk icon shows the shown colony ship's debris, refreshed every second; the
// player's hulk records alone light nothing.
TEST_F(MainScreenTest, TheHulkIconFollowsTheShownColonyShipsDebris) {
  // The shown ship is a static reference. This local guard clears it however the test body ends,
  // and before the fixture's rig, which owns the ship's object, is destroyed.
  struct Reset {
    ~Reset() { ColonizeShipBehaviour::current.reset(); }
  } reset;
  rig.makePlayer().DebrisList.emplace_back();
  MainScreen_View& view = rig.openMain();
  // The first step of 1.1 s lands just past a refresh, so the later steps of 1 s (to 2.1 s and 3.1
  // s) each cross exactly one more.
  rig.advance(1.1f);
  EXPECT_FALSE(view.model->HaveHulkProperty.get()) << "no colony ship shown";

  auto& ship = rig.h.engine().CreateObject("colonizeShip").AddComponent<ColonizeShipBehaviour>();
  ColonizeShipBehaviour::current = plat::Ref<ColonizeShipBehaviour>(&ship);
  rig.advance(1.0f);
  EXPECT_FALSE(view.model->HaveHulkProperty.get()) << "the ship has no debris";
  ship.debrisList.emplace_back(&rig.h.engine().CreateObject("hulk"));
  rig.advance(1.0f);
  EXPECT_TRUE(view.model->HaveHulkProperty.get());
}

// Coming back skips the mask: Ready is raised by Back itself, with no time advanced. The queue
// still keeps its short wait, so the pop-up added while Commander was open appears after the next
// advance. pings stays at the 2 reached on the first show.
TEST_F(MainScreenTest, ReturnFromAnotherPanelIsReadyAtOnce) {
  rig.openMain();
  rig.advance(4.5f);
  rig.manager->Enter(UiTag::Commander);
  EXPECT_FALSE(MainScreen_View::Ready());
  rig.views().AddPop(MainViewManager::Type_Compensation);
  rig.manager->Back();
  EXPECT_TRUE(MainScreen_View::Ready());
  EXPECT_EQ(pings, 2) << "no further heartbeat marks";
  EXPECT_TRUE(rig.views().shownKinds.empty());
  rig.advance(0.3f);
  EXPECT_EQ(rig.views().shownKinds, (std::vector<std::int32_t>{MainViewManager::Type_Compensation}));
}

TEST_F(MainScreenTest, HideDropsTheShowTimeListenersAndShowAddsThemInOrder) {
  MainScreen_View& view = rig.openMain();
  // The number covers the listeners the model adds on show, so it has to change together with that
  // set. After a panel switch it must drop to 0, or a hidden screen would go on reacting to events
  // and the next show would add a second set.
  EXPECT_EQ(view.model->shownListeners(), 27u);
  rig.manager->Enter(UiTag::Commander);
  EXPECT_EQ(view.model->shownListeners(), 0u);
}

TEST_F(MainScreenTest, ShowGivesTheMainCameraTheWholeScreen) {
  plat::GameObject& object = rig.h.engine().CreateObject("mainCamera");
  object.setTag("MainCamera");
  auto& camera = object.AddComponent<plat::Camera>();
  // Starts from a partial rectangle so that the change made by the show can be seen.
  camera.setRect({0.25f, 0.1f, 0.5f, 0.5f});
  // Without the tag above, the camera would not count as the main one and the final check would
  // prove nothing.
  ASSERT_EQ(plat::Camera::main(), &camera);
  rig.openMain();
  EXPECT_EQ(camera.rect(), (plat::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(MainScreenTest, CommandsOpenTheirPanelsWithTheirArguments) {
  MainScreen_View& view = rig.openMain();
  rig.advance(4.5f);
  MainScreen_Model& m = *view.model;
  struct Case {
    const char* name;
    void (MainScreen_Model::*command)();
    UiTag tag;
    std::vector<std::int32_t> args;
  };
  // Two rows depend on state the loop leaves alone: Corps opens NoCorps while there is no corps
  // id, and ToCoinShop opens Store with {1, 1} while no festival activity is running. The steps
  // after the loop set those values and expect other panels, so they have to stay after it.
  const std::vector<Case> cases = {
      {"Station", &MainScreen_Model::Station, UiTag::Building, {}},
      {"Commander", &MainScreen_Model::Commander, UiTag::Commander, {}},
      {"ShowReportPanel", &MainScreen_Model::ShowReportPanel, UiTag::Commander, {2}},
      {"Corps without a corps", &MainScreen_Model::Corps, UiTag::NoCorps, {1}},
      {"JumpToMission", &MainScreen_Model::JumpToMission, UiTag::AllMissions, {0}},
      {"MainMission", &MainScreen_Model::MainMission, UiTag::AllMissions, {}},
      {"Store", &MainScreen_Model::Store, UiTag::EquipStorage, {}},
      {"Battle", &MainScreen_Model::Battle, UiTag::Expedition_View, {}},
      {"Setting", &MainScreen_Model::Setting, UiTag::GameSetting, {}},
      {"BuyOneSCV", &MainScreen_Model::BuyOneSCV, UiTag::Store, {3, 3}},
      {"ToCoinShop", &MainScreen_Model::ToCoinShop, UiTag::Store, {1, 1}},
      {"ToNoviceActivity", &MainScreen_Model::ToNoviceActivity, UiTag::NoviceActivity, {}},
      {"ShowLoginGiftPanel", &MainScreen_Model::ShowLoginGiftPanel, UiTag::WeekReward, {}},
      {"GetMonthCardAward", &MainScreen_Model::GetMonthCardAward, UiTag::MonthCardReward, {}},
      {"GoBattlePass", &MainScreen_Model::GoBattlePass, UiTag::BattlePass_View, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each command starts from the main screen, so a command that opens nothing fails the tag
    // check instead of passing on the panel left by the row before.
    rig.manager->Jump(UiTag::MainScreen);
    (m.*c.command)();
    ASSERT_EQ(rig.manager->currentTag, c.tag);
    HubProbe_View* p = probe(c.tag);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->lastArgs.size(), c.args.size());
    // The cast throws if the stored type is not exactly std::int32_t, so passing an enum or a
    // narrower integer as a panel argument fails here even when the number is right.
    for (std::size_t i = 0; i < c.args.size(); ++i) EXPECT_EQ(std::any_cast<std::int32_t>(p->lastArgs[i]), c.args[i]);
  }
  rig.manager->Jump(UiTag::MainScreen);
  CorpsManager::corpsId = "c-1";
  m.Corps();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Corps);
  rig.manager->Jump(UiTag::MainScreen);
  FestivalActivityManager::hasActivity = true;
  m.ToCoinShop();
  EXPECT_EQ(rig.manager->currentTag, UiTag::FestivalActivity);
  rig.manager->Jump(UiTag::MainScreen);
  // Fleets leaves the main screen current and puts up a warning instead of opening a panel.
  m.Fleets();
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  EXPECT_EQ(testing_support::takeBannerWarning(), "need_transferStation");
}

// The same call is made in three situations and the counter shows which ones get through: 0 while
// the main screen is masked, 1 once it is ready, still 1 from the colonize-ship panel. Changing
// the first argument to true lifts that last gate and brings it to 2.
TEST_F(MainScreenTest, GoToPlanetGates) {
  MainScreen_View& view = rig.openMain();
  plat::GameObject& station = rig.h.engine().CreateObject("spacestation");
  auto& stationBehaviour = station.AddComponent<SpaceStationBehaviour>();
  MainScreen_Model::GoToPlanet(false, false);
  EXPECT_EQ(stationBehaviour.colonizeShipsSent, 0) << "the main screen is current and not ready";
  rig.advance(4.5f);
  MainScreen_Model::GoToPlanet(false, false);
  EXPECT_EQ(stationBehaviour.colonizeShipsSent, 1) << "no station defends home: the jump home starts once";
  rig.manager->Enter(UiTag::ColonizeShip);
  MainScreen_Model::GoToPlanet(false, false);
  EXPECT_EQ(stationBehaviour.colonizeShipsSent, 1) << "the colonize-ship panel needs upgrade";
  MainScreen_Model::GoToPlanet(true, false);
  EXPECT_EQ(stationBehaviour.colonizeShipsSent, 2);
  (void)view;
}

TEST_F(MainScreenTest, CompensationWithAndWithoutAClaim) {
  MainScreen_View& view = rig.openMain();
  rig.advance(4.5f);
  testing_support::Bytes offer;
  // The order is the offer flag, metal, then crystal. The amounts differ so that swapped reads
  // would show up in metalNum and crystalNum.
  offer.b(true).i32(100).i32(200);
  rig.reply(2069, offer);
  ASSERT_TRUE(view.compensationBtn);
  EXPECT_TRUE(view.compensationBtn->activeSelf());
  EXPECT_EQ(view.metalNum, 100);
  EXPECT_EQ(view.crystalNum, 200);
  EXPECT_TRUE(view.model->ShowNpcTalkProperty.get()) << "kind 1 shows the talk at once";
  view.model->TapToContinue();
  EXPECT_FALSE(view.model->ShowNpcTalkProperty.get());
  rig.views().AddPop(MainViewManager::Type_GiftReminder);
  // The flag tells whether the player claimed. The button has to survive a false, since it is the
  // way back to an offer that is still open.
  Messenger::Broadcast(EGameEvent::E_Compensation_Hide, false);
  EXPECT_TRUE(view.compensationBtn->activeSelf()) << "closed without a claim keeps the button";
  EXPECT_EQ(rig.views().shownKinds.back(), MainViewManager::Type_GiftReminder) << "and the queue moves on";
  Messenger::Broadcast(EGameEvent::E_Compensation_Hide, true);
  EXPECT_FALSE(view.compensationBtn->activeSelf());
}

TEST_F(MainScreenTest, MapWarAwardPrefersTheCorpsWar) {
  MainScreen_View& view = rig.openMain();
  rig.views().hasSlgAward = true;
  rig.views().hasWorldSlgAward = true;
  view.model->GetSlgAward();
  ASSERT_NE(rig.last(5500, 10), nullptr);
  // The one-byte body names the award: 0 for the corps war, 1 for the world war. With both flags
  // up the corps war goes first, and the world award is not marked as received.
  EXPECT_EQ(rig.last(5500, 10)->body, (std::vector<std::uint8_t>{0}));
  EXPECT_FALSE(rig.views().isReceivedWorldSlgAward);
  rig.views().hasSlgAward = false;
  view.model->GetSlgAward();
  EXPECT_EQ(rig.last(5500, 10)->body, (std::vector<std::uint8_t>{1}));
  EXPECT_TRUE(Slg::instance().isWorldSLG);
  // With both flags down the third call adds no message, so the count stays at the two sent above.
  rig.views().hasWorldSlgAward = false;
  view.model->GetSlgAward();
  EXPECT_EQ(rig.count(5500, 10), 2u) << "neither flag sends nothing";
}

TEST_F(MainScreenTest, ChatLine) {
  MainScreen_View& view = rig.openMain();
  MainScreen_Model& m = *view.model;
  Player::player->Coin(10);
  MainScreen_Model::ChatCostProperty.set(4);
  m.REFRSH_CONFIG(4, "https://forum");
  MainScreen_Model::InputMsg("hi");
  EXPECT_TRUE(MainScreen_Model::CanSendProperty.get());
  // With a cost of 4, ChatSend stops at a confirmation: nothing is sent and no coin is taken.
  // sendGlobalChat is the confirmed step that takes the coin (10 - 4 = 6), sends and clears the
  // text.
  m.ChatSend();
  EXPECT_EQ(MainScreen_Model::InputMsg(), "hi") << "the confirmation keeps the text";
  EXPECT_EQ(rig.count(3019, 1), 0u);
  m.sendGlobalChat();
  EXPECT_EQ(Player::player->Coin(), 6);
  ASSERT_EQ(rig.count(3019, 1), 1u);
  EXPECT_FALSE(rig.last(3019, 1)->watched);
  EXPECT_EQ(MainScreen_Model::InputMsg(), "");

  m.REFRSH_CONFIG(0, "");
  MainScreen_Model::ChatCostProperty.set(0);
  MainScreen_Model::InputMsg("free");
  m.ChatSend();
  EXPECT_EQ(rig.count(3019, 1), 2u) << "a cost of 0 sends without confirmation";

  // A cost of 50 against the 6 coins left: the message is dropped, the coin stays, and unlike the
  // confirmation case the text is cleared.
  MainScreen_Model::ChatCostProperty.set(50);
  MainScreen_Model::InputMsg("dear");
  m.ChatSend();
  EXPECT_EQ(rig.count(3019, 1), 2u) << "short of coin sends nothing";
  EXPECT_EQ(Player::player->Coin(), 6);
  EXPECT_EQ(MainScreen_Model::InputMsg(), "");

  // The global cost is still 50 with 6 coins in hand, yet the corps message goes out. That cost
  // does not hold back the corps channel, which has its own message, 3021/4.
  m.SwitchToCorps();
  MainScreen_Model::InputMsg("corps");
  m.ChatSend();
  EXPECT_EQ(rig.count(3021, 4), 1u);
}

TEST_F(MainScreenTest, TiesKeepSixAndRenumber) {
  MainScreen_View& view = rig.openMain();
  MainScreen_Model& m = *view.model;
  // Seven ties, t0 to t6, go into a list that holds six, so the oldest, t0, drops out and t1 moves
  // to the front.
  for (int i = 0; i < 7; ++i) Messenger::Broadcast(EGameEvent::E_ADDTIE_RSP, std::make_shared<TieItem>("t" + std::to_string(i)));
  ASSERT_EQ(m.TieItemList.size(), 6u);
  EXPECT_EQ(m.TieItemList.at(0)->TieLableProperty.get(), "t1");
  // A click removes the tie itself. The rest move up and take new indexes 0 to 4; an index that no
  // longer matched its position would make a later click remove the wrong tie.
  m.TieItemList.at(0)->OnClick();
  ASSERT_EQ(m.TieItemList.size(), 5u);
  EXPECT_EQ(m.TieItemList.at(0)->TieLableProperty.get(), "t2");
  for (std::size_t i = 0; i < m.TieItemList.size(); ++i) EXPECT_EQ(m.TieItemList.at(i)->index, static_cast<int>(i));
  // 9 is past the end of a list of five and must be ignored.
  m.TieListRemove(9);
  EXPECT_EQ(m.TieItemList.size(), 5u);
  auto markup = std::make_shared<TieItem>("[ff0000]x");
  EXPECT_EQ(markup->TieLableProperty.get(), plat::ui::EscapeMarkup("[ff0000]x")) << "shown as data";
}

// The mission line is filled when the main screen shows and again on each mission refresh.
TEST_F(MainScreenTest, TheMissionLineFollowsShowAndMissionRefresh) {
  rig.makePlayer();
  Player::player->Missions(std::make_shared<Player::MissionMap>());
  // Called before and after the test because mission state such as needJumpIndex is static and
  // outlives the rig.
  MissionManager().UnInitialize();
  rig.openMain();
  // With an empty mission map the line falls back to this placeholder and no alert is lit.
  EXPECT_EQ(MainScreen_Model::MissionshowProperty.get(), "TempTask");
  EXPECT_FALSE(MainScreen_Model::MissionsAlertProperty.get());
  auto daily = std::make_shared<Mission>();
  daily->sid = 120;
  daily->name = "daily120";
  daily->type = 4;
  // Value 3 against a goal of 3 makes the mission complete, which is what turns on the finish
  // colour and the alert below.
  daily->value = 3;
  daily->needValue = 3;
  // The mission goes straight into the player's map, which announces nothing by itself; the
  // broadcast is what makes the line follow.
  Player::player->Missions()->insert_or_assign(120, daily);
  Messenger::Broadcast(EGameEvent::E_MISSION_REFRESH);
  EXPECT_EQ(MainScreen_Model::MissionshowProperty.get(), "daily120");
  EXPECT_EQ(MainScreen_Model::IsFinishColorProperty.get(), "#34bb45");
  EXPECT_TRUE(MainScreen_Model::MissionsAlertProperty.get());
  EXPECT_EQ(MissionManager::needJumpIndex, MissionManager::Page_DailyMission);
  MissionManager().UnInitialize();
}

// Reaching or passing the goal lights the alert: 5 and 6 do, 4 does not. A mission already claimed
// stays dark at 6, and so does a SpecialGuide mission. Each row replaces the whole map with one
// mission, so nothing from an earlier row can keep the alert lit.
TEST_F(MainScreenTest, MissionAlertLightsForEveryMissionTheClaimWouldTake) {
  rig.makePlayer();
  struct Case {
    std::int8_t type;
    std::int32_t value;
    bool claimed;
    bool alert;
  };
  // The goal is 5.
  for (const Case& c : {Case{1, 5, false, true}, Case{1, 6, false, true}, Case{1, 4, false, false},
                        Case{1, 6, true, false}, Case{Mission::SpecialGuide, 6, false, false}}) {
    SCOPED_TRACE(testing::Message() << int{c.type} << " " << c.value << (c.claimed ? " claimed" : ""));
    auto mission = std::make_shared<Mission>();
    mission->type = c.type;
    mission->value = c.value;
    mission->needValue = 5;
    mission->isPick = c.claimed;
    auto missions = std::make_shared<Player::MissionMap>();
    (*missions)[1] = mission;
    Player::player->Missions(missions);
    MainScreen_Model::refreshMissionAlertState();
    EXPECT_EQ(MainScreen_Model::MissionAlertProperty.get(), c.alert);
  }
}

// The warehouse dot reads the new marks of turrets, guard satellites, equipment and materials.
TEST_F(MainScreenTest, EquipAlertLightsForANewTurretOrGuard) {
  rig.makePlayer();
  // Both managers have to be installed before Find can return them, and they start without units,
  // which gives the dark dot checked first.
  InstallTurretManager();
  InstallGuardManager();
  ASSERT_NE(TurretManager::Find(), nullptr);
  ASSERT_NE(GuardManager::Find(), nullptr);
  MainScreen_View& view = rig.openMain();
  EXPECT_FALSE(MainScreen_Model::EquipAlertProperty.get()) << "no units";
  auto fort = std::make_shared<Fort>();
  fort->uid = 11;
  TurretManager::Find()->addTurret(fort);
  auto guard = std::make_shared<GuardSatellite>();
  guard->uid = 12;
  GuardManager::Find()->AddGuard(guard);
  struct Case {
    bool turretNew, guardNew, alert;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.turretNew << c.guardNew);
    // fort and guard are shared with the managers, so setting the marks here changes what
    // SetEquipAlertSate reads. One mark is raised at a time, which shows that either is enough
    // alone and that the dot goes by the current marks.
    fort->isNew = c.turretNew;
    guard->isNew = c.guardNew;
    view.SetEquipAlertSate();
    EXPECT_EQ(MainScreen_Model::EquipAlertProperty.get(), c.alert);
  }
}

// The compensation talk shows the worker drone framed between the talk's two anchors
// and hides it again when the player taps on.
TEST_F(MainScreenTest, CompensationTalkShowsTheDroneInTheTalksFrame) {
  MainScreen_View& view = rig.openMain();
  plat::GameObject& stage = rig.h.engine().CreateObject("ScvStage");
  stage.AddComponent<ScvBehaviour>();
  auto& viewport = rig.h.engine().CreateObject("scvCamera", &stage).AddComponent<plat::ui::Viewport>();
  // The stage is hidden first so that the broadcast has something to change. Instance() must still
  // find the drone while its object is inactive, or the talk could not bring it up.
  stage.SetActive(false);
  ASSERT_NE(ScvBehaviour::Instance(), nullptr);
  ASSERT_TRUE(view.m_viewPort_tl && view.m_viewPort_br) << "the talk's anchors are in the template";
  Messenger::Broadcast(EGameEvent::E_Show_Compensation);
  EXPECT_TRUE(stage.activeSelf());
  EXPECT_EQ(viewport.topLeft.get(), view.m_viewPort_tl.get());
  EXPECT_EQ(viewport.bottomRight.get(), view.m_viewPort_br.get());
  view.model->TapToContinue();
  EXPECT_FALSE(stage.activeSelf());
}

// Typing into the chat line shows Send and hides the rolling message; clearing it hides Send.
TEST_F(MainScreenTest, TypingIntoTheChatLineShowsSend) {
  MainScreen_View& view = rig.openMain();
  plat::GameObject* field = rig.h.engine().Find("UIRoot/UIManager/MainScreen/Chat/Input");
  ASSERT_NE(field, nullptr);
  auto* input = field->GetComponent<plat::ui::TextInput>();
  ASSERT_NE(input, nullptr);
  // Raised by hand so that the test can see typing take it down.
  view.model->ShowRollMsgProperty.set(true);
  input->setSelected(true);
  input->Insert("hi");
  EXPECT_EQ(MainScreen_Model::InputMsg(), "hi");
  EXPECT_TRUE(MainScreen_Model::CanSendProperty.get());
  EXPECT_FALSE(view.model->ShowRollMsgProperty.get());
  input->RemoveSelection();
  input->RemoveSelection();
  EXPECT_EQ(MainScreen_Model::InputMsg(), "");
  EXPECT_FALSE(MainScreen_Model::CanSendProperty.get());
  // Typing and clearing must leave no such warning in the log.
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "change message"), 0);
}

// The "attacked" badge fades out from 15 s and is hidden at 20 s.
TEST_F(MainScreenTest, TheReportBadgeFadesThenHides) {
  rig.makePlayer().NewReport = 2;
  MainScreen_View& view = rig.openMain();
  ASSERT_TRUE(view.report);
  EXPECT_TRUE(view.model->ShowReportIconProperty.get());
  auto* fade = view.report->GetComponent<plat::ui::TweenAlpha>();
  ASSERT_NE(fade, nullptr) << "the badge has its fade";
  auto* sprite = view.report->GetComponent<plat::ui::Widget>();
  ASSERT_NE(sprite, nullptr);
  // The steps add up to 12 s, 17 s and 21 s after the show: before the fade starts, inside it, and
  // past the point where the badge is hidden. The fade component is there from the start but stays
  // disabled until its time.
  rig.advance(12.0f);
  EXPECT_FALSE(fade->enabled());
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
  rig.advance(5.0f);
  EXPECT_TRUE(fade->enabled()) << "fading";
  EXPECT_LT(sprite->alpha(), 1.0f);
  rig.advance(4.0f);
  EXPECT_FALSE(view.model->ShowReportIconProperty.get());
}

}  // namespace
