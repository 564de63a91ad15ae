/*
 * Drives the defend editor panel through a rig that owns the station, the tables, the recorded
 * requests and the list of shown messages. A test sets its preconditions first, since opening
 * reads them: owned units, the station's state, battle flags and service callbacks. It then opens
 * the panel, taps or calls the model, and lets a frame pass before it looks at the result. Placing
 * units changes the scene, and leaving the panel is what normally sends the layout, so many tests
 * enter the main screen to provoke the save.
 */
#include "fleet/defend/DefendEdit_View.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEvent.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/DefendParts.h"
#include "core/scene/SceneReference.h"
#include "fleet/screen/Formation_View.h"
#include "platform/render/Camera.h"
#include "platform/ui/TextInput.h"
#include "player/Player.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/support/DefendScreenRig.h"
#include "tests/support/HexBytes.h"
#include "platform/ui/tween/PlayTween.h"
#include "tests/support/TweenPlayed.h"

namespace {

using Corvane::UI::UiTag;
using fleet_testing::DefendScreenRig;

class DefendEditViewTest : public ::testing::Test {
 protected:
  // Dereferences the view and its model unchecked, so it may be called only after rig.open().
  DefendEdit_Model& model() { return *rig.view()->model; }
  // Turns the unit list into labels that a test can compare in one go. An entry with m_refine set
  // gives "refine31"; otherwise m_ship is read and the owned count added, as in "ship1x4". Order
  // is kept, so the sorting of the list is tested too.
  std::vector<std::string> shipButtons() {
    std::vector<std::string> out;
    for (const auto& b : model().shipButtons.items()) {
      out.push_back(b->m_refine ? "refine" + std::to_string(b->m_refine->type)
                                : "ship" + std::to_string(b->m_ship->type) + "x" + std::to_string(b->Count()));
    }
    return out;
  }
  std::string hex(std::int16_t mainId, std::uint8_t subId) const {
    const auto* r = rig.requests.last(mainId, subId);
    return r ? testing_support::hexOf(std::string(r->body.begin(), r->body.end())) : "<none>";
  }
  // Needs an open editor and four owned ships of kShip1. The ships stand 4 apart along x and the
  // refinery on the far side of the origin, so no tap lands on an earlier unit. A failed ASSERT
  // leaves only this helper, and the calling test runs on.
  void placeFourShipsAndARefinery() {
    ASSERT_TRUE(rig.selectShipButton(DefendScreenRig::kShip1));
    for (float x : {10.0f, 14.0f, 18.0f, 22.0f}) rig.tap({x, 0, 10});
    ASSERT_TRUE(rig.selectRefineButton(DefendScreenRig::kCrystalRefinery));
    rig.tap({-12, 0, -12});
  }

