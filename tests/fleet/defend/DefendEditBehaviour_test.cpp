/*
 * Exercises the editor that places, moves, removes and undoes defending units on a station. Tests
 * select a button or unit through the rig, tap a position, and then read the editor's unit lists,
 * the warnings shown and the requests sent. An accepted step lands on the undo stacks, and
 * Revocation() takes back the latest one. Much of the state is static, such as the hooks, the next
 * uid, the edit mode and the selected unit, so it carries over from one step to the next. Later
 * groups cover the warning blink, hiding effects and unit marks.
 */
#include "fleet/defend/DefendEditBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/buffs/BattleBuffMgr.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/tables/rows/Buildings.h"
#include "fleet/defend/DefendManager.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "tests/fleet/defend/EditorRig.h"

namespace {

using fleet_tests::EditorRig;
using fleet_tests::kStation;

class DefendEditTest : public ::testing::Test {
 protected:
  EditorRig rig;
  DefendEditBehaviour& editor() { return *rig.editor; }
};

TEST_F(DefendEditTest, ExactCapacityFitsOneMoreIsRefused) {
  rig.station->_popNum = 5;
  auto heavy = rig.shipButton(201, 1);  // needPop 3
  rig.select(heavy);
  rig.tap({10, 0, 0});
  auto light = rig.shipButton(101, 3);  // needPop 2
  rig.select(light);
  rig.tap({20, 0, 0});
  EXPECT_EQ(editor().ShipUnits.size(), 2u);
  // 3 + 2 fills the station's 5 exactly, and that is still accepted.
  EXPECT_EQ(editor().nowPopnum, 5);
  EXPECT_TRUE(rig.shown.empty());
  // Another ship of 2 would make 7 against 5. The refusal leaves the list alone and takes nothing
  // from the button, so after two refused taps its count is 2, down from 3 only by the accepted
  // one.
  rig.tap({30, 0, 0});
  EXPECT_EQ(editor().ShipUnits.size(), 2u);
  EXPECT_EQ(rig.shown.back(), "warning:not_enough_energy");
  // The player's colonize factory at its top level names the other warning.
  auto factory = std::make_shared<Building>();
  factory->type = Building::BLD_COLONIZE_FACTORY;
  Player::player->Buildings(
      std::make_shared<Player::BuildingMap>(Player::BuildingMap{{Building::BLD_COLONIZE_FACTORY, factory}}));
  rig.tap({30, 0, 0});
  EXPECT_EQ(rig.shown.back(), "warning:not_enough_energy_2");
  // The first button was used up at count 0; the second counts down.
  EXPECT_EQ(rig.usedUp, 1);
  EXPECT_EQ(light->Count(), 2);
}

TEST_F(DefendEditTest, EmptyButtonPlacesNothingAndSaysNothing) {
  rig.select(rig.shipButton(101, 0));
  rig.tap({10, 0, 0});
  EXPECT_TRUE(editor().ShipUnits.empty());
  EXPECT_TRUE(rig.shown.empty());
  EXPECT_TRUE(rig.sounds.empty());
}

TEST_F(DefendEditTest, TouchingBoxesOverlapAndTheShipBlinksBeforeTheGuard) {
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  rig.select(rig.guardButton(701, 77));
  // Boxes are one unit wide: the ship covers x 9.5 to 10.5 and the guard 11.0 to 12.0, so a gap of
  // 0.5 remains and the guard is accepted.
  rig.tap({11.5f, 0, 0});
  ASSERT_EQ(editor().GuardUnits.size(), 1u);
  auto* shipWarning = editor().ShipUnits[0]->gameObject().GetComponent<OverLapWarning>();
  auto* guardWarning = editor().GuardUnits[0]->gameObject().GetComponent<OverLapWarning>();
  // Both blinks are switched off first, so one found running later must come from the refused tap.
  shipWarning->setEnabled(false);
  guardWarning->setEnabled(false);

  // A unit box at 11 touches the ship's face at 10.5 and the guard's at 11.0.
  rig.select(rig.shipButton(101, 5));
  const std::size_t uidBefore = static_cast<std::size_t>(DefendEditBehaviour::nextUid);
  rig.tap({11.0f, 0, 0});
  EXPECT_EQ(editor().ShipUnits.size(), 1u);
  EXPECT_EQ(rig.shown.back(), "warning:defend_units_erro");
  // The box meets both units, yet only one warning starts: the ship is found first and the guard
  // is left alone.
  EXPECT_TRUE(shipWarning->enabled());
  EXPECT_FALSE(guardWarning->enabled());
  // The refused placement played its sound and used a uid.
  EXPECT_EQ(static_cast<std::size_t>(DefendEditBehaviour::nextUid), uidBefore + 1);

  // Into the head object (2x2x2 at the model's origin) is refused too.
  rig.tap({0, 1.5f, 0});
  // The head reaches up to y = 1 and a box centred at 1.5 starts at 1.0, so a shared face is
  // enough to refuse.
  EXPECT_EQ(editor().ShipUnits.size(), 1u);
  // Beyond touching distance is accepted.
  rig.tap({11.6f, 0, 0});
  EXPECT_EQ(editor().ShipUnits.size(), 1u);  // still meets the guard at 11.5
  // The box now starts at 12.1, past the guard's face at 12.0.
  rig.tap({12.6f, 0, 0});
  EXPECT_EQ(editor().ShipUnits.size(), 2u);
}

TEST_F(DefendEditTest, RefusedRefineryKeepsItsRowUnplaced) {
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  auto button = rig.refineButton(1101);
  rig.select(button);
  // This box starts at 10.0, inside the ship's 9.5 to 10.5.
  rig.tap({10.5f, 0, 0});
  EXPECT_TRUE(editor().BuildUnits.empty());
  // A zero position marks a refinery as not placed, so a refused tap must not write to its record.
  EXPECT_EQ(button->m_refine->position(), plat::Vector3::zero);
  rig.tap({20, 0, 0});
  ASSERT_EQ(editor().BuildUnits.size(), 1u);
  EXPECT_EQ(button->m_refine->position(), plat::Vector3(20, 0, 0));
  EXPECT_EQ(editor().BuildUnits[0]->gameObject().tag(), "UNIT");
  // Undo gives the refinery back and forgets its place.
  editor().Revocation();
  rig.stage.harness().frames(1);
  EXPECT_TRUE(editor().BuildUnits.empty());
  EXPECT_EQ(button->m_refine->position(), plat::Vector3::zero);
  EXPECT_EQ(rig.handedBack.back(), "refine:31");
}

TEST_F(DefendEditTest, MoveSkipsTheUnitItself) {
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  ShipBehaviour& ship = *editor().ShipUnits[0];
  // At 10.5 the box would overlap the ship's own place at 10, so the move passes only because the
  // moving unit is left out of the check.
  rig.moveTo(ship.gameObject(), {10.5f, 0, 0});
  EXPECT_EQ(DefendEdit_Model::EditModeIndex(), DefendEdit_Model::IDLE_MODE);
  EXPECT_TRUE(ship.startJumpInEffect);
  // The move sets a target and a flag for the glide; the ship need not be at gotoPos yet.
  EXPECT_EQ(ship.gotoPos, plat::Vector3(10.5f, 0, 0));
  EXPECT_EQ(editor().stepStack.back(), DefendEditBehaviour::move);
}

TEST_F(DefendEditTest, MoveGlidesAPlacedGuard) {
  rig.select(rig.guardButton(701, 77));
  rig.tap({10, 0, 0});
  ASSERT_EQ(editor().GuardUnits.size(), 1u);
  GuardBehaviour& guard = *editor().GuardUnits[0];
  rig.moveTo(guard.gameObject(), {10.5f, 0, 0});
  EXPECT_TRUE(guard.startJumpInEffect);
  EXPECT_EQ(guard.gotoPos, plat::Vector3(10.5f, 0, 0));
  EXPECT_EQ(editor().stepStack.back(), DefendEditBehaviour::move);
}

TEST_F(DefendEditTest, RemoveIsSentAtOnceAndBothUndoOrdersRestore) {
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  rig.tap({20, 0, 0});
  ShipBehaviour& a = *editor().ShipUnits[0];
  ShipBehaviour& b = *editor().ShipUnits[1];
  const std::int32_t aUid = a.formationUnit->uid;
  int restored = 0;
  auto sub = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Remove_Revocation, Listener<std::shared_ptr<Ship>>(&restored, "r", [&](const std::shared_ptr<Ship>&) {
        ++restored;
      })));

  // The first pass removes a and then moves b, the second does it the other way round, so undo has
  // to follow the order of the steps and not their kind.
  for (bool removeFirst : {true, false}) {
    SCOPED_TRACE(removeFirst);
    const plat::Vector3 bWas = b.transform().position();
    auto removeA = [&] {
      DefendManager::EnterEditMode(a.gameObject(), true);
      editor().removeSelected();
    };
    if (removeFirst) removeA();
    rig.moveTo(b.gameObject(), {40, 0, 0});
    b.transform().setPosition({40, 0, 0});  // the glide has arrived
    if (!removeFirst) removeA();
    // A removed ship is only deactivated and taken off the list, which keeps the reference a valid
    // and lets undo bring it back.
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(editor().ShipUnits.size(), 1u);
    EXPECT_EQ(rig.lastHex(3012, 6), fleet_tests::DefendRig::hex(fleet_tests::Bytes().i32(kStation).i32(aUid)));

    // Takes back only the last step: the move of b in the first pass, the removal of a in the
    // second. The other step still stands.
    editor().Revocation();
    if (removeFirst) {
      EXPECT_EQ(b.transform().position(), bWas);
      EXPECT_FALSE(a.gameObject().activeSelf());
    } else {
      EXPECT_TRUE(a.gameObject().activeSelf());
      EXPECT_EQ(b.transform().position(), plat::Vector3(40, 0, 0));
    }
    editor().Revocation();
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_EQ(b.transform().position(), bWas);
    EXPECT_EQ(editor().ShipUnits.size(), 2u);
    // The two placements from before the loop are still in the history; clearing it starts the
    // second pass with only its own steps.
    editor().ClearStack();
  }
  EXPECT_EQ(restored, 2);
  EXPECT_EQ(rig.requests.count(3012, 6), 2u);
}

