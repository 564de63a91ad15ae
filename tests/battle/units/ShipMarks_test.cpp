/*
 * Drives ships on a battle stage and checks the range and alert rings, the line drawn to a target,
 * the level label and the tap that orders focus fire. MarkStage builds ships and enters them in
 * their side's list, and TapStage adds a camera, a finger driver and a picker that answers with
 * the ship last tapped. A tap runs from the finger driver through the picker to the ship, and its
 * result is read from two message counters and the battle record. Those counters, the record and
 * the battle flags outlive a stage, so the TapStage constructor resets what it counts.
 */
#include <gtest/gtest.h>

#include "battle/ai/LockState.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/effects/LocationMark.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/UnitActions.h"
#include "battle/units/FleetServices.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/gesture/Recognizers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "player/fleets/CombatUnit.h"
#include "ui/shell/UIManager.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::Vector3;
using unit_models::UnitStage;

// The uid is what callers vary; the focus-fire test later finds the same number as the order's
// targetUid.
std::shared_ptr<CombatUnit> cell(std::int32_t uid) {
  auto unit = std::make_shared<CombatUnit>(uid, std::int8_t{1}, Vector3{});
  unit->curLifeRate = 1.0f;
  return unit;
}

struct MarkStage : UnitStage {
  // The ship gets the same uid in its combat unit and its formationUid, and is put in its side's
  // list by hand after creation. Calls that omit the uid share 5, so a second ship on the same
  // side should pass its own.
  ShipBehaviour& Ship(BattleCamp side, const Vector3& at, std::int32_t uid = 5) {
    auto row = UnitStage::Row();
    row->lockTarget = true;
    ShipBehaviour* ship = ShipBehaviorFactory::CreateAttackShip(row, nullptr, side, 0, cell(uid), at, 1, true);
    EXPECT_NE(ship, nullptr);
    ship->formationUid = uid;
    BattleSceneBehaviour::SideOf(*ship).emplace_back(ship);
    return *ship;
  }
};

TEST(ShipMarks, RingsAndLabelsShowRangeAndAlertWithTheBlueprintBonus) {
  MarkStage stage;
  auto row = UnitStage::Row();
  row->EquipedBPData = std::make_shared<Blueprint>();
  // The bonus of 2 widens both rings: the alert range, 12 for a plain ship in the next test,
  // becomes 14 here, and the range ring comes out at 12.
  row->EquipedBPData->property[15] = 2.0f;
  ShipBehaviour* ship = ShipBehaviorFactory::CreateDeployShip(row, nullptr, cell(1), {}, false);
  ASSERT_NE(ship, nullptr);
  EXPECT_FLOAT_EQ(ship->RangeBonus(), 2.0f);
  ASSERT_TRUE(ship->shipRangeMark && ship->shipAlertMark);
  EXPECT_FALSE(ship->shipRangeMark->activeSelf());
  EXPECT_EQ(ship->shipRangeMark->parent(), &ship->gameObject());
  EXPECT_FLOAT_EQ(ship->shipRangeMark->GetComponent<LocationMark>()->Radius(), 12.0f);
  EXPECT_FLOAT_EQ(ship->shipAlertMark->GetComponent<LocationMark>()->Radius(), 14.0f);

  auto& panel = stage.rig.harness().engine().CreateObject("panel");
  auto& box = stage.rig.harness().engine().CreateObject("box", &panel);
  auto& range = box.AddComponent<plat::ui::Label>();
  // The rename has to come before shipPropertyBind, so that the panel then holds children called
  // "range" and "alert", the two labels expected to be filled.
  box.setName("range");
  auto& alertObject = stage.rig.harness().engine().CreateObject("alert", &panel);
  auto& alert = alertObject.AddComponent<plat::ui::Label>();
  ship->shipPropertyBind(panel);
  // The ship moves while the rings are hidden, so finding the alert ring at x = 3 shows that it
  // stands at the ship's current place and not where it was built.
  ship->transform().setPosition({3, 0, 0});
  ship->setShipInfoVisible(true);
  EXPECT_EQ(range.text, "12");
  EXPECT_EQ(alert.text, "14");
  EXPECT_TRUE(ship->shipRangeMark->activeSelf());
  EXPECT_FLOAT_EQ(ship->shipAlertMark->transform().position().x, 3.0f);
  ship->setShipInfoVisible(false);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(ship->shipAlertMark->activeSelf());
}

