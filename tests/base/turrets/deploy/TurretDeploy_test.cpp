/*
 * Each test puts turrets and station values into the services, opens the deployment screen, then
 * acts by UI drags and taps, by calls on the screen's model, by Messenger events or by reply bytes
 * handed to the registered handler. What comes out is read back as request bytes, recorded
 * warnings and sounds, the cells of the current tab and the markers on the stage. Turrets go in
 * before the screen opens, because the list is filled at the opening and later additions wait for
 * a rebuild. Battle, map, localization and screen size values are static, so the tests that change
 * them set them again before they end.
 */
#include "base/turrets/deploy/TurretDeploy_View.h"

#include <gtest/gtest.h>

#include "base/storage/StorageButton.h"
#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "platform/core/ChildComponent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/map/Slg.h"
#include "tests/base/turrets/deploy/DeployRig.h"
#include "tests/support/AnchorEdges.h"
#include "tests/support/LogCapture.h"
#include "ui/services/widgets/Animations.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using deploy_testing::DeployRig;
using Corvane::UI::UiTag;
using testing_support::Bytes;

// The first id of a request; the second tells the action. In these tests 3012 with 1 installs a
// turret, 3012 with 2 takes one out and 3011 with 2 sells one.
constexpr std::int16_t kColonize = 3012, kTurret = 3011;

// The test framework builds a new fixture for each test, so each starts with a rig of its own, and
// the rig's destructor resets the services before the next one.
class TurretDeployTest : public ::testing::Test {
 protected:
  // Reads the model's cells, not the grid's row objects, so the result is the current tab in list
  // order.
  std::vector<std::int32_t> listed() {
    std::vector<std::int32_t> uids;
    for (const auto& cell : rig.model().turretListButtons.items()) uids.push_back(cell->uid);
    return uids;
  }
  // Opens station 11 with idle turrets 7 (row 3001) and 8 (row 3201, listed first);
  // counts the turret pop-up refreshes, each of kind 2.
  Messenger::Subscription openWithTwoIdleCountingPopupRefreshes(int& count) {
    rig.idle(3001, 7);
    rig.idle(3201, 8);
    // Both turrets must be idle before this call, since the opening fills the list and selects its
    // first cell, here uid 8.
    rig.open({std::int32_t{11}});
    // The caller has to keep the returned subscription in a named variable: listening ends with
    // it. The listener writes to the caller's counter by reference, so the counter has to be
    // declared before the subscription and outlive it.
    return Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW,
        Listener<std::shared_ptr<StorageButton>, std::int32_t>(&count, "set", [&count](const auto&, const auto& kind) {
          EXPECT_EQ(kind, 2);
          ++count;
        })));
  }
  // Tells three cases apart: "no marker" for a slot without one, an empty text for a marker on an
  // empty slot, and "LV-" with the level for an occupied one.
  std::string markerText(std::int8_t slot) {
    plat::GameObject* marker = ColonizeStageBehaviour::marker(slot);
    return marker ? marker->FindChild("uesed/level")->GetComponent<plat::ui::Label>()->text : "no marker";
  }

  DeployRig rig;
};

TEST_F(TurretDeployTest, OpensOnTheHomeStationWithTheIdleTurretsSortedAndMarkersOnUnlockedSlots) {
  rig.idle(3001, 7);
  rig.idle(3201, 8);  // sortId 1 first
  rig.idle(3101, 6);  // sortId 3 like 3001: uid decides
  rig.installed(11, 1, 3002, 9);
  TurretDeploy_View& view = rig.open();
  EXPECT_EQ(view.curStationUid, 11);
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{8, 6, 7}));
  // The idle list itself is sorted in place.
  EXPECT_EQ(rig.turrets().FortList().front()->uid, 8);
  // The rows are named by position; the first is selected with its values filled.
  const auto rows = rig.rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]->name(), "2");
  EXPECT_TRUE(rig.model().lastSelectedTurretStore()->Toggle());
  EXPECT_EQ(rig.model().lastSelectedTurretStore()->uid, 8);
  EXPECT_TRUE(rig.model().IsShowInfoProperty.get());
  // The energy value belongs to the selected cell, uid 8, while the next line shows the station's
  // total: the turret installed in slot 1 uses 2 of the 5.
  EXPECT_EQ(rig.model().EnergyProperty.get(), 1);
  EXPECT_EQ(rig.model().PopInfoProperty.get(), "2/5");
  // A marker per unlocked slot, named by it, a drop target on the UI layer.
  for (std::int8_t slot : {0, 1, 2}) {
    plat::GameObject* marker = ColonizeStageBehaviour::marker(slot);
    ASSERT_NE(marker, nullptr) << int(slot);
    EXPECT_EQ(marker->name(), std::to_string(slot));
    EXPECT_EQ(marker->layer(), 8);
    EXPECT_EQ(marker->FindChild("uesed/level")->layer(), 8);
  }
  EXPECT_EQ(ColonizeStageBehaviour::marker(3), nullptr);
  // Slot 1 holds a turret of row 3002, which shows level 2; slot 0 is unlocked but empty, so its
  // marker exists with no text.
  EXPECT_EQ(markerText(1), "LV-2");
  EXPECT_EQ(markerText(0), "");

  // Entering another screen hides this one. The model has to let go of its listeners and cells and
  // the stage of its markers, or events would still reach a hidden screen; only the last shown
  // station stays remembered. The view is read after the hide, so its panel must still exist.
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  EXPECT_EQ(view.model->listenerCount(), 0u);
  EXPECT_TRUE(view.model->turretListButtons.empty());
  EXPECT_EQ(ColonizeStageBehaviour::marker(0), nullptr);
  EXPECT_EQ(ColonizeStageBehaviour::GetLastColonize(), rig.stationOf(11));
}