  // GoogleTest builds a new fixture for each test, so the rig starts fresh. The static members
  // that tests write, such as the BattleManager flags, are not part of this object.
  DefendScreenRig rig;
};

TEST_F(DefendEditViewTest, OpensOnTheStationDefendingHomeFromTheStageTemplate) {
  rig.own(DefendScreenRig::kShip1, 4);
  rig.own(DefendScreenRig::kCorpsShip, 2);
  std::vector<bool> resets;
  // Installed before the panel opens, because the call under test happens during opening.
  // Recording each argument shows the number of calls as well as the value passed.
  DefendEdit_Model::services.ResetShipPos = [&resets](bool isBroad) { resets.push_back(isBroad); };
  DefendEdit_View& view = rig.open();
  EXPECT_EQ(view.station, rig.station);
  // The station model settles its units once, without announcing it.
  EXPECT_EQ(resets, std::vector<bool>{true});
  EXPECT_TRUE(DefendEdit_View::inDefendEditMode);
  ColonizeShipBehaviour* stationModel = ColonizeShipBehaviour::current.get();
  ASSERT_NE(stationModel, nullptr);
  EXPECT_EQ(stationModel->colonizeStation, rig.station);
  EXPECT_EQ(stationModel->rangeSteps, (std::vector<float>{4, 6, 8, 10, 12}));
  ASSERT_NE(rig.editor(), nullptr);
  // Unplaced refineries first, then owned ship types; no corps ships.
  EXPECT_EQ(shipButtons(), (std::vector<std::string>{"refine31", "refine32", "ship1x4"}));
  // Owned ships do not count until they are placed, so four ships in stock still give 0 of 20.
  EXPECT_EQ(model().PopNumInfoProperty.get(), "0/20");
  EXPECT_EQ(model().TeamNameProperty.get(), "SelectSquad");
  EXPECT_TRUE(model().ShipStateBtnProperty.get());
  // The first refinery is ready to place.
  EXPECT_EQ(DefendEdit_Model::lastSelected(), model().shipButtons.at(0));
  EXPECT_EQ(DefendEdit_Model::EditModeIndex(), DefendEdit_Model::ADD_MODE);
}

TEST_F(DefendEditViewTest, TheTopAndBottomBarsTweenInWhenThePanelShows) {
  rig.own(DefendScreenRig::kShip1, 1);
  DefendEdit_View& view = rig.open();
  for (const plat::ui::PlayTween* tween : {view.topTween.get(), view.bottomeTween.get()}) {
    ASSERT_NE(tween, nullptr);
    // The object's name is added to the message because both bars share this one check.
    EXPECT_TRUE(testing_support::tweenPlayedForward(tween->gameObject())) << tween->gameObject().name();
  }
}

TEST_F(DefendEditViewTest, WithoutAStationDefendingHomeItDoesNotOpen) {
  // Changed before opening, as that is when the defending station is looked up. The panel then has
  // no station, builds no station model and does not enter the edit mode.
  rig.station->state = Player::CS_FREE;
  DefendEdit_View& view = rig.open();
  EXPECT_EQ(view.station, nullptr);
  EXPECT_EQ(ColonizeShipBehaviour::current.get(), nullptr);
  EXPECT_FALSE(DefendEdit_View::inDefendEditMode);
  EXPECT_TRUE(rig.log.contains("no station defends home"));
}

TEST_F(DefendEditViewTest, TapsPlaceUnitsAndHidingThePanelSavesTheLayout) {
  rig.own(DefendScreenRig::kShip1, 4);
  rig.open();
  placeFourShipsAndARefinery();
  EXPECT_EQ(rig.editor()->ShipUnits.size(), 4u);
  EXPECT_EQ(rig.editor()->BuildUnits.size(), 1u);
  EXPECT_EQ(model().PopNumInfoProperty.get(), "4/20");
  EXPECT_EQ(rig.requests.count(3012, 3), 0u);  // placing changes only the scene
  // Takes back the latest placement, which was the refinery. The four ships stay, which is why the
  // saved layout below lists no refinery.
  rig.editor()->Revocation();
  EXPECT_EQ(rig.editor()->BuildUnits.size(), 0u);
  // Entering another panel hides the editor, and hiding is what sends the layout. The frame is run
  // before the request is counted.
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  ASSERT_EQ(rig.requests.count(3012, 3), 1u);
  // Compares just the head of the message: two little-endian int32, one byte and one int16 make 4
  // + 4 + 1 + 2 = 11 bytes. 2A is 42, and 04 00 is the ship count. The ship records behind it are
  // left out of the comparison.
  const auto& body = rig.requests.last(3012, 3)->body;
  // shipState 0, station 42, no refinery, 4 ships.
  EXPECT_EQ(testing_support::hexOf(std::string(body.begin(), body.begin() + 11)), "00 00 00 00 2A 00 00 00 00 04 00");
  // Saving also updates the station held by the client, without waiting for a reply.
  EXPECT_EQ(rig.station->fleets.size(), 4u);
}

TEST_F(DefendEditViewTest, DrillArgumentsPickTheSideAndOpenTheGuardTabAndHidingDoesNotSave) {
  // Set ahead of opening, so that the panel comes up as a drill editor. It is also what keeps the
  // hide below from sending a layout.
  BattleManager::isDrill = true;
  rig.own(DefendScreenRig::kShip1, 1);
  // The first argument is the station's uid, the second the side. Side 1 makes the station the
  // attacking one and opens the guard tab; side 2, further down, makes it the defending one and
  // opens the ship tab.
  rig.open({std::int32_t{DefendScreenRig::kStation}, std::int32_t{1}});
  EXPECT_EQ(DefendManager::attackStation, rig.station);
  EXPECT_EQ(model().States(), DefendEdit_Model::Tab_Guard);
  EXPECT_TRUE(model().IsDrillProperty.get());
  EXPECT_TRUE(model().ColBattleShowProperty.get());
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  EXPECT_EQ(rig.requests.count(3012, 3), 0u);
  // Another side: the defending station.
  rig.open({std::int32_t{DefendScreenRig::kStation}, std::int32_t{2}});
  EXPECT_EQ(DefendManager::defendStation, rig.station);
  EXPECT_EQ(model().States(), DefendEdit_Model::Tab_Ship);
}

TEST_F(DefendEditViewTest, MapFlagsSteerShowHideAndBack) {
  // One row holds the three map flags and what they must lead to. As the rows show, isSlg alone
  // changes nothing, isSlginBattle drops the save and sends back to the battle panel, and
  // isShowColoEditor hides the bottom bar but keeps the save.
  struct Case {
    const char* flags;
    bool isSlg, isSlginBattle, isShowColoEditor;
    bool bottomBar;  // the bottom bar's colonize part and the ship list are shown
    bool saves;      // leaving sends the layout
    bool toBattle;   // back opens the battle panel
  };
  const Case cases[] = {
      {"none", false, false, false, true, true, false},
      {"after a visit to the map", true, false, false, true, true, false},
      {"the map battle screen is up", true, true, false, false, false, true},
      {"opened from the map", true, false, true, false, true, false},
  };
  int home = 0;
  DefendEdit_Model::services.goToPlanet = [&home] { ++home; };
  // A first visit creates the view, because each case below touches its objects before it opens
  // the panel again.
  rig.open();
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    DefendEdit_View* view = rig.view();
    ASSERT_TRUE(view && view->AllColonize);
    // Switched off by hand, so that finding it active after opening proves that opening turned it
    // on.
    view->AllColonize->SetActive(false);
    BattleManager::isSlg = c.isSlg;
    BattleManager::isSlginBattle = c.isSlginBattle;
    BattleManager::isShowColoEditor = c.isShowColoEditor;
    rig.open();
    EXPECT_EQ(view->AllColonize->activeSelf(), c.bottomBar);
    EXPECT_EQ(model().ShowShipListProperty.get(), c.bottomBar);
    // Requests and trips home add up over the cases, so each case compares against the counts
    // taken here.
    const std::size_t saved = rig.requests.count(3012, 3);
    const int wentHome = home;
    view->back();
    rig.frame();
    EXPECT_EQ(rig.manager->currentTag == UiTag::Battle, c.toBattle);
    EXPECT_EQ(home - wentHome, c.toBattle ? 0 : 1);
    // The goToPlanet callback only counts here, so the editor is hidden by entering the main
    // screen. The difference below spans back() and the hide together: a visit may send one layout
    // at most.
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
    EXPECT_EQ(rig.requests.count(3012, 3) - saved, c.saves ? 1u : 0u);
  }
}