TEST_F(DefendEditTest, UndoOfAGoneUnitDropsTheHistory) {
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  rig.tap({20, 0, 0});
  plat::Destroy(editor().ShipUnits[1]->gameObject());
  rig.stage.harness().frames(1);
  // The latest step points to the destroyed ship. Undo cannot carry it out, so it empties both
  // stacks, and the step of the first ship goes too.
  editor().Revocation();
  EXPECT_TRUE(editor().stepStack.empty());
  EXPECT_TRUE(editor().objStack.empty());
}

TEST_F(DefendEditTest, RebuiltShipsRaiseTheNextUid) {
  rig.ownShips({{101, 3}});
  std::vector<std::shared_ptr<CombatUnit>> units;
  // Uid times 3 gives x 15, 6 and 27, so the ships stand well apart.
  for (std::int32_t uid : {5, 2, 9}) units.push_back(std::make_shared<CombatUnit>(uid, 1, plat::Vector3(uid * 3.0f, 0, 0)));
  editor().fleetsChange(units, true);
  EXPECT_EQ(editor().ShipUnits.size(), 3u);
  // Rebuilding writes a z of -10 back into the unit record handed in.
  EXPECT_EQ(units[0]->Position.z, -10.0f);
  EXPECT_EQ(editor().nowPopnum, 6);
  // 9 is the highest uid among the rebuilt ships, so the next one must be 10 to stay unique.
  EXPECT_EQ(DefendEditBehaviour::NextUid(), 10);
}