TEST_F(TurretDeployTest, OnlyTheUnlockedSlotsThatReadAsSlotIndicesGetAMarker) {
  // Entry by entry: " 2" reads as 2 in spite of the space, "x" is no number, the second 2 repeats
  // a slot, -1 has no mount, 300 is beyond the int8_t that slots use, and the trailing comma
  // leaves an empty entry. One marker remains, on slot 2. Slot 0 is looked up as well because an
  // unreadable entry taken as 0 would show there.
  rig.stationOf(12)->unlockAmm = " 2,x,2,-1,300,";
  rig.open({std::int32_t{12}});
  // Slot -1 reads as an index but the model has no mount for it (its mounts are 0 to 5).
  for (std::int8_t slot : {-1, 0, 2}) EXPECT_EQ(ColonizeStageBehaviour::marker(slot) != nullptr, slot == 2) << int(slot);
  EXPECT_EQ(ColonizeStageBehaviour::marker(2)->name(), "2");
  // The colony ship in view is the stage's model of that station.
  ASSERT_NE(ColonizeShipBehaviour::current.get(), nullptr);
  // The rig's defending station is 11, so finding 12 here shows that the uid argument decides
  // which ship is on the stage.
  EXPECT_EQ(ColonizeShipBehaviour::current->colonizeStation, rig.stationOf(12));
  EXPECT_EQ(ColonizeStageBehaviour::curModel(), ColonizeShipBehaviour::current.get());
}

TEST_F(TurretDeployTest, DroppingOnAnEmptySlotSendsTheInstallAndTheReplyMovesTheTurret) {
  rig.idle(3001, 7);
  rig.idle(3201, 8);
  rig.open({std::int32_t{11}});
  ASSERT_TRUE(rig.dropOnSlot(1, 2));  // row 1 is uid 7
  EXPECT_EQ(rig.count(kColonize, 1), 1u);
  // Little-endian: station uid 11 as four bytes, turret uid 7 as four bytes, then the slot 2 as
  // one byte.
  EXPECT_EQ(rig.lastHex(kColonize, 1), "0B 00 00 00 07 00 00 00 02");
  EXPECT_EQ(rig.sounds.back(), "SE_Switch_Turret");
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{8, 7}));  // nothing moves before the reply

  // The body holds a success flag, the turret uid and the slot. It names no station, yet the
  // turret has to land on station 11, the one the screen is open for.
  DeployRig::reply(TurretManager::TURRET_INSTALL_RSP, Bytes().b(true).i32(7).i8(2));
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{8}));
  // The turret of row 3001 needs 2 energy and the station had none in use, so 0/5 becomes 2/5.
  EXPECT_EQ(rig.model().PopInfoProperty.get(), "2/5");
  EXPECT_EQ(markerText(2), "LV-1");
  EXPECT_EQ(rig.stationOf(11)->forts->find(2)->get()->uid, 7);

  // On the installed tab it is listed and cannot be dragged; a drop sends nothing.
  rig.model().ChooseTurret_Equipped();
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{7}));
  EXPECT_FALSE(rig.rows()[0]->GetComponent<TurretDragItem>()->enabled());
  // Row 0 is uid 8 again. Dragging has to come back with the idle tab, so the component is checked
  // in both directions.
  rig.model().ChooseTurret_Idle();
  EXPECT_TRUE(rig.rows()[0]->GetComponent<TurretDragItem>()->enabled());
}

