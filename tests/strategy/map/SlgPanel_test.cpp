#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/Progress.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/Formation_View.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/SoloEnergyItem.h"
#include "tests/strategy/map/SlgPanelRig.h"
#include "ui/services/sound/SoundKit.h"

namespace {

using Corvane::UI::UiTag;
using map_tests::SlgPanelRig;
using testing_support::takeBannerWarning;

std::vector<std::int32_t> kinds(const Slg_Model& model) {
  std::vector<std::int32_t> out;
  for (const auto& entry : model.atkFleet.items()) out.push_back(entry->ShowIndex());
  return out;
}

std::vector<std::int32_t> colonKinds(const Slg_Model& model) {
  std::vector<std::int32_t> out;
  for (const auto& entry : model.colonFleetsLst.items()) out.push_back(entry->ShowIndex());
  return out;
}

// Opens the attack list as the player does and delivers the attack count's answer.
void openAttackList(SlgPanelRig& rig) {
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/SLG/Layout/AtkButton"));
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
}

TEST(SlgPanel, ShowSendsOneViewWindowAndTurnsTheSceneToTheMap) {
  SlgPanelRig rig;
  rig.slg().CurSlgType = SlgType::CorpsWar;
  SlgManager::Info_num = 7;
  Slg_View* panel = rig.open();
  ASSERT_NE(panel, nullptr);

  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5500/3"});
  EXPECT_EQ(SlgManager::Info_num, 0);
  EXPECT_TRUE(rig.map.root->activeSelf());
  EXPECT_TRUE(rig.map.camera->activeSelf());
  EXPECT_FALSE(rig.home->activeSelf());
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
  Slg_Model& model = rig.model();
  EXPECT_EQ(model.ShowIndex(), 0);
  EXPECT_TRUE(model.ShowCorpsProperty.get());
  EXPECT_FALSE(model.ShowSoloProperty.get());
  EXPECT_EQ(model.CurSlgTypeProperty.get(), static_cast<std::int32_t>(SlgType::CorpsWar));
  EXPECT_TRUE(panel->buildButton->activeSelf());
  EXPECT_FALSE(panel->shipButton->activeSelf());
  EXPECT_TRUE(BattleManager::isSlg);
  EXPECT_TRUE(model.listening());

  rig.manager->Enter(UiTag::SlgGetReady);
  rig.frame();
  EXPECT_FALSE(model.listening());
  EXPECT_FALSE(rig.map.root->activeSelf());
  EXPECT_FALSE(rig.map.camera->activeSelf());
}

TEST(SlgPanel, EntryEventAndFormationReturnReachThePanel) {
  SlgPanelRig rig;
  Messenger::Broadcast(EGameEvent::E_INTO_SLG);
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::SLG);
  ASSERT_TRUE(Formation_View::showMapAttackers);
  Formation_View::showMapAttackers();
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgAtk);
}