TEST_F(DefendEditTest, EndingTheEditSavesAndForgetsRemovedUnits) {
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  rig.tap({20, 0, 0});
  plat::GameObject& removed = editor().ShipUnits[0]->gameObject();
  DefendManager::EnterEditMode(removed, true);
  editor().removeSelected();
  // Ending the edit with saving sends one request and drops the undo history. Removed ships are
  // then past restoring, and the selection must not keep pointing at one.
  editor().EditEnd(true, 0);
  rig.stage.harness().frames(1);
  EXPECT_TRUE(editor().removeList.empty());
  EXPECT_TRUE(editor().stepStack.empty());
  EXPECT_EQ(DefendEdit_Model::lastSelected(), nullptr);
  ASSERT_EQ(rig.requests.count(3012, 3), 1u);
  EXPECT_EQ(rig.station->fleets.size(), 1u);
}

TEST_F(DefendEditTest, LockedEditingChangesNothing) {
  DefendEditBehaviour::hooks.isSLG = [] { return true; };
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  EXPECT_TRUE(editor().ShipUnits.empty());
  EXPECT_EQ(rig.shown.back(), "warning:CanNotEdit");
  // Each lock is lifted before the next tap, so a refusal has one cause.
  DefendEditBehaviour::hooks.isSLG = nullptr;
  Slg::instance().CurSlgType = SlgType::Slg3V3War;
  rig.tap({10, 0, 0});
  EXPECT_EQ(rig.shown.back(), "warning:can_not_update_colonize_in_melee_slg") << "the map war in its 3v3 mode";
  ColonizeShipBehaviour::inLerp = true;
  Slg::instance().CurSlgType = SlgType::None;
  rig.tap({10, 0, 0});
  // The flag is static, so it is reset right after the tap, before a check can fail, and later
  // tests can place units.
  ColonizeShipBehaviour::inLerp = false;
  EXPECT_TRUE(editor().ShipUnits.empty());
}