TEST_F(TurretDeployTest, ACellsUpgradeAnimationFollowsItsJobWhateverTheState) {
  rig.idle(3001, 7);
  rig.open();
  auto cell = rig.model().turretListButtons.at(0);
  plat::GameObject* sprite = rig.rows().at(0)->FindChild("Root/InWorking/Upgrading");
  ASSERT_NE(sprite, nullptr);
  auto* anim = sprite->GetComponent<PLEXOSpriteAnimate>();
  ASSERT_NE(anim, nullptr);
  // The state is 1 before the job and again after it is gone, so the animation cannot be driven by
  // this value alone.
  EXPECT_EQ(cell->TurretState(), 1);
  EXPECT_FALSE(anim->m_isPlay);
  auto job = std::make_shared<TurretUpgradeEvent>();
  job->fortUid = 7;
  // The job goes straight to the cell and the upgrade service knows nothing of it; the sprite has
  // to react to the cell's own job.
  cell->UpEvent(job);
  EXPECT_TRUE(anim->enabled());
  EXPECT_TRUE(anim->m_isPlay);
  EXPECT_TRUE(anim->m_isLoop);
  // A null job means the upgrade is over: the sprite must stop playing and its component must be
  // switched off as well.
  cell->UpEvent(nullptr);
  EXPECT_EQ(cell->TurretState(), 1);
  EXPECT_FALSE(anim->enabled());
  EXPECT_FALSE(anim->m_isPlay);
}

TEST_F(TurretDeployTest, DroppingOnAnOccupiedSlotTakesItsTurretOutAndNeverSwaps) {
  rig.idle(3201, 8);
  rig.installed(11, 0, 3001, 9);
  rig.open({std::int32_t{11}});
  // Row 0 is the idle uid 8 and slot 0 holds uid 9. The request sent is the one for taking out,
  // and it carries uid 9, not the dragged 8.
  ASSERT_TRUE(rig.dropOnSlot(0, 0));
  EXPECT_EQ(rig.count(kColonize, 1), 0u);
  EXPECT_EQ(rig.lastHex(kColonize, 2), "0B 00 00 00 09 00 00 00 00");
  // No reply is fed in here: unlike an install, taking a turret out changes the station, the idle
  // list and the energy as soon as the request is sent.
  EXPECT_FALSE(rig.stationOf(11)->forts->contains(0));
  EXPECT_EQ(rig.turrets().FortList().size(), 2u);  // the dropped turret stays idle, the other joins it
  EXPECT_EQ(rig.model().PopInfoProperty.get(), "0/5");
  EXPECT_EQ(markerText(0), "");
}

TEST_F(TurretDeployTest, ReleasesThatReachNoSlotSendNothing) {
  rig.idle(3201, 8);
  rig.open({std::int32_t{11}});
  plat::GameObject* cell = rig.rows()[0];
  ASSERT_TRUE(rig.ui.drag(DeployRig::pathOf(*cell), {400.0f, -250.0f}));  // empty space
  EXPECT_TRUE(rig.sent.empty());
  // After a release that hits nothing, the row has to be visible in the list again.
  EXPECT_TRUE(cell->FindChild("Root")->activeSelf());
  // A drop report naming no cell of the list, and one during a 3v3 map game.
  Messenger::Broadcast(EGameEvent::E_OnDragAndReleaseTurret, std::int32_t{5}, std::int32_t{1});
  EXPECT_TRUE(rig.sent.empty());
  Slg::instance().CurSlgType = SlgType::Slg3V3War;
  // The two numbers are the list position and the slot. Position 5 above is past the single row;
  // position 0 is a real row on an unlocked empty slot, so here the map type is what stops the
  // request.
  Messenger::Broadcast(EGameEvent::E_OnDragAndReleaseTurret, std::int32_t{0}, std::int32_t{1});
  Slg::ResetForTests();
  EXPECT_EQ(rig.warnings.back(), "can_not_update_colonize_in_melee_slg");
  EXPECT_TRUE(rig.sent.empty());
}

TEST_F(TurretDeployTest, ATurretThatDoesNotFitWarnsByTheColonizeFactorysLevel) {
  // The next level's sid stands for the factory's progress: 9 means there is a level to build, 0
  // means it is at the top, and then the warning changes.
  struct Case {
    const char* name;
    std::int16_t factoryNext;  // -1: no factory
    const char* warning;
  };
  for (const Case& c : {Case{"no factory", -1, "not_enough_energy"}, Case{"factory below top", 9, "not_enough_energy"},
                        Case{"factory at top", 0, "not_enough_energy_2"}}) {
    SCOPED_TRACE(c.name);
    // The three cases share one rig, so the idle list, the recorded warnings and the factory are
    // cleared each time; otherwise the exact comparison of the warnings would also see those of
    // the case before.
    rig.turrets().FortList().clear();
    rig.warnings.clear();
    rig.player().Buildings()->erase(Building::BLD_COLONIZE_FACTORY);
    if (c.factoryNext >= 0) {
      auto factory = std::make_shared<Building>();
      factory->type = Building::BLD_COLONIZE_FACTORY;
      factory->nextLevelSid = c.factoryNext;
      (*rig.player().Buildings())[Building::BLD_COLONIZE_FACTORY] = factory;
    }
    // Of the 5 energy 4 are in use. The turret needs 2, and 4 + 2 = 6 is over the limit, so the
    // drop ends in a warning and no install request.
    rig.stationOf(11)->m_currentPopNum = 4;
    rig.idle(3001, 7);  // needs 2 of the 1 left
    rig.open({std::int32_t{11}});
    rig.model().OnDrop(0, 1);
    EXPECT_EQ(rig.warnings, (std::vector<std::string>{c.warning}));
    EXPECT_EQ(rig.count(kColonize, 1), 0u);
    // Leaving closes the screen so that the next case opens it anew and builds its list from the
    // changed services.
    rig.manager->Enter(UiTag::MainScreen);
  }
}