TEST(SlgPanel, AttackListHoldsMarchesFreeSlotsAndABuySlot) {
  struct Case {
    std::int32_t maxAttack, canUse, marches;
    std::vector<std::int32_t> expected;
  };
  const std::vector<Case> cases = {
      {5, 1, 2, {2, 2, 0, 1}},
      {5, 3, 2, {2, 2, 0, 0, 0}},
      // A server count beyond the slots left, or below zero, is clamped.
      {5, 9, 2, {2, 2, 0, 0, 0}},
      {5, -4, 2, {2, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxAttack << "/" << c.canUse << "/" << c.marches);
    SlgPanelRig rig;
    rig.slg().MaxAttackFleet = c.maxAttack;
    rig.slg().CanUseCount = c.canUse;
    for (std::int32_t i = 0; i < c.marches; ++i) rig.addAttackMarch(10 + i, 2, 3);
    rig.open();
    openAttackList(rig);
    EXPECT_EQ(kinds(rig.model()), c.expected);
    EXPECT_EQ(rig.model().ShowIndex(), -1);
  }
}

TEST(SlgPanel, ShrinkingTheAttackListDropsTheDiscardedEntriesListeners) {
  SlgPanelRig rig;
  rig.slg().MaxAttackFleet = 5;
  rig.slg().CanUseCount = 3;
  rig.open();
  openAttackList(rig);
  ASSERT_EQ(rig.model().atkFleet.size(), 4u);
  std::weak_ptr<SlgView_AtkItem> last = rig.model().atkFleet.at(3);

  rig.slg().CanUseCount = 0;
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
  ASSERT_EQ(rig.model().atkFleet.size(), 1u);
  rig.frame();
  EXPECT_TRUE(last.expired());
  rig.slg().Atk_time(42);
  EXPECT_EQ(rig.model().atkFleet.at(0)->TimeProperty.get(), 42);
}

TEST(SlgPanel, ColonizeListHoldsMarchesAndAnAddSlot) {
  struct Case {
    SlgType war;
    bool alreadyAdded;
    std::vector<std::int32_t> expected;
  };
  for (const Case& c : std::vector<Case>{{SlgType::CorpsWar, false, {1, 0}},
                                         {SlgType::CampBattle, false, {1, 0}},
                                         {SlgType::CampBattle, true, {1}}}) {
    SCOPED_TRACE(static_cast<int>(c.war));
    SlgPanelRig rig;
    rig.slg().CurSlgType = c.war;
    rig.slg().MaxColonFleet = 2;
    rig.slg().isAlreadyAddColonize = c.alreadyAdded;
    rig.addColonizeMarch(601);
    rig.open();
    ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/SLG/Layout/ColonButton"));
    EXPECT_EQ(colonKinds(rig.model()), c.expected);
  }
}

TEST(SlgPanel, SameModeDoesNothingAndAnAcceptedAddRebuildsTheColonizeList) {
  SlgPanelRig rig;
  rig.slg().MaxColonFleet = 3;
  rig.open();
  rig.takeSent();
  Slg_Model& model = rig.model();
  model.ChangeMode(SlgShowMode::slgAtk);
  model.ChangeMode(SlgShowMode::slgAtk);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/19"});

  model.ChangeMode(SlgShowMode::slgColon);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/10"});
  ASSERT_EQ(model.colonFleetsLst.size(), 1u);
  rig.addColonizeMarch(601);
  Messenger::Broadcast(EGameEvent::E_SLG_SETFLEET_RSP, false);
  EXPECT_TRUE(rig.takeSent().empty());
  Messenger::Broadcast(EGameEvent::E_SLG_SETFLEET_RSP, true);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/10"});
  EXPECT_EQ(colonKinds(model), (std::vector<std::int32_t>{1, 0}));
}

TEST(SlgPanel, ListButtonsToggleAndTheGuideMissionHoldsTheColonizeList) {
  SlgPanelRig rig;
  rig.open();
  int clicks = 0;
  Messenger::Subscription counter(Messenger::AddListener(EGameEvent::E_Onclick_ColoFleet, Listener<>(&clicks, "count", [&clicks] { ++clicks; })));
  const std::string atk = "UIRoot/UIManager/SLG/Layout/AtkButton";
  const std::string colon = "UIRoot/UIManager/SLG/Layout/ColonButton";
  ASSERT_TRUE(rig.ui.click(atk));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgAtk);
  ASSERT_TRUE(rig.ui.click(atk));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
  ASSERT_TRUE(rig.ui.click(colon));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgColon);
  EXPECT_TRUE(rig.panel()->refreshingMarchTime());
  ASSERT_TRUE(rig.ui.click(colon));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
  EXPECT_FALSE(rig.panel()->refreshingMarchTime());

  auto missions = std::make_shared<Player::MissionMap>();
  (*missions)[2037] = std::make_shared<Mission>();
  Player::player->Missions(missions);
  ASSERT_TRUE(rig.ui.click(atk));
  ASSERT_TRUE(rig.ui.click(colon));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgAtk);
  EXPECT_EQ(clicks, 3);
}