// The third argument names the guard by its uid written as text, "78", which has to match the
// integer 78. Two guards are owned, so simply picking the first one would fail.
TEST_F(DefendEditViewTest, FourArgumentsSelectTheNamedGuardALittleLater) {
  rig.ownGuard(77);
  rig.ownGuard(78);
  std::vector<std::int32_t> opened;
  DefendEdit_Model::services.openGuardUpgrade = [&](const TurretOrGuardCell& cell, std::int32_t) {
    opened.push_back(cell.guard->uid);
  };
  rig.open({std::int32_t{DefendScreenRig::kStation}, std::int32_t{0}, std::string("78"), std::int32_t{0}});
  EXPECT_EQ(model().States(), DefendEdit_Model::Tab_Guard);
  // Nothing may be opened yet at this point. The selection comes with a delay, and 0.2 seconds are
  // enough for it.
  EXPECT_TRUE(opened.empty());
  rig.advance(0.2f);
  EXPECT_EQ(opened, (std::vector<std::int32_t>{78}));
  ASSERT_NE(model().GuardButtons.selectedItem(), nullptr);
  EXPECT_EQ(model().GuardButtons.selectedItem()->m_guard->uid, 78);
}

// The limit is 16 in display length, where an ideograph counts 2, and not in bytes. Nine
// ideographs measure 18, so eight remain, which is 8 x 3 = 24 bytes of UTF-8. Cutting by bytes
// could leave half a character at the end.
TEST_F(DefendEditViewTest, SquadNameIsCutToSixteenByWholeCodePoints) {
  DefendEdit_View& view = rig.open();
  plat::ui::TextInput* input = view.squardName.get();
  ASSERT_NE(input, nullptr);
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "\xE9\x98\xB5";  // nine CJK ideographs, display length 18
  struct Case {
    std::string typed, kept;
  };
  const Case cases[] = {
      {nine, nine.substr(0, 24)},
      {"abcdefghijklmnop", "abcdefghijklmnop"},
      {"abcdefghijklmno\xE9\x98\xB5", "abcdefghijklmno"},  // 15 + 2: the ideograph goes whole
      {"abcdefghijklmnop\xC3\xA9", "abcdefghijklmnop"},     // 17: the accented letter goes whole
  };
  for (const Case& c : cases) {
    input->setValue(c.typed);
    // With false the typed text is accepted: the shortened name goes back into the input and into
    // the model's property.
    view.OnFinish(false);
    EXPECT_EQ(input->value(), c.kept);
    EXPECT_EQ(model().SquadNameProperty.get(), c.kept);
  }
  // With true the input takes the model's name instead. It still holds the text of the last case,
  // so reading "Alpha" proves that it was overwritten.
  model().SquadNameProperty.set("Alpha");
  view.OnFinish(true);
  EXPECT_EQ(input->value(), "Alpha");
}

