/*
 * Drives the map panel as a player and the server would: clicks, row choices, direct model calls
 * and broadcast events go in, and the tests read back model properties, the static panel mode,
 * sounds, banner warnings and the recorded requests as "main/sub" strings. Map and player state is
 * seeded before the step that reads it, usually before the panel opens or the fleet answer is
 * broadcast. Much of that state is static, so the rig's resets keep one case out of the next, and
 * many table tests build a new rig inside their loop. Taking the sent requests also empties the
 * record, so a bare take marks where setup ends and the checked step begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/Progress.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/Formation_View.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiRoot.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/MarpPos.h"
#include "strategy/map/SlgBattle_View.h"
#include "strategy/map/SlgCamera.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SoloEnergyItem.h"
#include "tests/strategy/map/SlgPanelRig.h"
#include "tests/support/MatchViewStub.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;
using map_tests::SlgPanelRig;
using testing_support::takeBannerWarning;

// The entry kinds in list order. In the attack list 2 is a march, 0 a free slot that adds a fleet
// and 1 a slot that has to be bought.
std::vector<std::int32_t> kinds(const Slg_Model& model) {
  std::vector<std::int32_t> out;
  for (const auto& entry : model.atkFleet.items()) out.push_back(entry->ShowIndex());
  return out;
}

// The colonize list numbers its kinds differently: 1 is a march and 0 the add slot, so
// expectations cannot be copied from the attack list.
std::vector<std::int32_t> colonKinds(const Slg_Model& model) {
  std::vector<std::int32_t> out;
  for (const auto& entry : model.colonFleetsLst.items()) out.push_back(entry->ShowIndex());
  return out;
}

// Opens the attack list as the player does and delivers the attack count's answer.
void openAttackList(SlgPanelRig& rig) {
  // A failed assertion here returns from this helper only; the calling test goes on, so later
  // failures may just be the echo of this one.
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/SLG/Layout/AtkButton"));
  // The entries are built when this answer arrives, from the slot counts and marches held at that
  // moment, not by the click itself.
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
  rig.frame();
}

// The panel opened on a war of so many attack slots and free ones, its attack list open.
void openAttackList(SlgPanelRig& rig, std::int32_t maxAttack, std::int32_t canUse) {
  // Both counts have to be in place before the answer is broadcast, because the list is laid out
  // from them then.
  rig.slg().MaxAttackFleet = maxAttack;
  rig.slg().CanUseCount = canUse;
  rig.open();
  openAttackList(rig);
}

// The panel with one attack fleet (uid 10) in its open list, chosen by a tap.
void chooseOnlyAttackMarch(SlgPanelRig& rig, std::int32_t state, std::int32_t x, std::int32_t y) {
  // The march goes in first and fills the only slot. With no free slot to follow it, row 0 is
  // certain to be this fleet.
  rig.addAttackMarch(10, x, y, state);
  openAttackList(rig, 1, 0);
  ASSERT_TRUE(rig.ui.selectRow("UIRoot/UIManager/SLG/Layout/AtkList", 0));
}

// Seeds a nonzero Info_num and a war kind before opening, so the reset to 0 and the copied war
// kind can be told from default values.
TEST(SlgPanel, ShowSendsOneViewWindowAndTurnsTheSceneToTheMap) {
  SlgPanelRig rig;
  rig.slg().CurSlgType = SlgType::CorpsWar;
  SlgManager::Info_num = 7;
  Slg_View* panel = rig.open();
  ASSERT_NE(panel, nullptr);

  // The whole record is compared, so a second window request fails the test just as a missing one
  // does.
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5500/3"});
  EXPECT_EQ(SlgManager::Info_num, 0);
  EXPECT_TRUE(rig.map.root->activeSelf());
  EXPECT_TRUE(rig.map.camera->activeSelf());
  EXPECT_FALSE(rig.home->activeSelf());
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
  Slg_Model& model = rig.model();
  EXPECT_EQ(model.ShowIndex(), 0);
  EXPECT_EQ(model.CurSlgTypeProperty.get(), static_cast<std::int32_t>(SlgType::CorpsWar));
  EXPECT_TRUE(BattleManager::isSlg);
  EXPECT_TRUE(model.listening());

  // Entering another panel is what hides this one. The model has to stop listening then, and the
  // zero counts show that nothing else is left registered for these events either.
  rig.manager->Enter(UiTag::SlgGetReady);
  rig.frame();
  EXPECT_FALSE(model.listening());
  for (EGameEvent event : {EGameEvent::E_SLG_REFRESH_LIST, EGameEvent::E_Send_Exit_Slg, EGameEvent::E_SlgFleetUi_Show}) {
    EXPECT_EQ(Messenger::ListenerCount(event), 0u) << static_cast<int>(event);
  }
  EXPECT_FALSE(rig.map.root->activeSelf());
  EXPECT_FALSE(rig.map.camera->activeSelf());
}

TEST(SlgPanel, DecorationsAndTheCardPopUpFollowTheWarKind) {
  struct Case {
    SlgType war;
    bool build, ships, corps, solo, extracted;
  };
  for (const Case& c : std::vector<Case>{{SlgType::CorpsWar, true, false, true, false, false},
                                         {SlgType::Slg3V3War, false, true, false, true, true},
                                         {SlgType::SoloWar, false, false, false, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.war));
    SlgPanelRig rig;
    rig.slg().CurSlgType = c.war;
    // Set after the rig is built, since building it resets this flag, and before opening, since
    // the panel looks at it on the way in.
    Slg3v3Manager::needExtract = true;
    int extracts = 0;
    testing_support::MatchViewStub match;
    // The stub stands in for the match view and only counts the calls. The counter is declared
    // before it and so outlives the lambda that refers to it.
    match.createExtractTenBluePrint = [&extracts] { ++extracts; };
    Slg_View* panel = rig.open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->buildButton->activeSelf(), c.build);
    EXPECT_EQ(panel->shipButton->activeSelf(), c.ships);
    EXPECT_EQ(rig.model().ShowCorpsProperty.get(), c.corps);
    EXPECT_EQ(rig.model().ShowSoloProperty.get(), c.solo);
    EXPECT_EQ(extracts, c.extracted ? 1 : 0);
    // The flag is used up only where the pop-up is made: the 3v3 war ends with false, while the
    // other wars leave it true for later.
    EXPECT_EQ(Slg3v3Manager::needExtract, !c.extracted);
  }
}

TEST(SlgPanel, EntryEventAndFormationReturnReachThePanel) {
  SlgPanelRig rig;
  // Opens the panel through the entry event instead of the rig's open, so the event's own route to
  // the panel manager is covered.
  Messenger::Broadcast(EGameEvent::E_INTO_SLG);
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::SLG);
  // The panel installs this static hook, through which the formation screen comes back to the
  // attack list. It is checked first because the next step calls it.
  ASSERT_TRUE(Formation_View::showMapAttackers);
  Formation_View::showMapAttackers();
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgAtk);
}

TEST(SlgPanel, AttackListHoldsMarchesFreeSlotsAndABuySlot) {
  // Free entries are the server's canUse held between 0 and the slots the marches leave, and one
  // buy slot follows if any slot is still uncovered. With 5 slots and 2 marches, 3 are left:
  // canUse 1 gives one free entry and a buy slot, while 3 or 9 gives three free entries and no buy
  // slot.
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
    for (std::int32_t i = 0; i < c.marches; ++i) rig.addAttackMarch(10 + i, 2, 3);
    openAttackList(rig, c.maxAttack, c.canUse);
    EXPECT_EQ(kinds(rig.model()), c.expected);
    // Opening the list chooses nothing, so no command group is shown yet.
    EXPECT_EQ(rig.model().ShowIndex(), -1);
  }
}

TEST(SlgPanel, ShrinkingTheAttackListDropsTheDiscardedEntriesListeners) {
  SlgPanelRig rig;
  openAttackList(rig, 5, 3);
  // No marches, 5 slots and 3 usable give three free entries and one buy slot.
  ASSERT_EQ(rig.model().atkFleet.size(), 4u);
  // A weak pointer, so the test itself does not keep the discarded entry alive.
  std::weak_ptr<SlgView_AtkItem> last = rig.model().atkFleet.at(3);

  rig.slg().CanUseCount = 0;
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
  ASSERT_EQ(rig.model().atkFleet.size(), 1u);
  // The list is short at once, but the dropped entry is only required to be gone after a frame has
  // run.
  rig.frame();
  EXPECT_TRUE(last.expired());
  // One listener means one surviving entry. A discarded entry still registered would be counted
  // here and called by the time change below.
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_SLG_REFRESH_ATK_TIME), 1u);
  rig.slg().Atk_time(42);
  EXPECT_EQ(rig.model().atkFleet.at(0)->TimeProperty.get(), 42);
}

TEST(SlgPanel, ColonizeListHoldsMarchesAndAnAddSlot) {
  // One of the two ship slots stays free in each case, so only the camp war's alreadyAdded flag
  // can take the add slot away.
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
  // Asking for the mode already shown must not request the list again, hence the single 5501/19
  // below.
  model.ChangeMode(SlgShowMode::slgAtk);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/19"});

  model.ChangeMode(SlgShowMode::slgColon);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/10"});
  // Three ship slots are free, yet there is one add entry: this list does not show an entry for
  // each free slot as the attack list does.
  ASSERT_EQ(model.colonFleetsLst.size(), 1u);
  rig.addColonizeMarch(601);
  // A refused add changes nothing on the server, so the panel does not ask for the list. The
  // accepted one below asks again and shows the new march before the add slot.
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
  // A second click on the button of the open list closes it and returns to the plain map.
  ASSERT_TRUE(rig.ui.click(atk));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
  ASSERT_TRUE(rig.ui.click(colon));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgColon);
  // The march times are refreshed only while a list needs them; closing the list has to stop the
  // routine, as checked after the next click.
  EXPECT_TRUE(rig.panel()->refreshingMarchTime());
  ASSERT_TRUE(rig.ui.click(colon));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
  EXPECT_FALSE(rig.panel()->refreshingMarchTime());

  auto missions = std::make_shared<Player::MissionMap>();
  (*missions)[2037] = std::make_shared<Mission>();
  // While the player holds mission 2037 the colonize button no longer switches lists, so the
  // attack list opened below stays. The click is still announced, which makes three with the
  // opening and closing clicks above.
  Player::player->Missions(missions);
  ASSERT_TRUE(rig.ui.click(atk));
  ASSERT_TRUE(rig.ui.click(colon));
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgAtk);
  EXPECT_EQ(clicks, 3);
}

TEST(SlgPanel, FleetCommandsActOnTheChosenMarch) {
  // State 0 is a standing fleet and 1 a marching one. A null sound means that neither of the two
  // sounds may have been played, including by the click and the row choice of the setup.
  struct Case {
    const char* command;
    std::int32_t state, x, y;
    std::vector<std::string> requests;
    const char* sound;
  };
  // GoHome is sent only for a standing fleet and BackLast only for a marching one. RemoveFleet is
  // tried on cell 2,3, the base position set by the rig.
  const std::vector<Case> cases = {
      {"GoHome", 0, 5, 5, {"5501/8"}, "SE_Button"},
      {"GoHome", 1, 5, 5, {}, nullptr},
      {"BackLast", 1, 5, 5, {"5501/12"}, nullptr},
      {"BackLast", 0, 5, 5, {}, nullptr},
      {"RemoveFleet", 0, 2, 3, {"5501/6"}, "SE_Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " in state " << c.state);
    SlgPanelRig rig;
    chooseOnlyAttackMarch(rig, c.state, c.x, c.y);
    EXPECT_EQ(rig.model().LastSelectAtkItem(), rig.model().atkFleet.at(0));
    EXPECT_EQ(FormationEditTarget::slgFleetUID, 10);
    // Drops the requests made by opening the panel and its list, leaving only what the command
    // sends.
    rig.takeSent();
    EXPECT_TRUE(rig.model().Invoke(c.command));
    EXPECT_EQ(rig.takeSent(), c.requests);
    // The null test has to come first: building a string from a null pointer is undefined.
    EXPECT_EQ(SoundKit::latest("SE_Button") != nullptr, c.sound && std::string(c.sound) == "SE_Button");
    EXPECT_EQ(SoundKit::latest("SE_Cancel") != nullptr, c.sound && std::string(c.sound) == "SE_Cancel");
  }
}

TEST(SlgPanel, ChoosingAFleetSetsItsCommandGroupAndColours) {
  // The command group depends on state and cell together. A fleet at 2,3 can be edited when
  // standing (group 1) but not when collecting (group 2). Retreating shares group 2 with a fleet
  // standing elsewhere and differs from it by the grey colour.
  struct Case {
    const char* where;
    std::int32_t state, x, y;
    std::int32_t showIndex;
    const char* backColor;
    bool canEdit;
  };
  const std::vector<Case> cases = {
      {"standing on the base", 0, 2, 3, 1, "#ddaa35", true},
      {"standing on a fortress", 0, 6, 6, 1, "#ddaa35", true},
      {"standing elsewhere", 0, 5, 5, 2, "#ddaa35", false},
      {"collecting", 2, 2, 3, 2, "#ddaa35", false},
      {"marching", 1, 2, 3, 5, "#707070", false},
      {"retreating", 3, 2, 3, 2, "#707070", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SlgPanelRig rig;
    // The fortress exists in every case, so the result turns on whether the march stands on it and
    // not on whether there is one.
    rig.slg().slgFortress.insert_or_assign(GridPostion::KeyOf(6, 6), std::make_shared<Fortress>());
    chooseOnlyAttackMarch(rig, c.state, c.x, c.y);
    const Slg_Model& model = rig.model();
    EXPECT_EQ(model.ShowIndex(), c.showIndex);
    EXPECT_EQ(model.backColorProperty.get(), c.backColor);
    EXPECT_EQ(model.CanEditProperty.get(), c.canEdit);
    EXPECT_EQ(model.ShowRemoveColonizeProperty.get(), c.canEdit);
  }
}

TEST(SlgPanel, AStateChangeGivesTheEntriesTheCurrentRecordsAndChoosesAgain) {
  SlgPanelRig rig;
  chooseOnlyAttackMarch(rig, 0, 2, 3);
  ASSERT_EQ(rig.model().ShowIndex(), 1);
  // The same uid replaces the stored march with a new object, so the entry and the chosen fleet
  // still point to the old one until the refresh is broadcast.
  auto moving = rig.addAttackMarch(10, 2, 3, 1);
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_LIST);
  EXPECT_EQ(rig.model().atkFleet.at(0)->fleetData, moving);
  EXPECT_EQ(rig.model().curFleet, moving);
  // The choice is made again with the new record: state 1 moves the command group from 1 to 5
  // without another tap.
  EXPECT_EQ(rig.model().ShowIndex(), 5);
}

TEST(SlgPanel, CommandsWithoutAChosenFleetWarn) {
  SlgPanelRig rig;
  // Two free slots give two entries, enough for EditAtk to get as far as its warning; with fewer
  // than two it stays silent.
  openAttackList(rig, 2, 2);
  for (const char* command : {"GoHome", "EditColon", "EditAtk"}) {
    SCOPED_TRACE(command);
    // The result only tells that the command is known by that name. It is true even though the
    // command does no more than warn.
    EXPECT_TRUE(rig.model().Invoke(command));
    EXPECT_EQ(takeBannerWarning(), "cannot_fix_fleet");
  }
  rig.takeSent();
  // Unlike the commands above, these two have to send nothing when no fleet is chosen.
  rig.model().RemoveFleet();
  rig.model().BackLast();
  EXPECT_TRUE(rig.takeSent().empty());
}

TEST(SlgPanel, SlotEntriesAddAFleetOrBuyASlotAfterConfirmation) {
  SlgPanelRig rig;
  Player::player->Coin(5);
  openAttackList(rig, 2, 1);
  // Two slots with one usable and no marches: one free entry, then one to buy.
  ASSERT_EQ(kinds(rig.model()), (std::vector<std::int32_t>{0, 1}));
  rig.takeSent();
  const std::string list = "UIRoot/UIManager/SLG/Layout/AtkList";
  ASSERT_TRUE(rig.ui.selectRow(list, 0));
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/7"});
  ASSERT_TRUE(rig.ui.selectRow(list, 1));
  // Tapping the buy slot only brings up the dialog. The purchase is requested when its right
  // button confirms.
  EXPECT_TRUE(rig.takeSent().empty());
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_TRUE(dialog && dialog->model);
  dialog->model->rightButton();
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/18"});
}

TEST(SlgPanel, EnergyButtonAsksOnlyWhenTheEnergyPanelComesOut) {
  SlgPanelRig rig;
  rig.open();
  rig.takeSent();
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/SLG/Layout/EnergyButton"));
  EXPECT_TRUE(rig.model().showEnergy);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/14"});
  // A tap on the map pulls it back and returns to the plain map.
  rig.model().ChangeMode(SlgShowMode::slgAtk);
  // The mode change asked for the attack list. That request is dropped so the last check covers
  // only the tap.
  rig.takeSent();
  ASSERT_TRUE(Orvelle::Dravicam::panelClick);
  Orvelle::Dravicam::panelClick();
  EXPECT_FALSE(rig.model().showEnergy);
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
  EXPECT_TRUE(rig.takeSent().empty());
}

TEST(SlgPanel, MapTapsAndDragsCloseTheDispatchPanelOrReturnToThePlainMap) {
  SlgPanelRig rig;
  rig.open();
  Slg_Model& model = rig.model();
  model.ChangeMode(SlgShowMode::slgAtk);
  // With the dispatch panel up, a tap closes that panel and keeps the list's mode; it takes a
  // further gesture to get back to the plain map.
  model.ShowSlgFleetUIProperty.set(true);
  Orvelle::Dravicam::panelClick();
  EXPECT_FALSE(model.ShowSlgFleetUI());
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgAtk);

  // The same rule through the camera's own gesture handlers instead of the static hook.
  SlgCamera& camera = rig.h.engine().CreateObject("camera").AddComponent<SlgCamera>();
  plat::Gesture gesture;
  gesture.position = {480.0f, 320.0f};
  model.ShowSlgFleetUIProperty.set(true);
  camera.OnTap(gesture);
  EXPECT_FALSE(model.ShowSlgFleetUI());
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgAtk);
  gesture.phase = plat::GesturePhase::Updated;
  gesture.deltaMove = {4.0f, 0.0f};
  camera.OnDefaultDrag(gesture);
  // The drag is followed by one fixed step run by hand. The dispatch panel is already closed by
  // the tap, so this time the mode itself falls back.
  camera.FixedUpdate();
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);
}

TEST(SlgPanel, EditAtkWithFewerThanTwoEntriesIsSilent) {
  SlgPanelRig rig;
  // One usable slot and no marches leave a single entry, below the two that EditAtk needs.
  openAttackList(rig, 1, 1);
  ASSERT_EQ(rig.model().atkFleet.size(), 1u);
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/SLG/Layout/EditAtk"));
  EXPECT_EQ(takeBannerWarning(), "");
  EXPECT_EQ(SoundKit::latest("SE_Button"), nullptr);
  // The formation target is untouched and the panel stays current, so the click did not begin an
  // edit.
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
  // The rig sets both limits to 9, and they are inclusive: 0 and 9 are on the board, -1 and 10 are
  // not. Each refused case has only one bad coordinate, so both axes are checked at both ends.
  for (const Case& c : std::vector<Case>{{9, 9, false}, {0, 0, false}, {-1, 4, true}, {4, -1, true}, {10, 4, true}, {4, 10, true}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Messenger::Broadcast(EGameEvent::E_SLG_GOTO_SHARE_POS, c.x, c.y);
    EXPECT_EQ(takeBannerWarning(), c.refused ? "超出" : "");
    if (c.refused) continue;
    SlgGrid& board = *SlgGrid::instance();
    ASSERT_TRUE(board.selectPlane);
    // The marker's world position is turned back into a cell, which checks the jump without fixing
    // any world coordinates in the test.
    const plat::Vector3 marked = board.selectPlane->transform().position();
    EXPECT_EQ(board.GetCell(marked).key(), GridPostion::KeyOf(c.x, c.y));
  }
}

TEST(SlgPanel, ShowEffectPlaysTheHeldExplosionsOnceAndKeepsThemWhenThePanelLeftFirst) {
  SlgPanelRig rig;
  const std::vector<Boom> booms = {{GridPostion::KeyOf(1, 1), 1}, {GridPostion::KeyOf(2, 2), 1}};
  // The explosions are held by the map state, not the panel, which is why they can wait for a
  // later opening.
  rig.slg().Booms = booms;
  rig.open();
  rig.manager->Enter(UiTag::SlgGetReady);
  // Longer than the 0.2 seconds that are enough further down, so a delay still running after the
  // panel left would have played them by now.
  rig.advance(0.3f);
  EXPECT_EQ(rig.slg().Booms.size(), 2u);
  EXPECT_EQ(SoundKit::latest("bld_boom"), nullptr);

  rig.open();
  // Opening steps a frame, but the effect waits for its delay, so both explosions are still held
  // here.
  EXPECT_EQ(rig.slg().Booms.size(), 2u);
  rig.advance(0.2f);
  EXPECT_TRUE(rig.slg().Booms.empty());
  EXPECT_NE(SoundKit::latest("bld_boom"), nullptr);
}

TEST(SlgPanel, BattlePanelSwapsTheMapInForTheStation) {
  SlgPanelRig rig;
  // The map starts switched off, so its appearance can only come from the battle panel, which is
  // shown and hidden directly here without the panel manager.
  rig.map.root->SetActive(false);
  plat::GameObject& object = rig.h.engine().CreateObject("SlgBattle");
  auto& battle = object.AddComponent<SlgBattle_View>();
  battle.show({});
  EXPECT_TRUE(rig.map.root->activeSelf());
  EXPECT_TRUE(battle.model->UIState());
  battle.hide();
  EXPECT_FALSE(rig.map.root->activeSelf());
}

TEST(SlgPanel, StatusLinesUseASpaceInTheAttackListAndALineBreakInTheColonizeList) {
  SlgPanelRig rig;
  rig.slg().MaxAttackFleet = 1;
  rig.slg().MaxColonFleet = 1;
  auto attack = rig.addAttackMarch(10, 2, 3, 1);
  // A marching line shows what is left of the journey: 70 in total less 5 past gives 65.
  attack->totalTime() = 70;
  attack->pastTime() = 5.0f;
  auto retreating = rig.addAttackMarch(11, 2, 3, 3);
  // A retreating march counts by its own return time, so its line shows 9 and not a difference of
  // total and past.
  retreating->RepreatTime(9.0f);
  auto colon = rig.addColonizeMarch(601, 1);
  colon->totalTime() = 70;
  colon->pastTime() = 5.0f;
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
  // The line is made again from the march on each pass: with 10 past, 70 - 10 gives 60.
  colon->pastTime() = 10.0f;
  rig.advance(1.0f);
  EXPECT_EQ(rig.model().colonFleetsLst.at(0)->stauslabProperty.get(), march + "\n" + Player::getTime(60));
}

TEST(SlgPanel, SoloEnergyShowsTheWholeBaseSpeedAndOneEntryPerRecord) {
  struct Case {
    double speed;
    std::int32_t shown;
  };
  SlgPanelRig rig;
  rig.open();
  Slg_Model& model = rig.model();
  // The speed is cut to a whole number, so 2.9 shows 2. Not-a-number becomes 0 and a value too
  // large stops at the largest 32-bit integer; converting either directly would be undefined.
  for (const Case& c : std::vector<Case>{{2.9, 2},
                                         {std::numeric_limits<double>::quiet_NaN(), 0},
                                         {1e12, std::numeric_limits<std::int32_t>::max()}}) {
    SCOPED_TRACE(c.speed);
    Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO info;
    info.set_base_collect_speed(c.speed);
    info.add_collectioninfo()->set_uid(1);
    info.add_collectioninfo()->set_uid(2);
    // As the solo service announces it: the whole reply, shared.
    Messenger::Broadcast(EGameEvent::E_Solo_Energy_Refresh,
                         std::make_shared<const Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO>(info));
    EXPECT_EQ(model.baseEnergyProperty.get(), c.shown);
    // The same panel takes all three replies, so a size of 2 each time also shows that a reply
    // replaces the list and does not add to it.
    ASSERT_EQ(model.EnergyList.size(), 2u);
    EXPECT_EQ(model.EnergyList.selectedIndex(), 0);
  }
}

TEST(SlgPanel, CollectionRecordsSetMineralsFullnessAndTheReturnCountdown) {
  // The share is count over capacity in percent: 50 of 100 gives "50 [ 50% ]". An entry is full
  // when the count reaches the capacity, and a return time above zero marks it as being sent back.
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
    // The colonize list has to be open before the records arrive, so that there is an entry for
    // them to fill.
    rig.model().ChangeMode(SlgShowMode::slgColon);
    Proto::LOGIC_CLIENT_GET_COLLECTION_INFO info;
    auto* record = info.add_collectioninfo();
    // The uid ties the record to the march added above; the countdown ends up on that march and
    // the mineral text on its list entry.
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
  openAttackList(rig, 2, 1);
  // Taken while the panel is showing and used after it is hidden, to see that the hidden model
  // stays as it was.
  Slg_Model& model = rig.model();
  rig.manager->Enter(UiTag::SlgGetReady);
  rig.frame();
  rig.takeSent();
  model.Notice2Property.set(false);
  rig.slg().CanUseCount = 2;
  Messenger::Broadcast(EGameEvent::E_Get_Slg_Notice, 2);
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
  Messenger::Broadcast(EGameEvent::E_SLG_REMOVEFLEET_RSP, 1);
  // A cell outside the board, so a panel that still listened would give itself away with a
  // warning.
  Messenger::Broadcast(EGameEvent::E_SLG_GOTO_SHARE_POS, -1, -1);
  EXPECT_FALSE(model.Notice2Property.get());
  EXPECT_EQ(model.atkFleet.size(), 2u);
  EXPECT_TRUE(rig.takeSent().empty());
  EXPECT_EQ(takeBannerWarning(), "");
}

// The package's marpPos holds the eight pointers: a marks change shows the new mark's
// pointer on the panel, pinned to the edge towards its cell, and moves it with the mark.
TEST(SlgPanel, AMarksChangeMovesItsPointerOnThePanel) {
  SlgPanelRig rig;
  Slg_View* panel = rig.open();
  ASSERT_NE(panel, nullptr);
  MarpPos* pointers = panel->marpPos->GetComponent<MarpPos>();
  ASSERT_NE(pointers, nullptr);
  ASSERT_EQ(pointers->mark.size(), 8u);
  plat::GameObject& fortress = *pointers->mark[MarpPos::kFirstFortress];
  // A pointer without a mark is scaled to zero, not switched off, so the scale is what tells
  // whether it shows.
  EXPECT_EQ(fortress.transform().localScale(), plat::Vector3::zero);

  std::vector<plat::Vector3> places;
  // Two cells far off to either side, so the pointer has to change edges between the passes.
  for (std::int32_t x : {-400, 400}) {
    testing_support::MapSceneRig::markCell(x, 5, SlgMark::MarkType::Fortress);
    Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_UIMARK);
    rig.frame();
    EXPECT_EQ(fortress.transform().localScale(), plat::Vector3::one) << x;
    places.push_back(fortress.transform().localPosition());
    // Leaves the next pass with its own mark alone. No refresh is sent here; the next pass
    // broadcasts one after placing its mark.
    Slg::instance().slgMark.clear();
  }
  EXPECT_LT(places[0].x, 0.0f);
  EXPECT_GT(places[1].x, 0.0f);
  // Pinned inside the client's UI root, not the 1300 x 750 design size.
  const plat::ui::UiRoot& root = *rig.ui.root().GetComponent<plat::ui::UiRoot>();
  EXPECT_EQ(pointers->weight, root.manualWidth());
  EXPECT_EQ(pointers->high, root.manualHeight());
  for (const plat::Vector3& place : places) {
    // The limit is half the root's size less the border offset, since positions are measured from
    // the centre. The small extra allows for float rounding.
    EXPECT_LE(std::abs(place.x), static_cast<float>(root.manualWidth()) / 2.0f - MarpPos::kBorderOffset + 1e-3f);
    EXPECT_LE(std::abs(place.y), static_cast<float>(root.manualHeight()) / 2.0f - MarpPos::kBorderOffset + 1e-3f);
  }
}

TEST(SlgPanel, BackInsideTheStationChoiceDoesNothingUntilItIsLeft) {
  SlgPanelRig rig;
  rig.slg().MaxColonFleet = 2;
  rig.addStation(7, Player::CS_FREE);
  // Only the free station may be offered. This one is defending home, so the choice below holds a
  // single entry.
  rig.addStation(8, Player::CS_DEFEND_HOME);
  rig.open();
  bool leave = false;
  Messenger::Subscription rsp(Messenger::AddListener(EGameEvent::E_Send_Exit_Slg_RSP,
                                                     Listener<bool>(&leave, "leave", [&leave](bool ok) { leave = ok; })));
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/SLG/Layout/ColonButton"));
  // There are no colonize marches, so row 0 is the add slot, and choosing it opens the station
  // choice.
  ASSERT_TRUE(rig.ui.selectRow("UIRoot/UIManager/SLG/Layout/ColonList", 0));
  Slg_Model& model = rig.model();
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::playerColon);
  ASSERT_EQ(model.colonLst.size(), 1u);
  EXPECT_EQ(model.curColon(), model.colonLst.at(0));

  Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg);
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::playerColon);
  model.PlayerCancel();
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgColon);
  // Back goes one level at a time: from the colonize list to the plain map, and only from there is
  // leaving the map allowed, which the answer event reports as true.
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
  // Opening the choice has already picked the free station, so confirming sends the request
  // without a tap on a row.
  model.SetColonFleet();
  ASSERT_NE(model.curColon(), nullptr);
  ASSERT_TRUE(model.curFleet);
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5501/4"});

  // Clears the choice by hand to reach the refusal: a warning and no request.
  model.colonChoice->curColon.reset();
  model.SetColonFleet();
  EXPECT_EQ(takeBannerWarning(), "there_is_no_editable_fleet_C");
  EXPECT_TRUE(rig.takeSent().empty());
}

TEST(SlgPanel, InACampWarTheConfirmedShipsJoinThroughTheCampWarManager) {
  SlgPanelRig rig;
  rig.slg().MaxColonFleet = 2;
  rig.addStation(7, Player::CS_FREE);
  rig.addStation(8, Player::CS_FREE);
  rig.open();
  // The war kind is changed after the panel opened, so the confirmation has to read it when it
  // runs.
  rig.slg().CurSlgType = SlgType::CampBattle;
  Slg_Model& model = rig.model();
  model.ChangeMode(SlgShowMode::slgColon);
  model.ShowPlayerColon();
  rig.takeSent();
  ASSERT_FALSE(model.colonChoice->colonLst.empty());
  // Both ships are ticked, yet the confirmation ends in a single request.
  for (const auto& entry : model.colonChoice->colonLst) entry->ifselect(true);
  model.SetColonFleet();
  EXPECT_TRUE(rig.takeSent().empty()) << "the dialog first";
  Corvane::UI::UITopManager::DialogView()->model->rightButton();
  // The camp war sends 5504/6 where the other confirmation sends 5501/4, and only once the dialog
  // is accepted.
  EXPECT_EQ(rig.takeSent(), std::vector<std::string>{"5504/6"});
}

}  // namespace