TEST_F(TurretDeployTest, TheStateButtonSellsAnIdleTurretAfterAskingTakesAnInstalledOneOutAndWaitsOnUpgrades) {
  rig.idle(3201, 8);
  rig.installed(11, 1, 3001, 9);
  rig.open({std::int32_t{11}});
  auto cell = rig.model().turretListButtons.at(0);
  EXPECT_EQ(cell->CanDestroyProperty.get(), "Destroy");
  // Selling cannot be undone by the player, so the click on an idle turret only opens the dialog;
  // the request with uid 8 goes out when the right button confirms.
  cell->StateClick();
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->model);
  EXPECT_EQ(dialog->model->Msg(), "remove_turret");
  dialog->model->rightButton();  // confirm
  EXPECT_EQ(rig.lastHex(kTurret, 2), "08 00 00 00");
  DeployRig::reply(TurretManager::TURRET_SELL_RSP, Bytes().b(true).i32(0).i32(8).i32(100));
  // The cell goes with the reply that names uid 8. It was the only one, so the selection must
  // become null and not keep pointing at the sold turret.
  EXPECT_TRUE(rig.model().turretListButtons.empty());
  EXPECT_EQ(rig.model().lastSelectedTurretStore(), nullptr);

  rig.model().ChooseTurret_Equipped();
  auto mounted = rig.model().turretListButtons.at(0);
  EXPECT_EQ(mounted->CanDestroyProperty.get(), "TurretFactory_uninstall");
  auto job = std::make_shared<TurretUpgradeEvent>();
  job->fortUid = 9;
  // While the cell has a job the click sends nothing, which the zero count shows. Once the job is
  // set to null, the same click sends the request to take the turret out.
  mounted->UpEvent(job);
  mounted->StateClick();
  EXPECT_EQ(rig.count(kColonize, 2), 0u);
  mounted->UpEvent(nullptr);
  mounted->StateClick();
  EXPECT_EQ(rig.lastHex(kColonize, 2), "0B 00 00 00 09 00 00 00 01");
  EXPECT_TRUE(rig.model().turretListButtons.empty());  // gone from the installed tab at once
  rig.model().ChooseTurret_Idle();
  // Uid 8 was sold and uid 9 came down from slot 1, so the idle tab now holds uid 9 alone.
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{9}));
}

TEST_F(TurretDeployTest, UninstallingWithAFullIdleListKeepsTheTurret) {
  rig.idle(3201, 7);
  rig.idle(3201, 8);  // the factory's turretMaxCount is 2
  rig.installed(11, 1, 3001, 9);
  rig.open({std::int32_t{11}});
  // The drop hits the occupied slot 1, which would bring uid 9 down as a third idle turret. The
  // limit of 2 is checked before anything changes: the turret stays in its slot and no request is
  // sent.
  rig.model().OnDrop(0, 1);
  EXPECT_EQ(rig.warnings.back(), "turretMaxCountLimit2");
  EXPECT_TRUE(rig.stationOf(11)->forts->contains(1));
  EXPECT_EQ(rig.count(kColonize, 2), 0u);
}

TEST_F(TurretDeployTest, TheTapWatchPlacesTheSelectedTurretOnTheIdleTabOnly) {
  rig.idle(3201, 8);
  rig.open({std::int32_t{11}});
  // No cell was touched: the tap places uid 8 because the opening selected the first row.
  rig.ui.tap(rig.ui.screenPointOf(*ColonizeStageBehaviour::marker(2)));
  EXPECT_EQ(rig.lastHex(kColonize, 1), "0B 00 00 00 08 00 00 00 02");
  DeployRig::reply(TurretManager::TURRET_INSTALL_RSP, Bytes().b(true).i32(8).i8(2));
  rig.model().ChooseTurret_Equipped();
  // Forgets the install request of the first tap, so the counts below belong to the second tap
  // alone.
  rig.sent.clear();
  rig.advance(1.5f);
  // The watch is off here; the stage's own tap (placed over 1 s ago) takes the turret out.
  rig.ui.tap(rig.ui.screenPointOf(*ColonizeStageBehaviour::marker(2)));
  EXPECT_EQ(rig.count(kColonize, 1), 0u);
  EXPECT_EQ(rig.count(kColonize, 2), 1u);
}

