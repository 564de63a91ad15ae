// The formation screen as a panel: the entry shapes, the back paths, the name cut, the
// battle countdown's return, and what hiding undoes.
#include "fleet/screen/Formation_View.h"

#include <gtest/gtest.h>

#include "base/buildings/upgrade/DetailPanel.h"
#include "battle/session/BattleManager.h"
#include "fleet/screen/FormationBehaviour.h"
#include "platform/ui/TextInput.h"
#include "player/map/Slg.h"
#include "tests/support/BindingCheck.h"
#include "tests/support/FormationScreenRig.h"
#include "tests/support/ProbeView.h"

namespace {

using Corvane::UI::UIArgs;
using Corvane::UI::UiTag;
using fleet_testing::FormationScreenRig;

// Fixture for the whole panel. It fills six tracks with two ships of type 1 each and creates the
// stage before a screen is opened. The tests then enter through open() with different arguments,
// leave through back() or the panel manager, and check the model, the current panel and the global
// battle and map state that hiding has to restore.
class FormationScreen : public ::testing::Test {
 protected:
  FormationScreen() {
    rig.own(1, 3);
    for (std::int32_t i = 0; i < 6; ++i) rig.place(i, 1, 2);
    rig.stage();
  }
  // Dereferences the panel's component straight away, so call it after open() has brought the
  // panel up.
  Formation_View& view() { return *rig.panelComponent<Formation_View>(UiTag::Formation); }

  FormationScreenRig rig;
};

TEST_F(FormationScreen, EntryShapesSelectTheirTrack) {
  struct Case {
    const char* name;
    UIArgs args;
    // Tracks count from zero while the argument counts from one, so 4 selects 3. An argument of 7
    // falls back to 0, and -1 means that no track is selected.
    std::int32_t track;
  } cases[] = {
      {"none", {}, 0},
      {"track number", {std::int32_t{4}}, 3},
      {"track number outside 1..6", {std::int32_t{7}}, 0},
      {"map fleet", {true, std::int32_t{12}}, 0},
      {"formation type only", {std::string("x"), std::int32_t{0}, std::int32_t{2}}, -1},
  };
  for (const Case& c : cases) {
    Formation_Model& m = rig.open(c.args);
    EXPECT_EQ(m.SelectIndex(), c.track) << c.name;
    // Leaving the screen makes the next case a fresh entry; the frame lets the switch take effect.
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
  }
  Formation_Model& m = rig.open({std::string("x"), std::int32_t{0}, std::int32_t{2}});
  ASSERT_NE(m.FormationList.selectedItem(), nullptr);
  EXPECT_EQ(m.FormationList.selectedItem()->IndexProperty.get(), 2);
}

TEST_F(FormationScreen, TheShipInfoNamesTheTracksTypeAndShowsNoTypeNumber) {
  rig.open({});
  const plat::GameObject& page = view().gameObject();
  EXPECT_TRUE(testing_support::TextsBoundTo(page, "SelectShipType").empty());
  // Comparing whole vectors also requires that exactly one text is bound to the name.
  EXPECT_EQ(testing_support::TextsBoundTo(page, "UseShipName"), std::vector<std::string>{"ShipName"});
}

TEST_F(FormationScreen, ScvSelectsTheTrackOfTheBuildingTypeAndOpensItsUpgradeATenthLater) {
  struct Case {
    // std::any, because the building type may arrive as a number or as text; both forms of 55 must
    // lead to the same track.
    std::any type;
    std::int32_t track;
  } cases[] = {{std::int32_t{55}, 3}, {std::string("55"), 3}, {std::int32_t{57}, 0}};
  for (const Case& c : cases) {
    Formation_Model& m = rig.open({std::string("SCV"), c.type, std::int32_t{0}, std::int32_t{0}});
    // 55 lies three above 52, the type of track 0, hence track 3. Type 57 selects track 0 instead
    // of 5.
    EXPECT_EQ(m.SelectIndex(), c.track);
    DetailPanel_View* panel = view().detailPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->shown()) << "not before 0.1 s";
    // Well past the 0.1 s delay, so frame rounding cannot decide the result.
    rig.advance(0.25f);
    EXPECT_TRUE(panel->shown());
    EXPECT_EQ(panel->model->m_curBuilding, m.myBuilding());
    // Closed before leaving, so the next case's check that the panel is not yet shown does not
    // meet one left open.
    panel->HideMySelf();
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
  }
}