TEST_F(DefendEditViewTest, CountdownTextOnlyOutsideCampaignAndDrillAndEndsAtZero) {
  auto countdown = std::make_shared<TimeEvent>();
  countdown->InitEvent(75, 100);
  // This static pointer outlives the fixture, so the test resets it at its end; otherwise a later
  // test would still find a countdown.
  BattleManager::_battleCountdown = countdown;  // the battle session's ready countdown
  BattleManager::sceneState = BattleState::BATTLE_READY;
  BattleManager::battleMode = BattleType::Drill;
  rig.open();
  EXPECT_FALSE(model().ShowBattleTimerProperty.get());
  rig.manager->Enter(UiTag::MainScreen);
  // The same countdown and scene state are used for both visits. Only the battle mode differs, so
  // it alone decides whether the timer shows.
  BattleManager::battleMode = BattleType::RANK;
  rig.open();
  EXPECT_TRUE(model().ShowBattleTimerProperty.get());
  const std::string first = model().LastedTimeProperty.get();
  EXPECT_FALSE(first.empty());
  // The zero is seen while 1.1 seconds pass, which ends the update task. Setting 30 afterwards
  // tells an ended task from a waiting one: a task still alive would write a new text during the
  // next 2.2 seconds.
  countdown->RemainTime(0.0f);
  rig.advance(1.1f);
  countdown->RemainTime(30.0f);
  rig.advance(2.2f);
  EXPECT_EQ(model().LastedTimeProperty.get(), first);  // the task ended at zero
  BattleManager::_battleCountdown.reset();
}

TEST_F(DefendEditViewTest, ReadyCountdownHandsOverToTheBattlePanelOnce) {
  BattleManager::sceneState = BattleState::BATTLE_READY;
  rig.open();
  // Declared before the subscription, so it is destroyed after it. The counter joins once the
  // panel is open and hears the broadcast below plus the repeat that the handover sends. A repeat
  // that caused another one would push the count past 2.
  int heard = 0;
  auto counter = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_STARTBATTLE_COUNTDOWN, Listener<>(&heard, "count", [&heard] { ++heard; })));
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Battle);
  EXPECT_EQ(heard, 2);  // the countdown and its one repeat for the ready panel
}

TEST_F(DefendEditViewTest, TheColonizeManagersEditorFlagIsSetOnShowAndClearedOnBackAndHide) {
  std::vector<bool> flags;
  DefendEdit_View::hooks.defendEditShown = [&flags](bool shown) { flags.push_back(shown); };
  rig.open();
  EXPECT_EQ(flags, std::vector<bool>{true});
  model().BackOtherPage();
  // Back clears the flag, and a hide that follows may clear it again. The number of calls is
  // therefore only bounded from below, while the second and the last must both be false.
  ASSERT_GE(flags.size(), 2u);
  EXPECT_EQ(flags[1], false);
  EXPECT_EQ(flags.back(), false);
  // The hook is static and captures the local vector by reference, so it is emptied before the
  // vector goes out of scope.
  DefendEdit_View::hooks.defendEditShown = {};
}