// The turret was in its slot before the opening, yet a tap right after opening is refused. After
// another 1.2 s the limit of one second is passed: the empty slot 1 still gives nothing, and slot
// 0 sends the request.
TEST_F(TurretDeployTest, TheStageTapTakesATurretOutOnlyMoreThanASecondAfterItWasPlaced) {
  rig.installed(11, 0, 3001, 9);
  rig.open({std::int32_t{11}});
  rig.model().ChooseTurret_Equipped();
  ColonizeStageBehaviour::TapMarker(0);
  EXPECT_EQ(rig.count(kColonize, 2), 0u);
  rig.advance(1.2f);
  ColonizeStageBehaviour::TapMarker(1);  // empty slot
  EXPECT_EQ(rig.count(kColonize, 2), 0u);
  ColonizeStageBehaviour::TapMarker(0);
  EXPECT_EQ(rig.count(kColonize, 2), 1u);
}

TEST_F(TurretDeployTest, TheViewportLeavesRoomForTheListOnWideScreens) {
  struct Case {
    int width, height;
    float x;
  };
  // At 1280x640, twice as wide as high, the left edge is 0.2311; the narrower 16:9 and 4:3 sizes
  // give 0.26. A size of 0x0 must give 0.26 too and not divide by zero.
  for (const Case& c : {Case{1280, 640, 0.2311f}, Case{1920, 1080, 0.26f}, Case{1024, 768, 0.26f}, Case{0, 0, 0.26f}}) {
    EXPECT_NEAR(TurretDeploy_View::ViewportX(c.width, c.height), c.x, 1e-4f) << c.width << "x" << c.height;
  }
  plat::ui::Screen::setSize(1280, 640);
  rig.open({std::int32_t{11}});
  // A copy, taken while the screen is 1280 wide, so setting another size on the next line does not
  // change the values checked below.
  const plat::Rect rect = plat::Camera::main()->rect();
  plat::ui::Screen::setSize(960, 640);
  EXPECT_NEAR(rect.x, 0.2311f, 1e-4f);
  // With the left edge at 0.2311 the width has to shrink to 0.7689, so that the view ends at the
  // right border.
  EXPECT_NEAR(rect.x + rect.width, 1.0f, 1e-4f);  // clamped to the screen
  rig.manager->Enter(UiTag::MainScreen);
  // The main camera is shared with the other screens, so leaving has to give the left part of the
  // view back.
  EXPECT_NEAR(plat::Camera::main()->rect().x, 0.0f, 1e-6f);
}

TEST_F(TurretDeployTest, BackFollowsWhereTheScreenWasOpenedFrom) {
  using testing_support::Probe_View;
  // From the warehouse: its turret tab.
  rig.manager->Enter(UiTag::EquipStorage);
  // Where back leads depends on the screen entered just before this opening, so each part of the
  // test enters its starting screen first.
  rig.open({std::int32_t{11}}).back();
  auto* storage = rig.panelComponent<Probe_View>(UiTag::EquipStorage);
  ASSERT_EQ(storage->lastArgs.size(), 1u);
  EXPECT_EQ(std::any_cast<std::int32_t>(storage->lastArgs[0]), 2);
  // From the colonize ship screen: back without arguments.
  rig.manager->Enter(UiTag::ColonizeShip);
  rig.open({std::int32_t{12}, std::int32_t{1}}).back();
  EXPECT_EQ(rig.stationOf(12)->colonizeState, 1);  // the two-argument form set the mode
  EXPECT_TRUE(rig.panelComponent<Probe_View>(UiTag::ColonizeShip)->lastArgs.empty());
  EXPECT_EQ(rig.manager->currentTag, UiTag::ColonizeShip);
  // From the main screen: home.
  rig.manager->Enter(UiTag::MainScreen);
  rig.open({std::int32_t{11}}).back();
  // The rig's hook only counts the return to the planet. A total of 1 also shows that the two
  // earlier backs did not use it.
  EXPECT_EQ(rig.planetReturns, 1);
}

TEST_F(TurretDeployTest, ArgumentsNamingNoStationOfThePlayerWarnAndGoBack) {
  rig.manager->Enter(UiTag::ColonizeShip);
  // Uid 99 is an integer that matches neither station 11 nor 12; the string is not an integer at
  // all. Both must end the same way, with one warning each and no request.
  for (const Corvane::UI::UIArgs& args : {Corvane::UI::UIArgs{std::int32_t{99}}, Corvane::UI::UIArgs{std::string("junk")}}) {
    rig.open(args);
    rig.frame();
    EXPECT_EQ(rig.manager->currentTag, UiTag::ColonizeShip);
  }
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "no station of the player"), 2);
  EXPECT_TRUE(rig.sent.empty());
}