TEST(SlgPanel, EditAtkWithFewerThanTwoEntriesIsSilent) {
  SlgPanelRig rig;
  rig.slg().MaxAttackFleet = 1;
  rig.slg().CanUseCount = 1;
  rig.open();
  openAttackList(rig);
  ASSERT_EQ(rig.model().atkFleet.size(), 1u);
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/SLG/Layout/EditAtk"));
  EXPECT_EQ(takeBannerWarning(), "");
  EXPECT_EQ(SoundKit::latest("SE_Button"), nullptr);
  EXPECT_FALSE(FormationEditTarget::ifslg);
  EXPECT_EQ(rig.manager->currentTag, UiTag::SLG);
}

TEST(SlgPanel, GotoPosAcceptsTheBoardsEdgesAndRefusesOutside) {
  struct Case {
    std::int32_t x, y;
    bool refused;
  };
  SlgPanelRig rig;
  rig.open();
  for (const Case& c : std::vector<Case>{{9, 9, false}, {0, 0, false}, {-1, 4, true}, {4, -1, true}, {10, 4, true}, {4, 10, true}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Messenger::Broadcast(EGameEvent::E_SLG_GOTO_SHARE_POS, c.x, c.y);
    EXPECT_EQ(takeBannerWarning(), c.refused ? "超出" : "");
  }
}

TEST(SlgPanel, StatusLinesUseASpaceInTheAttackListAndALineBreakInTheColonizeList) {
  SlgPanelRig rig;
  rig.slg().MaxAttackFleet = 1;
  rig.slg().MaxColonFleet = 1;
  auto attack = rig.addAttackMarch(10, 2, 3, 1);
  attack->totalTime = 70;
  attack->pastTime = 5.0f;
  auto retreating = rig.addAttackMarch(11, 2, 3, 3);
  retreating->RepreatTime(9.0f);
  auto colon = rig.addColonizeMarch(601, 1);
  colon->totalTime = 70;
  colon->pastTime = 5.0f;
  rig.open();
  openAttackList(rig);
  // The routine's first pass ran as the list opened, before its entries arrived.
  rig.advance(1.0f);
  const std::string march = plat::ui::Localization::Get("MARCH");
  const std::string clock = Player::getTime(65);
  EXPECT_EQ(rig.model().atkFleet.at(0)->stauslabProperty.get(), march + " " + clock);
  EXPECT_EQ(rig.model().atkFleet.at(1)->stauslabProperty.get(), plat::ui::Localization::Get("retreat") + " " + Player::getTime(9));

  rig.model().ChangeMode(SlgShowMode::slgColon);
  rig.advance(1.0f);
  EXPECT_EQ(rig.model().colonFleetsLst.at(0)->stauslabProperty.get(), march + "\n" + clock);
  colon->pastTime = 10.0f;
  rig.advance(1.0f);
  EXPECT_EQ(rig.model().colonFleetsLst.at(0)->stauslabProperty.get(), march + "\n" + Player::getTime(60));
}

TEST(SlgPanel, SoloEnergyShowsTheWholeBaseSpeedAndOneEntryPerRecord) {
  SlgPanelRig rig;
  rig.open();
  Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO info;
  info.set_base_collect_speed(2.9);
  info.add_collectioninfo()->set_uid(1);
  info.add_collectioninfo()->set_uid(2);
  Messenger::Broadcast(EGameEvent::E_Solo_Energy_Refresh, info);
  Slg_Model& model = rig.model();
  EXPECT_EQ(model.baseEnergyProperty.get(), 2);
  ASSERT_EQ(model.EnergyList.size(), 2u);
  EXPECT_EQ(model.EnergyList.selectedIndex(), 0);
}

TEST(SlgPanel, CollectionRecordsSetMineralsFullnessAndTheReturnCountdown) {
  struct Case {
    std::int32_t count, capacity, retreat;
    std::string minerals;
    bool full, failBack;
  };
  const std::vector<Case> cases = {
      {50, 100, 0, "50 [ 50% ]", false, false},
      {100, 100, 1, "100 [ 100% ]", true, true},
      // An empty capacity shows an empty share instead of dividing by zero.
      {30, 0, 0, "30 [ 0% ]", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minerals);
    SlgPanelRig rig;
    rig.slg().MaxColonFleet = 1;
    auto march = rig.addColonizeMarch(601);
    rig.open();
    rig.model().ChangeMode(SlgShowMode::slgColon);
    Proto::LOGIC_CLIENT_GET_COLLECTION_INFO info;
    auto* record = info.add_collectioninfo();
    record->set_uid(601);
    record->set_resource_count(c.count);
    record->set_resource_capacity(c.capacity);
    record->set_retreat_time(c.retreat);
    Messenger::Broadcast(EGameEvent::E_SLG_Refresh_Mineral_Rsp, info);
    const auto& entry = *rig.model().colonFleetsLst.at(0);
    EXPECT_EQ(entry.MineralCountProperty.get(), c.minerals);
    EXPECT_EQ(entry.IsFull(), c.full);
    EXPECT_EQ(entry.isColonizeFailBack, c.failBack);
    EXPECT_EQ(march->RepreatTime(), static_cast<float>(c.retreat));
  }
}

TEST(SlgPanel, HiddenPanelHearsNothing) {
  SlgPanelRig rig;
  rig.slg().MaxAttackFleet = 2;
  rig.slg().CanUseCount = 1;
  rig.open();
  openAttackList(rig);
  Slg_Model& model = rig.model();
  rig.manager->Enter(UiTag::SlgGetReady);
  rig.frame();
  rig.takeSent();
  model.Notice2Property.set(false);
  rig.slg().CanUseCount = 2;
  Messenger::Broadcast(EGameEvent::E_Get_Slg_Notice, 2);
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
  Messenger::Broadcast(EGameEvent::E_SLG_REMOVEFLEET_RSP, 1);
  Messenger::Broadcast(EGameEvent::E_SLG_GOTO_SHARE_POS, -1, -1);
  EXPECT_FALSE(model.Notice2Property.get());
  EXPECT_EQ(model.atkFleet.size(), 2u);
  EXPECT_TRUE(rig.takeSent().empty());
  EXPECT_EQ(takeBannerWarning(), "");
}

TEST(SlgPanel, BackInsideTheStationChoiceDoesNothingUntilItIsLeft) {
  SlgPanelRig rig;
  rig.slg().MaxColonFleet = 2;
  rig.addStation(7, Player::CS_FREE);
  rig.addStation(8, Player::CS_DEFEND_HOME);
  rig.open();
  bool leave = false;
  Messenger::Subscription rsp(Messenger::AddListener(EGameEvent::E_Send_Exit_Slg_RSP,
                                                     Listener<bool>(&leave, "leave", [&leave](bool ok) { leave = ok; })));
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/SLG/Layout/ColonButton"));
  ASSERT_TRUE(rig.ui.selectRow("UIRoot/UIManager/SLG/Layout/ColonList", 0));
  Slg_Model& model = rig.model();
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::playerColon);
  ASSERT_EQ(model.colonLst.size(), 1u);
  EXPECT_EQ(model.curColon(), model.colonLst.at(0));

  Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg);
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::playerColon);
  model.PlayerCancel();
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgColon);
  Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg);
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
  EXPECT_FALSE(leave);
  Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg);
  EXPECT_TRUE(leave);
}

TEST(SlgPanel, SettingAColonizeShipNeedsAChosenStation) {
  SlgPanelRig rig;
  rig.slg().MaxColonFleet = 2;
  rig.addStation(7, Player::CS_FREE);
  rig.open();
  Slg_Model& model = rig.model();
  model.ChangeMode(SlgShowMode::slgColon);
  model.ShowPlayerColon();
  rig.takeSent();
  model.SetColonFleet();
  ASSERT_NE(model.curColon(), nullptr);
  ASSERT_TRUE(model.curFleet);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/4"});

  model.colonChoice->curColon.reset();
  model.SetColonFleet();
  EXPECT_EQ(takeBannerWarning(), "there_is_no_editable_fleet_C");
  EXPECT_TRUE(rig.takeSent().empty());
}

}  // namespace