TEST_F(DefendEditViewTest, BackStaysOnAFlaggedUnitAndOtherwiseFliesHome) {
  rig.own(DefendScreenRig::kShip1, 4);
  rig.open();
  placeFourShipsAndARefinery();
  int home = 0;
  DefendEdit_Model::services.goToPlanet = [&home] { ++home; };
  // The second of four ships is flagged, so that selecting simply the first or the last unit would
  // not pass.
  ShipBehaviour* flagged = rig.editor()->ShipUnits[1].get();
  flagged->setPlayWarningEffect(true);
  // A flagged unit blocks leaving: a warning is shown, the edit mode stays on and that unit
  // becomes the selected one. Once the flag is off, the same call ends the edit mode and flies
  // home once.
  model().BackOtherPage();
  EXPECT_EQ(rig.shown.back(), "warning:defend_units_erro");
  EXPECT_TRUE(DefendEdit_View::inDefendEditMode);
  EXPECT_EQ(DefendEditBehaviour::selectUnit.get(), &flagged->gameObject());
  EXPECT_EQ(home, 0);
  flagged->setPlayWarningEffect(false);
  model().BackOtherPage();
  EXPECT_FALSE(DefendEdit_View::inDefendEditMode);
  EXPECT_EQ(home, 1);
}

// On the package's station model: a unit is refused onto a placed one and onto the
// model's head, and placed beside them.
TEST_F(DefendEditViewTest, OnThePackagesStationModelAUnitIsRefusedOnAnotherAndOnTheHead) {
  rig.own(DefendScreenRig::kShip1, 4);
  rig.open();
  ASSERT_TRUE(rig.selectShipButton(DefendScreenRig::kShip1));
  rig.tap({10, 0, 10});
  ASSERT_EQ(rig.editor()->ShipUnits.size(), 1u);
  // Exactly the spot of the first ship, so the two overlap and the count must stay at 1.
  rig.tap({10, 0, 10});
  EXPECT_EQ(rig.editor()->ShipUnits.size(), 1u);
  EXPECT_EQ(rig.shown.back(), "warning:defend_units_erro");

  // Emptied because the warning from the refused tap is the same text, and would pass for the one
  // expected from the head.
  rig.shown.clear();
  auto* model = rig.editor()->gameObject().GetComponentInParent<ColonizeDefendParts>();
  ASSERT_NE(model, nullptr);
  const plat::GameObject* head = model->headObj.get();
  ASSERT_NE(head, nullptr);
  rig.tap(head->transform().position());
  EXPECT_EQ(rig.editor()->ShipUnits.size(), 1u);
  ASSERT_FALSE(rig.shown.empty());
  EXPECT_EQ(rig.shown.back(), "warning:defend_units_erro");

  // Ten units along x from the first ship. That it lands shows that the two refusals left the ship
  // selected and placing still possible.
  rig.tap({20, 0, 10});
  EXPECT_EQ(rig.editor()->ShipUnits.size(), 2u);
}

TEST_F(DefendEditViewTest, TurretRepairOffersCrystalOrConfirmsAndFollowsTheReply) {
  rig.open();
  auto fort = MakeOwnedFort(DefendScreenRig::kFort);
  fort->uid = 90;
  fort->isDamage = true;
  rig.station->forts->insert(fort->index, fort);
  std::int32_t cost = 30;
  // Reads cost by reference, so the later change to 0 takes effect without a new callback. Any
  // other station costs nothing.
  DefendEdit_Model::services.GetTurretFixCry = [&cost](const ColonizeStation& s) {
    return s.uid == DefendScreenRig::kStation ? cost : 0;
  };
  std::vector<std::int32_t> offered;
  DefendEdit_Model::services.popCoinBuyRes = [&](std::int32_t missing) { offered.push_back(missing); };
  // With 10 crystals against a cost of 30, the missing 20 are offered for purchase and no dialog
  // appears.
  Player::player->Crystal(10);
  model().EditTurret();
  EXPECT_EQ(offered, (std::vector<std::int32_t>{20}));
  EXPECT_TRUE(rig.shown.empty());
  // Exactly the cost is enough. The dialog comes first, and the request goes out only once it is
  // confirmed.
  Player::player->Crystal(30);
  model().EditTurret();
  ASSERT_EQ(rig.shown.back(), "dialog:Fix_Turret_Sure");
  EXPECT_EQ(rig.requests.count(3012, 20), 0u);
  rig.confirm();
  EXPECT_EQ(hex(3012, 20), "2A 00 00 00 00");
  model().TurretNeedFixProperty.set(true);
  // A reply for station 7 must leave this station's turret damaged. Only the reply that carries
  // its own uid clears the damage and the repair mark.
  Messenger::Broadcast(EGameEvent::E_COLONIZE_TURRET_FIX, std::int32_t{7});
  EXPECT_TRUE(fort->isDamage);
  Messenger::Broadcast(EGameEvent::E_COLONIZE_TURRET_FIX, std::int32_t{DefendScreenRig::kStation});
  EXPECT_FALSE(fort->isDamage);
  EXPECT_FALSE(model().TurretNeedFixProperty.get());

  // Nothing to repair: the layout is saved, the turret screen opens for the station,
  // and the editor's hide saves it once more.
  cost = 0;
  model().EditTurret();
  rig.frame();
  EXPECT_EQ(rig.requests.count(3012, 3), 2u);
  EXPECT_EQ(rig.manager->currentTag, UiTag::TurretDeploy);
  EXPECT_TRUE(rig.view()->recordFormation);
}