TEST_F(TurretDeployTest, TheBattleStartGoesBackAndReachesEveryListenerOnce) {
  using deploy_testing::BattleProbe_View;
  int early = 0;
  Messenger::Subscription battle(Messenger::AddListener(EGameEvent::E_STARTBATTLE_COUNTDOWN,
                                                        Listener<>(&early, "early", [&early] { ++early; })));
  // Outside a battle scene the event is ignored.
  rig.manager->Enter(UiTag::DefendEdit);
  // Opening hides the editor's probe, which drops its subscription, so the first broadcast does
  // not reach it.
  rig.open({std::int32_t{11}});
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
  EXPECT_EQ(rig.manager->currentTag, UiTag::TurretDeploy);
  EXPECT_EQ(early, 1);

  BattleManager::sceneState = BattleState::BATTLE_READY;
  // The screen goes back inside its own listener. That shows the editor again, which subscribes
  // while the broadcast is still running. The editor must hear this same event once, and the early
  // listener must not be called twice although the listener list changed midway.
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
  BattleManager::sceneState = BattleState::BATTLE_END;
  EXPECT_EQ(rig.manager->currentTag, UiTag::DefendEdit);
  EXPECT_EQ(early, 2);
  EXPECT_EQ(rig.panelComponent<BattleProbe_View>(UiTag::DefendEdit)->starts, 1);
  EXPECT_TRUE(rig.panelComponent<BattleProbe_View>(UiTag::DefendEdit)->lastArgs.empty());  // a plain back
}

TEST_F(TurretDeployTest, BackToTheDefenceEditorCarriesTheStationAndItsMode) {
  rig.manager->Enter(UiTag::DefendEdit);
  // The opening with a single argument leaves the station's mode alone, so back hands on the 1 set
  // here together with uid 12.
  rig.stationOf(12)->colonizeState = 1;
  rig.open({std::int32_t{12}}).back();
  auto* editor = rig.panelComponent<testing_support::Probe_View>(UiTag::DefendEdit);
  ASSERT_EQ(editor->lastArgs.size(), 2u);
  EXPECT_EQ(std::any_cast<std::int32_t>(editor->lastArgs[0]), 12);
  EXPECT_EQ(std::any_cast<std::int32_t>(editor->lastArgs[1]), 1);
}

TEST_F(TurretDeployTest, TheJumpFormOpensTheTabSelectsTheTurretAndOpensItsPopupLater) {
  rig.idle(3201, 8);
  rig.installed(11, 1, 3002, 9);
  std::vector<std::pair<std::int32_t, std::int32_t>> opened;
  // Replaces the opening of the pop-up: it only records the cell's uid and the kind it was asked
  // for.
  TurretDragButton::openUpgrade = [&](const std::shared_ptr<TurretDragButton>& cell, std::int32_t kind) {
    opened.emplace_back(cell->uid, kind);
  };
  // The arguments are the station uid, the tab and the turret uid as texts, and the word that asks
  // for the jump. Tab "1" is the installed one, where uid 9 hangs.
  rig.open({std::int32_t{11}, std::string("1"), std::string("9"), std::string("jump")});
  EXPECT_EQ(rig.model().TabIndex(), TurretDeploy_Model::TAB_EQUIPPED);
  EXPECT_EQ(rig.model().lastSelectedTurretStore()->uid, 9);
  EXPECT_TRUE(opened.empty());
  // The pop-up is not opened during the opening itself; it has to follow within these 0.2 s, once
  // and for uid 9.
  rig.advance(0.2f);
  EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{9, 2}}));
  // A junk uid selects nothing and opens nothing.
  rig.manager->Enter(UiTag::MainScreen);
  // "9x" must not be read as 9: the text has to be a number as a whole, or the pop-up would open a
  // second time.
  rig.open({std::int32_t{11}, std::string("1"), std::string("9x"), std::string("jump")});
  rig.advance(0.2f);
  EXPECT_EQ(opened.size(), 1u);
  // On the strategic map the pop-up is refused.
  Slg::instance().CurSlgType = SlgType::CorpsWar;
  rig.model().turretListButtons.at(0)->EnterDetail();
  Slg::ResetForTests();
  EXPECT_EQ(rig.warnings.back(), "Jump_tips");
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(TurretDeployTest, UpgradeEventsFollowTheCellsAndCountDown) {
  int setViews = 0;
  // The subscription is not used again but has to stay alive, or the refreshes would no longer be
  // counted.
  Messenger::Subscription view = openWithTwoIdleCountingPopupRefreshes(setViews);
  // 1035 for the selected turret (uid 8): the cell takes the job.
  DeployRig::reply(TurretManager::TURRET_UPGRADE_RSP, Bytes().b(true).i32(11).i32(60).i32(8).timer(30, 40));
  auto cell = rig.model().turretListButtons.at(0);
  ASSERT_EQ(cell->uid, 8);
  EXPECT_TRUE(cell->InUpdate());
  EXPECT_EQ(setViews, 1);
  EXPECT_EQ(rig.sounds.back(), "SE_Upgrade");
  EXPECT_EQ(cell->RemainTime_TurretProperty.get(), Player::getRemainTime(30));
  rig.advance(3.0f);
  const std::string shown = cell->RemainTime_TurretProperty.get();
  // The text is renewed about once a second, so after 3 s it may be one step behind: 30 - 3 = 27,
  // or still 28.
  EXPECT_TRUE(shown == Player::getRemainTime(27) || shown == Player::getRemainTime(28)) << shown;
  ASSERT_EQ(rig.model().ProccessButtons.size(), 1u);
  // The job goes: the refresh drops the cell.
  cell->UpgradeCancel();
  EXPECT_FALSE(rig.turrets().GetTurretUpgradeEvent(8));
  // The service loses the job at once, but the cell leaves the running list only at the next
  // refresh; 1.1 s is long enough for one.
  rig.advance(1.1f);
  EXPECT_TRUE(rig.model().ProccessButtons.empty());
  // An upgraded turret that has no cell here clears the selection.
  auto other = MakeOwnedFort(3002);
  other->uid = 77;
  Messenger::Broadcast(EGameEvent::E_TURRET_UPG, std::shared_ptr<Fort>(other));
  // Uid 77 is in neither tab of this screen. Keeping uid 8 selected would show values that do not
  // belong to the upgraded turret, so the selection and the info panel both go.
  EXPECT_EQ(rig.model().turretListButtons.selectedItem(), nullptr);
  EXPECT_FALSE(rig.model().IsShowInfoProperty.get());
}