TEST(ShipMarks, TargetLineIsDrawnOnlyWithinAlertRangeAndEndsWithTheTarget) {
  MarkStage stage;
  testing_support::LogCapture log;
  ShipBehaviour& ship = stage.Ship(BattleCamp::Attacker, {0, 0, 0});
  ShipBehaviour& enemy = stage.Ship(BattleCamp::Defender, {0, 0, 20});
  ASSERT_TRUE(ship.SetTarget(&enemy, true));
  ship.Start_checkLinkTarget();
  plat::LineRenderer& line = *ship.targetLinker;
  EXPECT_FALSE(line.enabled()) << "20 is beyond the alert range of 12";
  // Exactly 12 tests the boundary: a target at the alert range counts as within it. The line is
  // refreshed by the running check, so a frame has to pass first.
  enemy.transform().setPosition({0, 0, 12});
  stage.rig.harness().frames(1);
  EXPECT_TRUE(line.enabled());
  EXPECT_FLOAT_EQ(line.GetPosition(1).z, 12.0f);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "LineRenderer position"), 0) << "the line has its two ends";
  // An inactive target ends the check itself, not just the drawing, which is why LinkRunning is
  // tested as well as the line.
  enemy.gameObject().SetActive(false);
  stage.rig.harness().frames(1);
  EXPECT_FALSE(line.enabled());
  EXPECT_FALSE(ship.LinkRunning());
  // A new target switches the running line off.
  enemy.gameObject().SetActive(true);
  // The earlier check has ended, so it must be started again; the line is then expected at once,
  // with no frame in between.
  ship.Start_checkLinkTarget();
  ShipBehaviour& other = stage.Ship(BattleCamp::Defender, {0, 0, 5}, 6);
  EXPECT_TRUE(line.enabled());
  // SetTarget stops the running check instead of aiming it at the new ship; a caller that wants a
  // line to the new target has to start it again.
  ASSERT_TRUE(ship.SetTarget(&other, true));
  EXPECT_FALSE(line.enabled());
  EXPECT_FALSE(ship.LinkRunning());
}

// The counters live at namespace scope because the listeners are plain functions, with no object
// to hold the counts.
int fireTargets = 0;
int hiddenHands = 0;
void onFireTarget(plat::GameObject*) { ++fireTargets; }
void onHideHand() { ++hiddenHands; }

struct TapStage : MarkStage {
  testing_support::GestureDriver fingers{rig.harness()};
  ShipBehaviour* picked = nullptr;
  // The handles are kept so that the destructor can remove these two listeners; otherwise each new
  // stage would add another pair and one tap would be counted several times.
  Messenger::Handle fire = Messenger::AddListener(EGameEvent::E_SetFireTarget, &onFireTarget);
  Messenger::Handle hand = Messenger::AddListener(EGameEvent::E_HideHand, &onHideHand);

  TapStage() {
    auto& camera = rig.harness().engine().CreateObject("Main Camera");
    camera.setTag("MainCamera");
    camera.AddComponent<plat::Camera>();
    // The ray does not decide what is hit: the answer is whatever Tap stored in picked, with a hit
    // point 10 along the ray, or no hit while picked is null.
    plat::GestureRecognizer::setPicker([this](const plat::Ray& ray) -> std::optional<plat::GesturePick> {
      if (!picked) return std::nullopt;
      return plat::GesturePick{picked->gameObject(), ray.GetPoint(10.0f)};
    });
    fireTargets = hiddenHands = 0;
    // A fresh record per stage keeps orders from an earlier test or loop pass out of
    // focusOrders().
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    rig.Start();
    BattleManager::canSetFire = true;
  }
  // The picker captures this stage, and the editor test's services capture a loop variable by
  // reference, so both must be cleared before those objects are gone.
  ~TapStage() {
    plat::GestureRecognizer::setPicker(nullptr);
    Messenger::RemoveListener(fire);
    Messenger::RemoveListener(hand);
    fleetServices() = {};
  }
  // The recognizer is ensured and picked is set before the finger goes down. The screen point is
  // arbitrary, as the picker ignores it.
  void Tap(ShipBehaviour& ship) {
    plat::EnsureGesture<plat::TapRecognizer>(ship.gameObject(), "OnTap");
    picked = &ship;
    fingers.tap({480, 320});
  }
  // Counts focus-fire orders for the whole life of the stage, so a refused second tap shows as an
  // unchanged number, not as zero.
  std::size_t focusOrders() const {
    std::size_t n = 0;
    for (const auto& action : BattleSceneBehaviour::record->actions) n += dynamic_cast<PointFireReAction*>(action.get()) != nullptr;
    return n;
  }
};

TEST(ShipMarks, TapOnADefendingShipOrdersFocusFire) {
  TapStage stage;
  // Against the alert range of 12, the first attacker is 8 from the enemy and can take the order,
  // while the second is 40 - 8 = 32 away and cannot.
  ShipBehaviour& attacker = stage.Ship(BattleCamp::Attacker, {0, 0, 0}, 1);
  ShipBehaviour& far = stage.Ship(BattleCamp::Attacker, {0, 0, 40}, 2);
  ShipBehaviour& enemy = stage.Ship(BattleCamp::Defender, {0, 0, 8}, 9);
  stage.Tap(enemy);
  EXPECT_TRUE(enemy.PlayWarningEffect());
  EXPECT_EQ(fireTargets, 1);
  EXPECT_EQ(hiddenHands, 1);
  ASSERT_EQ(stage.focusOrders(), 1u);
  EXPECT_EQ(dynamic_cast<PointFireReAction&>(*BattleSceneBehaviour::record->actions.front()).targetUid, 9);
  // Carried out (here at once, without the units' step after it).
  BattleSceneBehaviour::record->actions.front()->replayAction();
  // Replaying the order gives the near attacker a LockState on the enemy, and the same ship must
  // also be its target with the line check running.
  auto* locked = dynamic_cast<LockState*>(attacker.mAIState.get());
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->Target.get(), &enemy);
  EXPECT_EQ(attacker.target(), &enemy);
  EXPECT_TRUE(attacker.LinkRunning());
  EXPECT_NE(far.target(), &enemy) << "the target is beyond its alert range";
  EXPECT_FALSE(far.LinkRunning());
  // An attacking ship is no focus-fire target.
  stage.Tap(attacker);
  EXPECT_FALSE(attacker.PlayWarningEffect());
  EXPECT_EQ(stage.focusOrders(), 1u);
}