TEST_F(DefendEditViewTest, AStationSwitchRebuildsTheStageForTheOtherStation) {
  auto other = rig.tables->colonizeStation.getInstance(690);
  other->uid = 43;
  // The second station does not defend home, so opening would not choose it. A switch that names
  // it is accepted all the same.
  other->state = Player::CS_FREE;
  Player::player->ColonizeStationList().push_back(other);
  rig.own(DefendScreenRig::kShip1, 2);
  rig.open();
  model().CreatColonizeList();
  ASSERT_EQ(model().ColonizeList.size(), 2u);
  // The frame after the broadcast lets the stage be rebuilt. View, manager and station model must
  // then agree on the new station.
  Messenger::Broadcast(EGameEvent::E_ChangeColonize, other);
  rig.frame();
  EXPECT_EQ(rig.view()->station, other);
  EXPECT_EQ(DefendManager::defendStation, other);
  ASSERT_NE(ColonizeShipBehaviour::current.get(), nullptr);
  EXPECT_EQ(ColonizeShipBehaviour::current->colonizeStation, other);
  EXPECT_EQ(rig.editor()->ShipUnits.size(), 0u);
  // Its refineries are its own: the list keeps the owned ship type only.
  EXPECT_EQ(shipButtons(), (std::vector<std::string>{"ship1x2"}));
}

}  // namespace

namespace {

TEST_F(DefendEditViewTest, EditButtonsFollowTheSelectedUnitAndMoveDownNearTheStatusBar) {
  rig.own(DefendScreenRig::kShip1, 1);
  DefendEdit_View& view = rig.open();
  ASSERT_TRUE(rig.selectShipButton(DefendScreenRig::kShip1));
  rig.tap({10, 5, 10});
  ASSERT_EQ(rig.editor()->ShipUnits.size(), 1u);
  // The scene's cameras: a main camera looking down the z axis, the UI camera as "2dCamera".
  plat::GameObject& eye = rig.h.engine().CreateObject("Main Camera");
  eye.setTag(std::string(plat::Camera::kMainCameraTag));
  eye.transform().setPosition({0, 0, -40});
  eye.AddComponent<plat::Camera>();
  auto& scene = rig.h.engine().CreateObject("Scene").AddComponent<SceneReference>();
  scene.refDic["2dCamera"] = plat::Ref<plat::GameObject>(rig.ui.camera().gameObject());

  DefendManager::EnterEditMode(*rig.editor()->ShipUnits[0]);
  // A zero margin means that the unit does not count as near the status bar, so the normal button
  // group is used.
  view.maxOffset = 0.0f;
  rig.frame();
  ASSERT_NE(view.edit.get(), nullptr);
  EXPECT_EQ(view.editButtonAnchor.get(), view.edit.get());
  EXPECT_TRUE(view.edit->activeSelf());
  // Kept in order to check that the second group appears at the very same point when it takes
  // over.
  const plat::Vector3 at = view.edit->transform().position();
  // Within maxOffset of the status bar's height the other group takes over.
  view.maxOffset = 1e6f;
  rig.frame();
  EXPECT_EQ(view.editButtonAnchor.get(), view.edit1.get());
  EXPECT_TRUE(view.edit1->activeSelf());
  EXPECT_FALSE(view.edit->activeSelf());
  EXPECT_EQ(view.edit1->transform().position(), at);
  // Out of the edit mode the buttons stay where they are.
  DefendEdit_Model::Cancel();
  // This margin would bring the first group back if the buttons still followed the unit. That the
  // second group stays proves that following ended with the edit mode.
  view.maxOffset = 0.0f;
  rig.frame();
  EXPECT_EQ(view.editButtonAnchor.get(), view.edit1.get());
}

}  // namespace