TEST_F(TurretDeployTest, UpgradeRepliesKeepTheSelectedCellInStepAndRebuildAfterAFailure) {
  int setViews = 0;
  Messenger::Subscription view = openWithTwoIdleCountingPopupRefreshes(setViews);
  // Holds the cell itself, so the checks below still look at the same object after the events.
  auto selected = rig.model().lastSelectedTurretStore();
  ASSERT_EQ(selected->uid, 8);
  // The hourglass refresh takes the service's job; a cancel drops it here and there.
  auto job = std::make_shared<TurretUpgradeEvent>();
  job->fortUid = 8;
  rig.turrets().AddTurretUpgradeEvent(job);
  Messenger::Broadcast(EGameEvent::E_Refresh_TimeHourglass);
  EXPECT_TRUE(selected->InUpdate());
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_CANCEL_RSP, true, std::int32_t{11});
  EXPECT_FALSE(selected->InUpdate());
  EXPECT_FALSE(rig.turrets().GetTurretUpgradeEvent(8));
  EXPECT_EQ(setViews, 1);
  // Failures rebuild from the service.
  rig.idle(3101, 6);
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_CANCEL_RSP, false, std::int32_t{0});
  // Uid 6 was added after the opening and no event announced it. That it is listed, in sorted
  // order, shows that the list was read from the service again.
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{8, 6, 7}));
  rig.idle(3101, 5);
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, false, std::int32_t{0});
  EXPECT_EQ(listed().size(), 4u);
  // A finish with nothing selected selects the first.
  rig.model().turretListButtons.SelectItem(-1);
  // The index -1 above means no selection. A successful finish must not leave it so, and falls
  // back to the first row.
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, true, std::int32_t{11});
  EXPECT_EQ(rig.model().turretListButtons.selectedIndex(), 0);
}

TEST_F(TurretDeployTest, TheModeSwitchTurnsTheStationMasksUntilTheMoveEndsAndIsRefusedDuringTheRankChallenge) {
  rig.open({std::int32_t{11}});
  ASSERT_NE(ColonizeShipBehaviour::current.get(), nullptr);
  ASSERT_EQ(ColonizeShipBehaviour::current->colonizeStation, rig.stationOf(11));
  EXPECT_TRUE(rig.model().ShipStateBtnProperty.get());  // defend mode
  EXPECT_FALSE(rig.model().IsShowStateProperty.get());
  // The station's mode changes at once, but the mask stays up until the event that reports the end
  // of the move.
  rig.model().ChangeCShipState();
  EXPECT_EQ(rig.stationOf(11)->colonizeState, 1) << "the stage's station model turns to attack";
  EXPECT_TRUE(rig.model().ShowMaskProperty.get());
  EXPECT_FALSE(rig.model().ShipStateBtnProperty.get());
  Messenger::Broadcast(EGameEvent::E_Translating_Over);
  EXPECT_FALSE(rig.model().ShowMaskProperty.get());
  // Having the rank challenge in the history is enough for the refusal. Neither the station's mode
  // nor the mask may change then, since no move would follow to clear the mask.
  rig.manager->UIHistory.push_back(UiTag::RankChallenge);
  rig.model().ChangeCShipState();
  EXPECT_EQ(rig.warnings.back(), "Rank_ColonizeShip_Factory_Tips");
  EXPECT_EQ(rig.stationOf(11)->colonizeState, 1);
  EXPECT_FALSE(rig.model().ShowMaskProperty.get());
}