TEST(ShipMarks, TheLevelLabelShowsTheEquipmentLevel) {
  MarkStage stage;
  ShipBehaviour& ship = stage.Ship(BattleCamp::Defender, {});
  // The level is set before BindUnitInfo, since the label text is expected straight after that
  // call.
  ship.ship()->equipLevel = 3;
  auto& info = stage.rig.harness().engine().CreateObject("info");
  stage.rig.harness().engine().CreateObject("name", &info).AddComponent<plat::ui::Label>();
  auto& level = stage.rig.harness().engine().CreateObject("level", &info).AddComponent<plat::ui::Label>();
  ship.BindUnitInfo(info);
  EXPECT_EQ(level.text, "shipLevel-3");
}

TEST(ShipMarks, NoFocusFireInEvpReplayAttackFleetOrWhileMovingTheView) {
  struct Case {
    BattleType mode;
    bool replay;
    bool translating;
    bool canSetFire;
  };
  // Each row changes one condition against NONE, false, false, true, so a failing row points to
  // the single check that let the tap through.
  const Case cases[] = {{BattleType::EVP, false, false, true},
                        {BattleType::NONE, true, false, true},
                        {BattleType::SLG_ATTACK_FORMATION, false, false, true},
                        {BattleType::AtkFleet_Drill, false, false, true},
                        {BattleType::NONE, false, true, true},
                        {BattleType::NONE, false, false, false}};
  for (const Case& c : cases) {
    TapStage stage;
    ShipBehaviour& enemy = stage.Ship(BattleCamp::Defender, {0, 0, 8}, 9);
    // The flags are set after the stage is built, because its constructor turns canSetFire on and
    // would undo the last row.
    BattleManager::battleMode = c.mode;
    BattleSceneBehaviour::inReplayMode = c.replay;
    BattleManager::isTranslating = c.translating;
    BattleManager::canSetFire = c.canSetFire;
    stage.Tap(enemy);
    EXPECT_FALSE(enemy.PlayWarningEffect()) << int(c.mode) << c.replay << c.translating;
    EXPECT_EQ(stage.focusOrders(), 0u);
    // Neither the TapStage constructor nor its destructor sets the replay flag, so it is put back
    // here.
    BattleSceneBehaviour::inReplayMode = false;
  }
}

TEST(ShipMarks, AShipHiddenFromFindingIsNoFocusFireTargetUntilTheBuffEnds) {
  TapStage stage;
  ShipBehaviour& enemy = stage.Ship(BattleCamp::Defender, {0, 0, 8}, 9);
  auto* hiding = dynamic_cast<HidingBuff*>(enemy.AddBattleBuff(stage.rig.Row(2)));
  ASSERT_NE(hiding, nullptr);
  // The test flips the buff's own flag while the buff stays on the ship, so the answer has to be
  // read from the flag at each call and not stored when the buff is added.
  hiding->canBeFind = false;
  EXPECT_FALSE(enemy.CanBeSetFireTar());
  hiding->canBeFind = true;
  EXPECT_TRUE(enemy.CanBeSetFireTar());
  // Being divided hides the ship on its own, even though the buff now allows finding it.
  enemy.divided = true;
  EXPECT_FALSE(enemy.CanBeFind());
}

TEST(ShipMarks, TapInTheDefenceEditorEntersEditModeUnlessAdding) {
  // Mode 2 enters edit mode and must place no order; mode 1 is adding, where the same tap must
  // leave the editor alone and place one order.
  for (std::int32_t mode : {2, 1}) {
    TapStage stage;
    ShipBehaviour& ship = stage.Ship(BattleCamp::Defender, {0, 0, 8}, 9);
    int entered = 0;
    fleetServices().inDefendEditMode = [] { return true; };
    fleetServices().editModeIndex = [mode] { return mode; };
    fleetServices().enterEditMode = [&entered](ArmerBehavior&) { ++entered; };
    auto& ui = stage.rig.harness().engine().CreateObject("ui").AddComponent<Corvane::UI::UIManager>();
    ui.currentTag = Corvane::UI::UiTag::DefendEdit;
    stage.Tap(ship);
    EXPECT_EQ(entered, mode == 2 ? 1 : 0);
    EXPECT_EQ(stage.focusOrders(), mode == 2 ? 0u : 1u) << "adding mode falls through to focus fire";
  }
}

}  // namespace