class BlinkTest : public DefendEditTest {
 protected:
  // Frames until the warning disables itself (at most 400).
  int framesToEnd(OverLapWarning& w) {
    int n = 0;
    while (w.enabled() && n < 400) {
      rig.stage.harness().frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(BlinkTest, LastsOneHundredFiftyFramesAndASecondStartEndsItSooner) {
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  auto& w = *editor().ShipUnits[0]->gameObject().GetComponent<OverLapWarning>();
  w.setEnabled(false);
  rig.tap({10.2f, 0, 0});
  ASSERT_TRUE(w.enabled());
  EXPECT_EQ(framesToEnd(w), 150);

  rig.tap({10.2f, 0, 0});
  for (int i = 0; i < 50; ++i) rig.stage.harness().frames(1);
  rig.tap({10.2f, 0, 0});
  const int rest = framesToEnd(w);
  // The second start does not begin a new run of 150: 100 frames were left after the first 50, and
  // the blink now ends in fewer.
  EXPECT_LT(rest, 100);
  EXPECT_GE(rest, 49);
}

// Red stays at 1 while green and blue fall from 1 to 0 at 1.0 and climb back to 1 at 2.0, then
// repeat: 1.5 is half way up, and 2.5 equals 0.5, half way down.
TEST(OverLapWarningColour, TriangleWaveFromWhiteToRed) {
  EXPECT_EQ(OverLapWarning::BlinkColor(0.0f), plat::Color(1, 1, 1, 1));
  EXPECT_EQ(OverLapWarning::BlinkColor(1.0f), plat::Color(1, 0, 0, 1));
  EXPECT_EQ(OverLapWarning::BlinkColor(1.5f), plat::Color(1, 0.5f, 0.5f, 1));
  EXPECT_EQ(OverLapWarning::BlinkColor(2.5f), plat::Color(1, 0.5f, 0.5f, 1));
}

}  // namespace

namespace {

// A placed unit that records how the editor draws it.
template <class Base>
class HideProbe : public Base {
 public:
  // Records the call in place of drawing: true is the normal look and false the hidden one, and
  // the order of entries shows which came last.
  void AddEditHideEffect(bool show) override { drawn.push_back(show); }
  std::vector<bool> drawn;
};

class HideEffectsTest : public DefendEditTest {
 protected:
  template <class Base>
  HideProbe<Base>& unit(const plat::Vector3& at) {
    auto& o = rig.stage.engine().CreateObject("unit", rig.editorParent);
    o.transform().setPosition(at);
    return o.AddComponent<HideProbe<Base>>();
  }
  // A guard whose row carries the effects.
  HideProbe<GuardBehaviour>& guardWith(std::int16_t sid, const std::string& effects, const plat::Vector3& at) {
    auto r = testing_support::row<GuardSatellite>(sid);
    // Effect ids separated by commas, such as 9001,9002; the test adds their rows with effect()
    // before AddHideEffects() runs.
    r->buff = effects;
    rig.tables->guardSatelliteSample.Add(r);
    auto& g = unit<GuardBehaviour>(at);
    g.m_guard = MakeOwnedGuard(sid);
    g.record = g.m_guard;
    // AddHideEffects() works from the editor's lists, so the guard has to be entered here to take
    // part.
    editor().GuardUnits.emplace_back(g);
    return g;
  }
  void effect(std::int16_t sid, std::int32_t type, float range) {
    auto e = testing_support::row<BattleEffect>(sid);
    e->type = type;
    e->effectRange = range;
    e->parm1 = "100";
    rig.tables->battleEffectSample.Add(e);
  }
};

TEST_F(HideEffectsTest, HidingGuardsHideUnitsInTheirRangeAndShieldsGoToTheGuard) {
  effect(9001, DefendEditBehaviour::kGuardsHidingBuff, 5.0f);
  effect(9002, DefendEditBehaviour::kLargeShield, 0.0f);
  effect(9003, DefendEditBehaviour::kGuardsHidingBuff, 0.0f);
  // Measured from the hider at x 10 with range 5, this ship is 3 away and the next 6. The refinery
  // is offset by 4 and 3, which makes exactly 5, and the edge counts as inside.
  auto& nearShip = unit<ShipBehaviour>({13, 0, 0});
  auto& farShip = unit<ShipBehaviour>({16, 0, 0});
  auto& nearRefine = unit<RefineBehaviour>({10, 4, 3});
  editor().ShipUnits = {plat::Ref<ShipBehaviour>(nearShip), plat::Ref<ShipBehaviour>(farShip)};
  editor().BuildUnits = {plat::Ref<RefineBehaviour>(nearRefine)};
  auto& hider = guardWith(703, "9001,9002", {10, 0, 0});
  // This guard stands 20 away from the hider, so what hides it is its own effect of range 0.
  auto& pointGuard = guardWith(704, "9003", {30, 0, 0});

  editor().AddHideEffects();
  // Every unit is drawn normally first; those within 5 of the hider then hidden, the
  // hider itself included; a range of 0 hides only what stands on the guard.
  EXPECT_EQ(nearShip.drawn, (std::vector<bool>{true, false}));
  EXPECT_EQ(farShip.drawn, (std::vector<bool>{true}));
  EXPECT_EQ(nearRefine.drawn, (std::vector<bool>{true, false}));
  EXPECT_EQ(hider.drawn, (std::vector<bool>{true, false}));
  EXPECT_EQ(pointGuard.drawn, (std::vector<bool>{true, false}));
  ASSERT_TRUE(hider.mBuffMgr);
  EXPECT_NE(hider.mBuffMgr->GetGuardBuff<LargeShield>(), nullptr);
  // The shield goes to the guard whose effects name it; the other may have no buff manager at all,
  // hence the null check first.
  EXPECT_FALSE(pointGuard.mBuffMgr && pointGuard.mBuffMgr->GetGuardBuff<LargeShield>());
}

}  // namespace

namespace {

// A placed ship and a placed guard, each with both rings and an info label, all hidden
// as the factories leave them.
class UnitMarksTest : public DefendEditTest {
 protected:
  void SetUp() override {
    rig.select(rig.shipButton(101, 5));
    rig.tap({10, 0, 0});
    rig.select(rig.guardButton(701, 77));
    rig.tap({20, 0, 0});
    // A fatal failure in SetUp skips the test body, so the pointers set below are not used there
    // while null.
    ASSERT_EQ(editor().ShipUnits.size(), 1u);
    ASSERT_EQ(editor().GuardUnits.size(), 1u);
    ship = editor().ShipUnits[0].get();
    guard = editor().GuardUnits[0].get();
    ship->shipRangeMark = hidden("range", &ship->gameObject());
    ship->shipAlertMark = hidden("alert", &ship->gameObject());
    shipPanel = hidden("shipInfo", nullptr);
    ship->shipPropertyBind(plat::Ref<plat::GameObject>(*shipPanel));
    guard->guardRangeMark = hidden("range", &guard->gameObject());
    guard->guardAlertMark = hidden("alert", &guard->gameObject());
    guardLabel = &rig.stage.engine().CreateObject("guardInfo").AddComponent<DUIAdapter>();
    guardLabel->IsVisiable(false);
    guard->shipPropertyBind(*guardLabel);
  }
  plat::GameObject* hidden(const std::string& name, plat::GameObject* parent) {
    auto& o = rig.stage.engine().CreateObject(name, parent);
    o.SetActive(false);
    return &o;
  }
  // Range ring, alert ring, info label.
  std::vector<bool> shipMarks() const {
    return {ship->shipRangeMark->activeSelf(), ship->shipAlertMark->activeSelf(), shipPanel->activeSelf()};
  }
  std::vector<bool> guardMarks() const {
    return {guard->guardRangeMark->activeSelf(), guard->guardAlertMark->activeSelf(), guardLabel->IsVisiable()};
  }

  ShipBehaviour* ship = nullptr;
  GuardBehaviour* guard = nullptr;
  plat::GameObject* shipPanel = nullptr;
  DUIAdapter* guardLabel = nullptr;
};

const std::vector<bool> kAllShown{true, true, true}, kAllHidden{false, false, false};

TEST_F(UnitMarksTest, SelectingAUnitShowsItsMarksAndClearingTheSelectionHidesThemAll) {
  struct Case {
    const char* kind;
    std::function<void()> select;
    std::function<std::vector<bool>()> marks;
  };
  const Case cases[] = {
      {"ship", [this] { DefendManager::EnterEditMode(*ship); }, [this] { return shipMarks(); }},
      {"guard", [this] { DefendManager::EnterEditMode(*guard); }, [this] { return guardMarks(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    c.select();
    EXPECT_EQ(c.marks(), kAllShown);
    // Selecting a placed unit also switches to edit mode and allows deleting it, beyond showing
    // its marks.
    EXPECT_EQ(DefendEdit_Model::EditModeIndex(), DefendEdit_Model::EDIT_MODE);
    EXPECT_TRUE(DefendEdit_Model::CanDel());
    DefendEditBehaviour::clearUnitMark();
    EXPECT_EQ(c.marks(), kAllHidden);
    EXPECT_EQ(DefendEditBehaviour::selectUnit.get(), nullptr);
  }
  // Selecting another unit clears the marks of the one selected before.
  DefendManager::EnterEditMode(*ship);
  DefendManager::EnterEditMode(*guard);
  EXPECT_EQ(shipMarks(), kAllHidden);
  EXPECT_EQ(guardMarks(), kAllShown);
  EXPECT_EQ(DefendEditBehaviour::selectUnit.get(), &guard->gameObject());
}

TEST_F(UnitMarksTest, TheRangeSwitchShowsAndHidesTheRangeRingsOfShipsAndGuards) {
  // No unit is selected here, and the switch touches the range ring alone: the alert ring and the
  // label, second and third in the list, stay hidden.
  editor().ShowRange(true);
  EXPECT_EQ(shipMarks(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(guardMarks(), (std::vector<bool>{true, false, false}));
  editor().ShowRange(false);
  EXPECT_EQ(shipMarks(), kAllHidden);
  EXPECT_EQ(guardMarks(), kAllHidden);
}

}  // namespace