// The stage shows the station's own model, so the shape button's switch reaches the
// model's keyframe: the mask clears there, long before the switch would time out, with
// the mounts hung on the attack battery.
TEST_F(TurretDeployTest, TheDeployShapeSwitchEndsAtTheKeyframe) {
  rig.open({std::int32_t{11}});
  rig.model().IsShowStateProperty.set(true);  // the shape button shows (the colony attack is open)
  // The property reaches the button through its binding, so a frame has to run before the button
  // can be clicked.
  rig.frame();
  ColonizeShipBehaviour* shown = ColonizeStageBehaviour::curModel();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->m_Animator);
  EXPECT_EQ(shown->colonizeStation, rig.stationOf(11));
  // Must exist before the click, or a timeout logged during the switch would go unseen.
  testing_support::LogCapture log;
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/TurretDeploy/Info/StateBtn"));
  EXPECT_TRUE(rig.model().ShowMaskProperty.get());
  int frames = 0;
  // The limit of 150 frames ends the loop when the mask never clears, so the test fails with a
  // count and does not hang.
  while (rig.model().ShowMaskProperty.get() && frames < 150) {
    rig.frame();
    ++frames;
  }
  EXPECT_FALSE(rig.model().ShowMaskProperty.get()) << "still masked after " << frames << " frames";
  EXPECT_FALSE(log.contains("timed out"));
  EXPECT_EQ(rig.stationOf(11)->colonizeState, 1);
  for (const auto& mount : shown->bases) {
    const plat::Transform* anchor = mount->transform().parent();
    ASSERT_NE(anchor, nullptr);
    // Each mount hangs on an anchor, and the anchor's own parent names the battery; all mounts
    // have to have moved, not just the first.
    EXPECT_EQ(anchor->parent()->gameObject().name(), "BatteryNew") << mount->index;
  }
}

TEST_F(TurretDeployTest, OpenedDuringABattleCountdownItShowsTheTimeLeftOncePerSecond) {
  plat::ui::Localization::SetTable("en", {{"Automatically_Start_Fighting", "Fight in {0}"}});
  auto countdown = std::make_shared<TimeEvent>();
  countdown->InitEvent(65, 100);
  BattleManager::_battleCountdown = countdown;
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::sceneState = BattleState::BATTLE_READY;
  rig.open({std::int32_t{11}});
  EXPECT_TRUE(rig.model().ShowBattleTimerProperty.get());
  // The 65 given to the countdown is the time left; its formatted text takes the place of {0} in
  // the localized line.
  EXPECT_EQ(rig.model().LastedTimeProperty.get(), "Fight in " + Player::getRemainTime(65));
  // In a campaign battle the line stays hidden.
  rig.manager->Enter(UiTag::MainScreen);
  // The countdown and the ready state are the same as before, so the battle mode alone hides the
  // line.
  BattleManager::battleMode = BattleType::PVE;
  rig.open({std::int32_t{11}});
  EXPECT_FALSE(rig.model().ShowBattleTimerProperty.get());
  // These values are static and outlive the rig; left as they are, later tests would open the
  // screen in the middle of a battle.
  BattleManager::sceneState = BattleState::BATTLE_END;
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::_battleCountdown.reset();
}

TEST(ColonizeStationName, IsTheCustomNameVerbatimOrTheTypeNameWithTheUid) {
  plat::ui::Localization::SetTable("en", {{"colonize_type1_name", "Home"}, {"ship_name_key", "looked up"}});
  struct Case {
    std::int8_t type;
    std::string custom;
    std::string shown;
  };
  // Types 1, 2 and 3 add -H, -R and -K with the uid. Types 2 and 3 have no entry in the table, so
  // their key itself is shown, and type 4 gives an empty name. A custom name is neither looked up,
  // even when it equals a key, nor changed when it holds colour codes or {0}.
  for (const Case& c : {Case{1, "", "Home-H42"}, Case{2, "", "colonize_type2_name-R42"},
                        Case{3, "", "colonize_type3_name-K42"}, Case{4, "", ""},
                        Case{2, "ship_name_key", "ship_name_key"}, Case{1, "[ff0000]{0}", "[ff0000]{0}"}}) {
    ColonizeStation s;
    s.uid = 42;
    s.type = c.type;
    s.m_customName = c.custom;
    EXPECT_EQ(s.GetName(), c.shown) << int(c.type) << " " << c.custom;
  }
  plat::ui::Localization::Reset();
}

TEST(TurretDeployAnchors, TheListKeepsItsColumnOnlyWhereTheDeviceAsks) {
  for (const bool asks : {true, false}) {
    SCOPED_TRACE(asks ? "asked" : "not asked");
    // Built inside the loop because the device's answer has to be set before the screen opens; its
    // destructor clears the answer before the next round.
    DeployRig rig(asks);
    const TurretDeploy_View& view = rig.open({std::int32_t{11}});
    const auto* list = plat::FindChildComponent<plat::ui::Widget>(view.gameObject(), "Layout");
    ASSERT_NE(list, nullptr);
    if (asks) {
      // When asked, all four edges are tied to the screen's own object; otherwise the left anchor
      // keeps no target.
      testing_support::ExpectAnchoredTo(*list, &view.gameObject(), {{0.0f, 667}, {0.0f, 767}, {0.0f, 0}, {1.0f, 0}});
    } else {
      EXPECT_EQ(list->leftAnchor.target.get(), nullptr);
    }
  }
}

}  // namespace
