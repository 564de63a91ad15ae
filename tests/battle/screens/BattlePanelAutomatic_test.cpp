// The in-battle display's auto-combat masks, which follow the state machine's changes
// while fleets are left to throw in, and the pinch of the scene (E_IsViewModel), which
// drops a picked fleet and disarms the weapons only when a fleet is picked.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/screens/fight/AmmoUseButton.h"
#include "battle/screens/fight/FleetButton.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/AutomaticCombatStates.h"
#include "core/EGameEvent.h"
#include "tests/battle/screens/FightRowsRig.h"

namespace battle_panel_automatic_test {

using battle_screens_testing::FakeFormation;
using battle_screens_testing::FightRowsRig;
using Id = AutomaticCombatStateID;

// A display listening, with two fleets of a known ship type.
class ListeningRow : public ::testing::Test {
 protected:
  // The fleets are built from the ship type and the formations, so those come before initFleets.
  // AddListener is last; without it the broadcasts in these tests would not reach the model.
  ListeningRow() {
    BattleManager::battleMode = BattleType::PVP;
    rig.addShip(1, "frigate");
    first = rig.addFormation(3, 1, 2);
    second = rig.addFormation(4, 1, 1);
    model().initFleets(rig.fleet);
    model().AddListener();
  }
  BattlePanel_Model& model() { return rig.model(); }
  // The ships mask comes first and the automatic mask second, the order used by each expected pair
  // below.
  std::pair<bool, bool> masks() { return {model().ShowShipsMaskProperty.get(), model().ShowAutomaticMaskProperty.get()}; }
  // Sends the change without a state machine, so a test can play states in whatever order it
  // likes.
  static void stateChanged(Id id) { Messenger::Broadcast(EGameEvent::E_Change_AutomaticState, id); }
  // The remaining count is zeroed before the model is told, because the model decides from it
  // whether a fleet is used up. After the second fleet none is left to throw in.
  void throwAll() {
    for (const auto& formation : {first, second}) {
      formation->remainShipCount = 0;
      model().HandleSendFleetEvent(formation->index);
    }
  }

  FightRowsRig rig;
  std::shared_ptr<FakeFormation> first, second;
};

// Battleship is the state that raises the automatic mask; the states after it leave it up. Neither
// mask is lowered by a change of state, only by the flagship check.
TEST_F(ListeningRow, TheShipsMaskFollowsEveryStateAndTheAutomaticMaskOnlyTheFleetState) {
  // Each change in turn: ships mask, automatic mask after it.
  const struct {
    Id id;
    std::pair<bool, bool> shown;
  } changes[] = {
      {Id::Idle, {true, false}},
      {Id::TacticalWeapon, {true, false}},
      {Id::Battleship, {true, true}},
      {Id::ReleaseBlueprintSkills, {true, true}},
      {Id::NullStateId, {true, true}},
  };
  EXPECT_EQ(masks(), std::make_pair(false, false));
  // The rows build on one another, with no reset between them. The automatic mask shown for
  // ReleaseBlueprintSkills and NullStateId is the one Battleship raised.
  for (const auto& c : changes) {
    SCOPED_TRACE(static_cast<int>(c.id));
    stateChanged(c.id);
    EXPECT_EQ(masks(), c.shown);
  }
  model().RefreshDriveShipUseable();
  EXPECT_EQ(masks(), std::make_pair(false, false)) << "the flagship check clears both";

  stateChanged(Id::Battleship);
  ASSERT_EQ(masks(), std::make_pair(true, true));
  throwAll();
  EXPECT_EQ(masks(), std::make_pair(false, false)) << "the last throw runs the flagship check";
  stateChanged(Id::Battleship);
  EXPECT_EQ(masks(), std::make_pair(false, false)) << "no mask once every fleet is in";
}

TEST_F(ListeningRow, SwitchingAutoCombatOffWithFleetsLeftKeepsTheShipsMaskUntilTheNextShow) {
  auto& machine = rig.h.engine().CreateObject("Automatic").AddComponent<AutomaticCombatStateManager>();
  model().AutomaticCombat();
  ASSERT_TRUE(machine.isAutomaticCombat());
  // Setting the state on a real machine broadcasts the change itself, so the mask appears here
  // without the stateChanged helper.
  machine.CurrentStateID(Id::Idle);
  ASSERT_EQ(masks(), std::make_pair(true, false));
  model().AutomaticCombat();
  EXPECT_EQ(machine.CurrentStateID(), Id::NullStateId);
  EXPECT_EQ(masks(), std::make_pair(true, false)) << "the change to no state leaves the ships mask";
  model().RefreshDriveShipUseable();
  EXPECT_EQ(masks(), std::make_pair(false, false));
}

TEST_F(ListeningRow, APinchDropsAPickedFleetAndDisarmsButLeavesAnArmedWeaponWithoutOne) {
  auto weapon = std::make_shared<AmmoUseButton>(nullptr, plat::Vector3());
  model().LastAmmoSelected(weapon);
  Messenger::Broadcast(EGameEvent::E_IsViewModel);
  EXPECT_EQ(model().LastAmmoSelected(), weapon) << "no fleet picked: the weapon stays armed";
  EXPECT_TRUE(weapon->BeSelectedProperty.get());

  // Selecting goes by position in the fleet list, and SelectFleetIndex reports that same position.
  model().Fleets.SelectItem(1);
  ASSERT_EQ(model().lastSelected, model().Fleets.at(1));
  ASSERT_EQ(BattleManager::SelectFleetIndex(), 1);
  EXPECT_FALSE(model().LastAmmoSelected()) << "picking a fleet disarms";
  // Kept because the pinch clears lastSelected, and the toggle of the dropped fleet is still to be
  // checked.
  const auto picked = model().lastSelected;
  // Picking the fleet has just disarmed the weapon, so it is armed again to have both in place
  // when the pinch comes.
  model().LastAmmoSelected(weapon);
  Messenger::Broadcast(EGameEvent::E_IsViewModel);
  EXPECT_EQ(model().Fleets.selectedIndex(), -1);
  EXPECT_FALSE(model().lastSelected);
  EXPECT_FALSE(picked->ToggleProperty.get()) << "the selection step took it out of readiness";
  EXPECT_EQ(BattleManager::SelectFleetIndex(), -1);
  EXPECT_FALSE(model().LastAmmoSelected());
  EXPECT_FALSE(weapon->BeSelectedProperty.get());

  model().RemoveListener();
  model().Fleets.SelectItem(0);
  Messenger::Broadcast(EGameEvent::E_IsViewModel);
  EXPECT_EQ(model().Fleets.selectedIndex(), 0) << "a hidden display hears no pinch";
}

}  // namespace battle_panel_automatic_test