TEST_F(FormationScreen, BackLeadsToTheBoxTheBattleTheMapOrTheHistory) {
  Formation_Model& m = rig.open();
  m.ShowSelectShipBox();
  view().back();
  EXPECT_FALSE(m.ShowSelectShipProperty.get());
  // The ship box takes the first back for itself; a further call is needed to leave the screen.
  EXPECT_EQ(rig.manager->currentTag, UiTag::Formation) << "only the box closes";

  // A drill fleet edited while its battle is ready asks for the drill again first.
  BattleManager::sceneState = BattleState::BATTLE_READY;
  rig.formats->drillFleetIndex = 1;
  view().back();
  rig.frame();
  EXPECT_EQ(rig.count(3006, 33), 1u);
  // READY becomes REQ because the drill has been asked for again.
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_REQ);
  EXPECT_EQ(rig.manager->currentTag, UiTag::Battle);
  EXPECT_EQ(rig.formats->drillFleetIndex, 0) << "hiding resets it after the request read it";

  // With the battle over, back no longer leads there. The main screen is entered first so that the
  // history has a panel to return to.
  BattleManager::sceneState = BattleState::BATTLE_END;
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  rig.open();
  view().back();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen) << "back in the history";

  Slg::instance().CurSlgType = SlgType::CorpsWar;
  FormationBehaviour::ifslg = true;
  int attackers = 0;
  Formation_View::showMapAttackers = [&attackers] { ++attackers; };
  rig.open({true, std::int32_t{5}});
  // Set again after the opening, so that back() finds map mode on whatever the entry did to the
  // flag.
  FormationBehaviour::ifslg = true;
  view().back();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::SLG);
  EXPECT_EQ(attackers, 1);
  EXPECT_FALSE(FormationBehaviour::ifslg);
}

TEST_F(FormationScreen, ThePresetNameIsCutToSixteenWithIdeographsCountingTwo) {
  EXPECT_EQ(CutInputName(std::string(20, 'a'), 16), std::string(16, 'a'));
  std::string nine;
  // Each of these characters takes three bytes but counts as two, so eight fill the limit of 16.
  // That is 24 bytes, the length cut out below.
  for (int i = 0; i < 9; ++i) nine += "\xe4\xb8\xad";  // U+4E2D
  std::string eight = nine.substr(0, 8 * 3);
  EXPECT_EQ(CutInputName(nine, 16), eight);
  // Fifteen letters and one accented letter make 16. The accented letter has two bytes but counts
  // as one, and the cut does not split it.
  EXPECT_EQ(CutInputName("abcdefghijklmno\xc3\xa9\xc3\xa9", 16), "abcdefghijklmno\xc3\xa9") << "whole code points";

  Formation_Model& m = rig.open();
  plat::ui::TextInput* input = view().squardName.get();
  ASSERT_NE(input, nullptr);
  input->setValue(nine);
  view().OnFinish(input->gameObject(), false);
  EXPECT_EQ(m.SquadNameProperty.get(), eight);
}

TEST_F(FormationScreen, TheCountdownsEndReturnsToTheBattleAndBroadcastsOnceMore) {
  rig.startManager();
  // The battle has to be entered before the formation screen, as it is the panel the countdown
  // returns to.
  rig.manager->Enter(UiTag::Battle);
  rig.frame();
  rig.open();
  int heard = 0;
  // The subscription object is held in a local so that the listener lasts through the broadcasts
  // below.
  Messenger::Subscription listener(Messenger::AddListener(EGameEvent::E_STARTBATTLE_COUNTDOWN, Listener<>(this, "t", [&heard] { ++heard; })));
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Battle);
  // Exactly two also shows that the screen does not answer its own broadcast, which would repeat
  // without end.
  EXPECT_EQ(heard, 2) << "the first and the one re-broadcast";
}

TEST_F(FormationScreen, HidingUndoesTheModeAndTheStage) {
  FormationBehaviour::ifslg = true;
  rig.formats->drillFleetIndex = 2;
  Formation_Model& m = rig.open({false, std::int32_t{9}});
  // Map mode comes from the flag set before opening and holds although the first argument is
  // false.
  EXPECT_TRUE(m.IsSLG());
  EXPECT_FALSE(m.CanChangeShip);
  EXPECT_FALSE(m.ShowOneButtonFillProperty.get());
  EXPECT_TRUE(rig.root->gameObject().activeSelf());
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  EXPECT_FALSE(FormationBehaviour::ifslg);
  EXPECT_EQ(rig.formats->drillFleetIndex, 0);
  EXPECT_EQ(m.slgFleetUid, -1);
  EXPECT_TRUE(m.CanChangeShip);
  EXPECT_FALSE(rig.root->gameObject().activeSelf());
  // Taken once the screen is hidden, so the comparison covers the broadcast alone and not the
  // requests of opening.
  const std::size_t before = rig.requests.sent.size();
  Messenger::Broadcast(EGameEvent::E_FormationChange, std::int32_t{1});
  EXPECT_EQ(m.SelectIndex(), 0) << "no listener while hidden";
  EXPECT_EQ(rig.requests.sent.size(), before);
}

}  // namespace
