/*
 * Checks which bus event, payload and game state make each trigger event class fire, and after
 * what delay. Most checks are table rows of an event, a function that raises something on the bus
 * and the expected answer; the fixture hooks the event to a temporary trigger, raises, reads the
 * journal, then releases and raises again to prove silence. Delayed classes are driven by a
 * settable clock and by explicit scans of the timer service. The journal and the battle flags are
 * static, so tests clear or restore them.
 */
#include "guide/trigger/BusEvents.h"
#include "guide/trigger/ListenedEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Messenger.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Refinery.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "player/production/PipelineData.h"
#include "guide/trigger/Trigger.h"
#include "guide/trigger/TriggerManager.h"
#include "scene/camera/TBOrbit.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/Harness.h"
#include "tests/guide/trigger/TriggerRig.h"

namespace {

using Corvane::UI::UiTag;

std::shared_ptr<Building> eventBuilding(std::int8_t type) {
  auto b = std::make_shared<Building>();
  b->type = type;
  return b;
}

// Hooks one event to a trigger recording its firings, raises the bus event, and
// tells whether the trigger fired; then releases it and checks that it is silent.
class TriggerEvents : public ::testing::Test {
 protected:
  TriggerEvents() { trigger_tests::journal().clear(); }

  // Sees immediate firings only, because the journal is read straight after raise(). The function
  // is called twice, so it must be repeatable. The event is released at the end, which lets a
  // caller pass the same object in again.
  bool fires(const std::shared_ptr<Corvane::Trigger::Event>& event, const std::function<void()>& raise) {
    auto t = std::make_shared<Corvane::Trigger::Trigger>();
    t->events = {event};
    t->actions = {trigger_tests::note("fired")};
    t->init();
    // Cleared after init so that an entry can come from nothing but the raise that follows.
    trigger_tests::journal().clear();
    raise();
    const bool fired = !trigger_tests::journal().empty();
    t->release();
    trigger_tests::journal().clear();
    // The second raise is identical to the first. An event that passed its test before must now
    // stay silent, which shows that release() took its listener off the bus.
    raise();
    EXPECT_TRUE(trigger_tests::journal().empty()) << event->ToString() << " still heard after Release";
    return fired;
  }
};

// An event, the bus event raised, and whether the event fires for it.
struct EventCase {
  // Printed when a row fails, since the loops share one assertion for the whole table.
  const char* name;
  std::shared_ptr<Corvane::Trigger::Event> event;
  std::function<void()> raise;
  bool fires;
};

template <class E>
std::shared_ptr<E> eventWith(const std::function<void(E&)>& set) {
  // Callers name the class explicitly, as in eventWith<WhenEnterUI>(...), because E cannot be
  // deduced from a lambda passed for a std::function parameter.
  auto e = std::make_shared<E>();
  set(*e);
  return e;
}

TEST_F(TriggerEvents, EachEventFiresForWhatPassesItsTestOnly) {
  // The builders capture their argument by value, since the setter or the raise runs after the
  // builder's parameter would have gone.
  auto select = [](std::int32_t type) { return eventWith<WhenSelectBuilding>([=](WhenSelectBuilding& e) { e.buildingType = type; }); };
  auto click = [](std::int32_t type) { return eventWith<WhenClickBuilding>([=](WhenClickBuilding& e) { e.buildingType = type; }); };
  auto enter = [](UiTag tag) { return eventWith<WhenEnterUI>([=](WhenEnterUI& e) { e.ui = tag; }); };
  // The building's type is 8 bits wide while the event's buildingType is 32, which is why the
  // table has a row for a value that does not fit.
  auto selected = [](std::int8_t type) {
    return [type] { Messenger::Broadcast(EGameEvent::E_buildSelectEvent, eventBuilding(type)); };
  };
  auto clicked = [](std::int8_t type) {
    return [type] { Messenger::Broadcast(EGameEvent::E_clickbuildingEvent, eventBuilding(type)); };
  };
  auto entered = [](UiTag tag) { return [tag] { Messenger::Broadcast(EGameEvent::E_UiSwitch_EnterUI, tag); }; };
  // Type 0 stands for any building in the select rows. A wanted type is narrowed before the
  // comparison: 256 + 3 = 259 keeps 3 in its low 8 bits and so matches a building of type 3. The
  // last row raises the very panel named in toUi and still expects no firing, because there is no
  // panel manager to consult.
  const EventCase cases[] = {
      {"select: the type", select(3), selected(3), true},
      {"select: another type", select(3), selected(4), false},
      {"select: 0 is any", select(0), selected(9), true},
      {"select: compared as 8 bits", select(256 + 3), selected(3), true},
      {"click: the type", click(5), clicked(5), true},
      {"click: another", click(5), clicked(6), false},
      {"enter: the panel", enter(UiTag::MainScreen), entered(UiTag::MainScreen), true},
      {"enter: another panel", enter(UiTag::MainScreen), entered(UiTag::StarMap), false},
      {"missions changed",
       std::make_shared<WhenMissionRefresh>(),
       [] { Messenger::Broadcast(EGameEvent::E_missionsChange, std::make_shared<Player::MissionMap>()); }, true},
      {"main ready", std::make_shared<WhenMainReady>(), [] { Messenger::Broadcast(EGameEvent::E_WhenMainReady); }, true},
      {"tap to continue", std::make_shared<WhenTapToContinue>(), [] { Messenger::Broadcast(EGameEvent::E_TapToContinue); }, true},
      {"back without a panel manager", eventWith<WhenBackUI>([](WhenBackUI& e) { e.toUi = UiTag::MainScreen; }),
       entered(UiTag::MainScreen), false},
  };
  for (const EventCase& c : cases) EXPECT_EQ(fires(c.event, c.raise), c.fires) << c.name;
}

TEST_F(TriggerEvents, TextFormsShowAnyForZero) {
  // The texts are compared exactly, so the lower-case c in "WhenclickBuilding" is part of what is
  // checked. A default panel tag prints as None rather than any.
  EXPECT_EQ(WhenSelectBuilding().ToString(), "[WhenSelectBuilding(any)]");
  EXPECT_EQ(eventWith<WhenClickBuilding>([](WhenClickBuilding& e) { e.buildingType = 4; })->ToString(), "[WhenclickBuilding(4)]");
  EXPECT_EQ(WhenEnterUI().ToString(), "[WhenEnterUI:None]");
}

template <class T>
std::shared_ptr<T> row(const std::function<void(T&)>& set) {
  // Same pattern as eventWith, for table rows: fields that the setter leaves alone keep their
  // defaults, so a case shows just the fields it depends on.
  auto r = std::make_shared<T>();
  set(*r);
  return r;
}

// The two numbers serve different events. Selecting and installing compare the sid, so fort(9, 1)
// passes for 9; adding compares the type, so fort(1, 2) passes for 2.
std::shared_ptr<Fort> fort(std::int16_t sid, std::int8_t type) {
  return row<Fort>([=](Fort& f) { f.sid = sid; f.type = type; });
}

// Only ships and buildings get a row to carry the type. For another kind rowType is dropped, so
// button(guard, 3) has no type that could match a wanted 3.
std::shared_ptr<DefendUnitButton> button(DefendUnitType kind, std::int8_t rowType) {
  auto b = std::make_shared<DefendUnitButton>(DefendUnitButton::RemoveCallback{});
  b->buttonClass = kind;
  if (kind == DefendUnitType::ship) b->m_ship = row<Ship>([=](Ship& s) { s.type = rowType; });
  if (kind == DefendUnitType::building) b->m_refine = row<RefineBuilding>([=](RefineBuilding& r) { r.type = rowType; });
  return b;
}

template <class... Values>
std::function<void()> raising(EGameEvent event, Values... values) {
  // The values are copied into the closure, so the raise can run repeatedly after the arguments
  // are gone. A pointer is copied as a pointer: the object behind it, such as the target below,
  // must outlive the cases.
  return [=] { Messenger::Broadcast(event, values...); };
}

// Every class without a payload fires at its own bus event, and not at another's.
TEST_F(TriggerEvents, EveryClassWithoutAPayloadFiresAtItsOwnBusEventOnly) {
  // Registration comes before the loadEvent calls, which are expected to return an object for each
  // kind listed here.
  RegisterListenedEvents();
  using E = Corvane::Trigger::Events;
  // The pairs are spelled out because the names do not always correspond: WhenAllFleetJump listens
  // to E_BattleFleetSendOver and WhenEndOfDeformation to E_Translating_Over. A new class of this
  // sort needs its own pair.
  const std::pair<E, EGameEvent> kinds[] = {
      {E::WhenBattleReady, EGameEvent::E_BattleReady}, {E::WhenBattleEnd, EGameEvent::E_BattleEnd},
      {E::WhenAllFleetJump, EGameEvent::E_BattleFleetSendOver}, {E::WhenClickStar, EGameEvent::E_clickStar},
      {E::WhenSendColonizeShip, EGameEvent::E_SendColonizeShip}, {E::WhenDriveFlagShip, EGameEvent::E_DriveShip},
      {E::WhenShotAmmo, EGameEvent::E_ClickAmmo}, {E::WhenUnDriveFlagShip, EGameEvent::E_UndriveShip},
      {E::WhenShipJumpToBattle, EGameEvent::E_OnShipJump}, {E::WhenColonizeUpgradeShow, EGameEvent::E_ShowUpgradePanel},
      {E::WhenDragCrystalSlider, EGameEvent::E_OnDrageCrystal}, {E::WhenSelectBattleReport, EGameEvent::E_OnOpenBattleReport},
      {E::WhenShipEquipShow, EGameEvent::E_equipShow}, {E::WhenSelectShip, EGameEvent::E_selShip},
      {E::WhenShipEquipHide, EGameEvent::E_WhenShipEquipHide}, {E::WhenBlueMapOver, EGameEvent::E_WhenBlueMapOver},
      {E::WhenBlueMapShow, EGameEvent::E_WhenBlueMapShow}, {E::WhenBlueMapEnd, EGameEvent::E_WhenBlueMapEnd},
      {E::WhenBlueMapEquip, EGameEvent::E_WhenBlueMapEquip}, {E::WhenSelectAmmoReady, EGameEvent::E_WhenChangeAmmo},
      {E::WhenBlueMapFinish, EGameEvent::E_WhenBlueMapFinish}, {E::WhenSelectAmmoFinish, EGameEvent::E_WhenSelectAmmoFinish},
      {E::WhenSelectBattleListTwo, EGameEvent::E_WhenSelectBattleListTwo}, {E::WhenSelectHeavyShip, EGameEvent::E_WhenSelectHeavyShip},
      {E::WhenOpenTimeHourPage, EGameEvent::E_WhenOpenTimeHourPage}, {E::WhenCamerRotateEnd, EGameEvent::E_WhenCamerRotateEnd},
      {E::WhenOpenMaterialShop, EGameEvent::E_Open_MaterialShop}, {E::WhenSelectFactoryShip, EGameEvent::E_Select_Factory_Ship},
      {E::WhenOpenProduceColonizePanel, EGameEvent::E_OpenProduceColonize_Panel},
      {E::WhenChooseDeployGuard, EGameEvent::E_Choose_Deploy_Guard}, {E::WhenOnclickAtkFleet, EGameEvent::E_Onclick_AtkFleet},
      {E::WhenOpenSlgAtkFleet, EGameEvent::E_Open_SlgAtkFleet}, {E::WhenOpenSlgColoFleet, EGameEvent::E_Open_SlgColoFleet},
      {E::WhenCollectRes, EGameEvent::E_Colloect_Res}, {E::WhenOnclickColoFleet, EGameEvent::E_Onclick_ColoFleet},
      {E::WhenOnclickAddSlgColo, EGameEvent::E_Onclick_AddSlgColo}, {E::WhenRefreshSlgColonize, EGameEvent::E_RefreshSlgColonize},
      {E::WhenOnSelectSLGColon, EGameEvent::E_OnSelect_SLGColon}, {E::WhenMoveSlgColo, EGameEvent::E_BeginMove_Colo},
      {E::WhenBuildingUpPanelOpen, EGameEvent::E_Open_Building_UpPanel}, {E::WhenCloseSlgRule, EGameEvent::E_SLG_Close_Rule},
      {E::WhenCanDriveShip, EGameEvent::E_WhenCanDriveShip}, {E::WhenOnclickMoveGuide, EGameEvent::E_WhenOnclickMoveGuide},
      {E::WhenDriveShipGuideFire, EGameEvent::E_DriveShip_Cannon_Fire}, {E::WhenTapToGuideMask, EGameEvent::E_Tap_To_Guide_Mask},
      {E::WhenOpenSelectMatchModelPanel, EGameEvent::E_OpenSelectMatchPanel}, {E::WhenEndOfDeformation, EGameEvent::E_Translating_Over},
      {E::WhenBattleStart, EGameEvent::E_BattleStart}, {E::WhenDriveShipCanTurnRound, EGameEvent::E_WhenDriveShipCanTurnRound},
  };
  for (const auto& [kind, busEvent] : kinds) {
    const auto event = Corvane::Trigger::Event::loadEvent(kind);
    ASSERT_NE(event, nullptr) << static_cast<int>(kind);
    EXPECT_TRUE(fires(event, raising(busEvent))) << event->ToString();
    // E_WhenMainReady serves as the foreign event because no kind in the table listens to it. The
    // same object is hooked again here, which works because the first fires() released it.
    EXPECT_FALSE(fires(event, raising(EGameEvent::E_WhenMainReady))) << event->ToString();
  }
  // These two are only created, hooked and unhooked; no bus event is raised for them.
  for (const E kind : {E::WhenBuildingUpgradeClick, E::WhenEquipProduceShow}) {
    const auto event = Corvane::Trigger::Event::loadEvent(kind);
    ASSERT_NE(event, nullptr);
    event->init();
    event->Release();
  }
}

TEST_F(TriggerEvents, PayloadsPassTheirFieldsTestsWithZeroAsAnyOnlyWhereMarked) {
  testing_support::Harness h;
  // Handed to the bus by address in the range and fire target rows. It belongs to the harness,
  // which is declared first and so outlives the cases.
  plat::GameObject& target = h.engine().CreateObject("Target");
  auto star = [](std::int16_t sid) { return eventWith<WhenSelectStar>([=](WhenSelectStar& e) { e.fieldStarSid = sid; }); };
  auto starRaised = [](std::int16_t sid) {
    return raising(EGameEvent::E_SelectStar, row<FieldStar>([=](FieldStar& f) { f.sid = sid; }));
  };
  // Unlike the star above, a wanted 0 is compared literally here, so started(0) does not fire for
  // a building of type 3. The build-over, refinery and turret production events follow the same
  // rule.
  auto started = [](std::int8_t type) { return eventWith<WhenBuildingStartBuild>([=](WhenBuildingStartBuild& e) { e.buildingType = type; }); };
  auto over = [](std::int8_t type) { return eventWith<WhenBuildingBuildOver>([=](WhenBuildingBuildOver& e) { e.buildingType = type; }); };
  auto refineStart = [](std::int32_t type) { return eventWith<WhenrefineStartBuild>([=](WhenrefineStartBuild& e) { e.refineType = type; }); };
  auto refineOver = [](std::int32_t type) { return eventWith<WhenrefindoverBuild>([=](WhenrefindoverBuild& e) { e.refineType = type; }); };
  auto refinery = [](std::int8_t type) { return row<RefineBuilding>([=](RefineBuilding& r) { r.type = type; }); };
  auto produce = [](std::int32_t state) { return eventWith<WhenEnterTurretProduce>([=](WhenEnterTurretProduce& e) { e.state = state; }); };
  auto produceSelect = [](std::int32_t sid) { return eventWith<WhenSelectTurretProduce>([=](WhenSelectTurretProduce& e) { e.sid = sid; }); };
  // A count of 0 accepts any count once the type matches. A type of 0 passes before the count
  // matters: build(0, 5) fires for a queued ship of type 2 with count 4.
  auto build = [](std::int8_t type, std::int32_t count) {
    return eventWith<WhenBuildShip>([=](WhenBuildShip& e) { e.shipType = type; e.buildCount = count; });
  };
  auto queued = [](std::int8_t type, std::int32_t count) {
    return raising(EGameEvent::E_AddShipPipe, std::int8_t{0},
                   row<PipelineData>([=](PipelineData& d) { d.m_type = type; d.m_buildCount = count; }));
  };
  // With 0 the event passes even when the broadcast carries a null turret, while a wanted row such
  // as 9 needs a turret to compare with and fails on null.
  auto selectTurret = [](std::int16_t sid) { return eventWith<WhenSelectTurret>([=](WhenSelectTurret& e) { e.turretSid = sid; }); };
  auto install = [](std::int16_t sid) { return eventWith<WhenInstallTurret>([=](WhenInstallTurret& e) { e.turretSid = sid; }); };
  auto installed = [](std::int16_t sid) {
    // The station is null and only the fort's sid varies between the two install cases, so the
    // outcome rests on the row installed.
    return raising(EGameEvent::E_OnInstallTurret, std::shared_ptr<ColonizeStation>(), std::int8_t{2}, fort(sid, 1));
  };
  auto added = [](std::int8_t type) { return eventWith<WhenTurretAdd>([=](WhenTurretAdd& e) { e.turretType = type; }); };
  // Listens to two bus events. A single ship's change is compared by type, while a change of the
  // whole list passes untested, even with the empty map used below.
  auto count = [](std::int8_t type) { return eventWith<WhenShipCountChange>([=](WhenShipCountChange& e) { e.shipType = type; }); };
  auto shipChanged = [](std::int8_t type) { return raising(EGameEvent::E_SingleShipChange, row<Ship>([=](Ship& s) { s.type = type; })); };
  auto chooseShip = [](std::int8_t type) { return eventWith<WhenFormationChooseShip>([=](WhenFormationChooseShip& e) { e.shipType = type; }); };
  // Kind and sample are separate tests and both must pass. A wanted sample of 0 skips the type
  // comparison but not the kind, so (ship, 0) still rejects a building. Without a button nothing
  // passes, not even (any, 0).
  auto selected = [](DefendUnitType kind, std::int8_t sample) {
    return eventWith<WhenDefendUnitSelected>([=](WhenDefendUnitSelected& e) { e.unitType = kind; e.sampleType = sample; });
  };
  auto deployed = [](DefendUnitType kind, std::int8_t sample) {
    return eventWith<WhenDefendUnitDeploy>([=](WhenDefendUnitDeploy& e) { e.unitType = kind; e.sampleType = sample; });
  };
  auto buttonSelected = [](DefendUnitType kind, std::int8_t rowType) {
    return raising(EGameEvent::E_defendUnitSelected, button(kind, rowType));
  };
  // Both coordinates have to match in their own place: a wanted (3, 4) rejects a raised (4, 3).
  auto plot = [](std::int32_t x, std::int32_t y) { return eventWith<WhenSelectedPlot>([=](WhenSelectedPlot& e) { e.m_x = x; e.m_y = y; }); };
  auto tab = [](std::int32_t index) { return eventWith<WhenChooseEquipstoreTap>([=](WhenChooseEquipstoreTap& e) { e.index = index; }); };
  // The wanted target is given by name and compared with the name of the game object in the
  // broadcast.
  auto attacked = [](const char* name) { return eventWith<WhenEnterShipAttackRange>([=](WhenEnterShipAttackRange& e) { e.m_name = name; }); };
  auto gesture = [](GestureType type) { return eventWith<WhenPalmetry>([=](WhenPalmetry& e) { e.gestureType = type; }); };
  // The kind decides, whatever the recogniser's event name.
  auto recognised = [](plat::GestureKind kind) {
    plat::Gesture g;
    g.eventName = "OnAnything";
    g.kind = kind;
    return raising(EGameEvent::E_OnGestureEvent, g);
  };
  // Rows come mostly in pairs, one that passes and one that differs in a single value, so a
  // failing name points at the comparison concerned. For fleets the index 0 is a real selection
  // and -1 means deselected. The pinch kind is matched by GestureType::Pitch. The separate
  // finger-click bus event counts as a tap, so it satisfies a wanted Tap and not a wanted Drag.
  const EventCase cases[] = {
      {"star: the row", star(7), starRaised(7), true},
      {"star: another row", star(7), starRaised(8), false},
      {"star: 0 is any", star(0), starRaised(8), true},
      {"start build: 0 matches only 0", started(0), raising(EGameEvent::E_BuildStart, eventBuilding(3)), false},
      {"start build: the type", started(3), raising(EGameEvent::E_BuildStart, eventBuilding(3)), true},
      {"build over: 0 matches only 0", over(0), raising(EGameEvent::E_BuildOver, eventBuilding(2)), false},
      {"build over: the type", over(1), raising(EGameEvent::E_BuildOver, eventBuilding(1)), true},
      {"refinery started: 0 matches only 0", refineStart(0), raising(EGameEvent::E_REFINE_BLD_START, refinery(5)), false},
      {"refinery started: the type", refineStart(5), raising(EGameEvent::E_REFINE_BLD_START, refinery(5)), true},
      {"refinery over: 0 matches only 0", refineOver(0), raising(EGameEvent::E_REFINE_BLD_OVER, refinery(5)), false},
      {"refinery over: the type", refineOver(5), raising(EGameEvent::E_REFINE_BLD_OVER, refinery(5)), true},
      {"turret produce: 0 matches only 0", produce(0), raising(EGameEvent::E_TurretUIEnterProduce, std::int32_t{1}), false},
      {"turret produce: the state", produce(1), raising(EGameEvent::E_TurretUIEnterProduce, std::int32_t{1}), true},
      {"produce select: 0 matches only 0", produceSelect(0), raising(EGameEvent::E_OnTurretProduceSelect, std::int16_t{4}), false},
      {"produce select: the row", produceSelect(4), raising(EGameEvent::E_OnTurretProduceSelect, std::int16_t{4}), true},
      {"build ship: type and count", build(3, 5), queued(3, 5), true},
      {"build ship: another count", build(3, 5), queued(3, 4), false},
      {"build ship: any count", build(3, 0), queued(3, 4), true},
      {"build ship: another type", build(3, 0), queued(2, 4), false},
      {"build ship: type 0 is any", build(0, 5), queued(2, 4), true},
      {"fleet selected", std::make_shared<WhenSelectFleet>(), raising(EGameEvent::E_OnSelectFleet, std::int32_t{0}), true},
      {"fleet deselected", std::make_shared<WhenSelectFleet>(), raising(EGameEvent::E_OnSelectFleet, std::int32_t{-1}), false},
      {"turret selected: 0 passes without a turret", selectTurret(0), raising(EGameEvent::E_OnSelectTurret, std::shared_ptr<Fort>()), true},
      {"turret selected: a row needs a turret", selectTurret(9), raising(EGameEvent::E_OnSelectTurret, std::shared_ptr<Fort>()), false},
      {"turret selected: the row", selectTurret(9), raising(EGameEvent::E_OnSelectTurret, fort(9, 1)), true},
      {"turret installed: the row", install(9), installed(9), true},
      {"turret installed: another row", install(9), installed(8), false},
      {"turret added: the type", added(2), raising(EGameEvent::E_OnFortAdded, fort(1, 2)), true},
      {"turret added: another type", added(2), raising(EGameEvent::E_OnFortAdded, fort(1, 3)), false},
      {"ship count: the type", count(4), shipChanged(4), true},
      {"ship count: another type", count(4), shipChanged(5), false},
      {"ship count: the whole list", count(4),
       raising(EGameEvent::E_AllShipChange, std::make_shared<std::map<std::int8_t, std::shared_ptr<Ship>>>()), true},
      {"formation ship: 0 is any", chooseShip(0), raising(EGameEvent::E_formationChooseShip, std::int8_t{6}), true},
      {"formation ship: another", chooseShip(5), raising(EGameEvent::E_formationChooseShip, std::int8_t{6}), false},
      {"unit selected: kind and row", selected(DefendUnitType::ship, 3), buttonSelected(DefendUnitType::ship, 3), true},
      {"unit selected: another row", selected(DefendUnitType::ship, 3), buttonSelected(DefendUnitType::ship, 4), false},
      {"unit selected: another kind", selected(DefendUnitType::ship, 0), buttonSelected(DefendUnitType::building, 3), false},
      {"unit selected: a refinery's type", selected(DefendUnitType::any, 3), buttonSelected(DefendUnitType::building, 3), true},
      {"unit selected: a guard has no row type", selected(DefendUnitType::any, 3), buttonSelected(DefendUnitType::guard, 3), false},
      {"unit selected: sample 0 is any", selected(DefendUnitType::guard, 0), buttonSelected(DefendUnitType::guard, 0), true},
      {"unit selected: no button", selected(DefendUnitType::any, 0),
       raising(EGameEvent::E_defendUnitSelected, std::shared_ptr<DefendUnitButton>()), false},
      {"unit deployed: kind", deployed(DefendUnitType::building, 0),
       raising(EGameEvent::E_defendUnitDeployed, button(DefendUnitType::building, 2)), true},
      {"plot: the cell", plot(3, 4), raising(EGameEvent::E_Selected_Plot, std::int32_t{3}, std::int32_t{4}), true},
      {"plot: another cell", plot(3, 4), raising(EGameEvent::E_Selected_Plot, std::int32_t{4}, std::int32_t{3}), false},
      {"warehouse page", tab(1), raising(EGameEvent::E_Choose_Equipstore_Tap, std::int32_t{1}), true},
      {"another warehouse page", tab(1), raising(EGameEvent::E_Choose_Equipstore_Tap, std::int32_t{0}), false},
      {"attack range: the target", attacked("Target"), raising(EGameEvent::E_WhenEnterShipAttackRange, &target), true},
      {"attack range: another target", attacked("Other"), raising(EGameEvent::E_WhenEnterShipAttackRange, &target), false},
      {"fire target", std::make_shared<WhenSetFireTarget>(), raising(EGameEvent::E_SetFireTarget, &target), true},
      {"equip worn", std::make_shared<WhenEquipupgrade>(),
       raising(EGameEvent::E_EQUIP_SHIP_WEAR_RSP, std::shared_ptr<Equipment>(), std::uint8_t{2}), true},
      {"formation change: not tested", std::make_shared<WhenFormationChange>(), raising(EGameEvent::E_formationChange, std::int32_t{8}), true},
      {"gesture: a tap", gesture(GestureType::Tap), recognised(plat::GestureKind::Tap), true},
      {"gesture: a drag", gesture(GestureType::Drag), recognised(plat::GestureKind::Drag), true},
      {"gesture: a pinch", gesture(GestureType::Pitch), recognised(plat::GestureKind::Pinch), true},
      {"gesture: a drag is no tap", gesture(GestureType::Tap), recognised(plat::GestureKind::Drag), false},
      {"gesture: a swipe never passes", gesture(GestureType::Tap), recognised(plat::GestureKind::Swipe), false},
      {"gesture: a finger down never passes", gesture(GestureType::Tap), recognised(plat::GestureKind::Finger), false},
      {"gesture: one made by hand never passes", gesture(GestureType::Tap), recognised(plat::GestureKind::None), false},
      {"gesture: the hand tapped", gesture(GestureType::Tap), raising(EGameEvent::E_m_OnfingerClick), true},
      {"gesture: the hand tapped is no drag", gesture(GestureType::Drag), raising(EGameEvent::E_m_OnfingerClick), false},
  };
  for (const EventCase& c : cases) EXPECT_EQ(fires(c.event, c.raise), c.fires) << c.name;

  // The start event is raised exactly as in the table of payload-free classes, where it fires; the
  // replay flag alone silences it. The flag is static and must be put back, and EXPECT lets the
  // test run on to that line after a failure.
  BattleSceneBehaviour::inReplayMode = true;
  EXPECT_FALSE(fires(std::make_shared<WhenBattleStart>(), raising(EGameEvent::E_BattleStart))) << "a replay starts";
  BattleSceneBehaviour::inReplayMode = false;
  // Works like the replay flag for this one class: with driveShipguide4 unset the same bus event
  // makes it fire, as the earlier table expects.
  BattleManager::driveShipguide4 = true;
  EXPECT_FALSE(fires(std::make_shared<WhenDriveShipCanTurnRound>(), raising(EGameEvent::E_WhenDriveShipCanTurnRound)));
  BattleManager::driveShipguide4 = false;
}

// With the engine installed, the scene's own recognisers reach a live gesture event: the
// orbit camera's drags, named "OnDefaultDrag" and "OnOneFingerDrag", count as drags.
TEST_F(TriggerEvents, GestureEventsHearTheOrbitCamerasRecognisers) {
  testing_support::Harness h;
  testing_support::GestureDriver fingers(h);
  // Installed before the gestures are made and before fires() hooks an event, since the
  // recognisers' results have to travel through the engine's wiring to the bus.
  Corvane::Trigger::InstallTriggerEngine();
  h.engine().CreateObject("Main Camera").AddComponent<TBOrbit>();
  h.frames(1);  // its Start adds the recognisers
  auto gesture = [](GestureType type) { return eventWith<WhenPalmetry>([=](WhenPalmetry& e) { e.gestureType = type; }); };
  // These closures refer to the local driver by reference, so they are valid only within this
  // test. Each call plays the full gesture, which fires() does once live and once released.
  const std::function<void()> drag = [&] { fingers.drag({100, 100}, {300, 140}, 4); };
  const std::function<void()> pinch = [&] { fingers.pinch({480, 320}, 100.0f, 300.0f, 4); };
  const std::function<void()> tap = [&] { fingers.tap({480, 320}); };
  // Each gesture is tried against its own type, and the drag and pinch also against another one,
  // so that a recogniser reacting to the wrong movement would show up.
  const EventCase cases[] = {
      {"a drag", gesture(GestureType::Drag), drag, true},      {"a pinch", gesture(GestureType::Pitch), pinch, true},
      {"a tap", gesture(GestureType::Tap), tap, true},         {"a pinch is no drag", gesture(GestureType::Drag), pinch, false},
      {"a drag is no pinch", gesture(GestureType::Pitch), drag, false}, {"a drag is no tap", gesture(GestureType::Tap), drag, false},
  };
  for (const EventCase& c : cases) EXPECT_EQ(fires(c.event, c.raise), c.fires) << c.name;
  // The engine's hooks and mainOrbit are static and would outlive this harness, so both are
  // cleared before it is destroyed.
  Corvane::Trigger::UninstallTriggerEngine();
  TBOrbit::mainOrbit.reset();
}

TEST_F(TriggerEvents, TheAttackRangeEventFiresOnceUntilActivatedAgain) {
  testing_support::Harness h;
  plat::GameObject& target = h.engine().CreateObject("Target");
  auto event = std::make_shared<WhenEnterShipAttackRange>();
  event->m_name = "Target";
  auto t = std::make_shared<Corvane::Trigger::Trigger>();
  t->events = {event};
  t->actions = {trigger_tests::note("fired")};
  t->init();
  // Two identical broadcasts leave one journal entry: the event remembers that it has fired and
  // ignores the second.
  for (int i = 0; i < 2; ++i) Messenger::Broadcast(EGameEvent::E_WhenEnterShipAttackRange, &target);
  EXPECT_EQ(trigger_tests::journal(), std::vector<std::string>{"ran fired"});
  t->release();
  // Activation resets that memory. One more broadcast brings the journal to two entries, one for
  // each activation.
  t->init();
  Messenger::Broadcast(EGameEvent::E_WhenEnterShipAttackRange, &target);
  EXPECT_EQ(trigger_tests::journal().size(), 2u) << "live again";
  t->release();
}

// Delayed classes on the timer service's 0.1 s scans, with a settable timer clock.
class TriggerDelays : public TriggerEvents {
 protected:
  TriggerDelays() {
    // The clock reads this fixture's member, so a test moves time by assigning to now. Timers left
    // over from elsewhere are dropped next, so that scans run only what the test itself started.
    setTimerClock([this] { return now; });
    TimeEventManager::Instance().Release();
  }
  // Pending timers go first, as they keep their triggers alive. The clock function is then emptied
  // because it captures this and must not be called once the fixture is gone.
  ~TriggerDelays() override {
    TimeEventManager::Instance().Release();
    setTimerClock({});
  }
  // The scans k = 1, 2, ... at k * 0.1 s after the timer clock's present up to `until`,
  // one entry per firing at the scan that ran it.
  std::vector<int> scansUntil(float until) {
    std::vector<int> fired;
    // Starts at the first scan after the present: now = 0.05 gives k = 1. The 0.01 margin keeps
    // rounding in k * 0.1f from losing the last scan, so until = 1.0 includes k = 10.
    for (int k = static_cast<int>(now / 0.1f) + 1; k * 0.1f <= until + 0.01f; ++k) {
      // The clock moves before the scan, which decides by it what is due. After the loop now stays
      // at the last scan, so a second call carries on from there.
      now = k * 0.1f;
      const std::size_t before = trigger_tests::journal().size();
      TimeEventManager::Instance().scan();
      // Two firings in one scan give k twice, so the result shows both how many ran and when.
      for (std::size_t i = before; i < trigger_tests::journal().size(); ++i) fired.push_back(k);
    }
    return fired;
  }
  // The caller has to release the trigger. A test that wants to change or drop the event later
  // keeps its own pointer to it.
  std::shared_ptr<Corvane::Trigger::Trigger> live(std::shared_ptr<Corvane::Trigger::Event> event) {
    auto t = std::make_shared<Corvane::Trigger::Trigger>();
    t->events = {std::move(event)};
    t->actions = {trigger_tests::note("fired")};
    t->init();
    return t;
  }
  float now = 0;
};

TEST_F(TriggerDelays, EachPassingBusEventFiresOnceAtItsOwnDelay) {
  auto t = live(std::make_shared<WhenSlgFleetArrive>());
  // The times lie midway between scans, so that rounding cannot move a firing to a neighbouring
  // scan.
  for (float at : {0.05f, 0.15f, 0.25f}) {
    now = at;
    Messenger::Broadcast(EGameEvent::E_SlgFleet_Arrive);
  }
  // Time is set back so that scanning starts at k = 1 and an early firing would be seen. The
  // timers are due at 0.55, 0.65 and 0.75, which the scans at 0.6, 0.7 and 0.8 pick up.
  now = 0.05f;
  EXPECT_EQ(scansUntil(1.0f), (std::vector<int>{6, 7, 8})) << "0.5 s after each of 0.05, 0.15 and 0.25";
  t->release();
}

TEST_F(TriggerDelays, ARemovalDoesNotCancelAPendingFiringButTheWayToLoginDoes) {
  auto camera = std::make_shared<WhenMoveSlgCamare>();
  camera->m_x = 2;
  camera->m_y = 3;
  auto t = live(camera);
  now = 0.05f;
  Messenger::Broadcast(EGameEvent::E_SLG_MOVE_CAMERA, std::int32_t{2}, std::int32_t{3});
  // The swapped coordinates do not pass, so a single firing is pending, and the count of 1 below
  // depends on that.
  Messenger::Broadcast(EGameEvent::E_SLG_MOVE_CAMERA, std::int32_t{3}, std::int32_t{2});
  t->release();
  // The test gives up its own pointers to the event and the trigger. Whatever keeps the trigger
  // alive afterwards must then be the timer, which the weak pointer makes visible.
  camera.reset();
  std::weak_ptr<Corvane::Trigger::Trigger> gone = t;
  t.reset();
  EXPECT_FALSE(gone.expired()) << "held by the pending firing";
  EXPECT_EQ(scansUntil(1.0f).size(), 1u) << "fired once after its removal";
  EXPECT_TRUE(gone.expired()) << "let go once fired";

  auto die = std::make_shared<WhenDefendShipDie>();
  die->shipName = "Guard";
  t = live(die);
  Messenger::Broadcast(EGameEvent::E_Ship_Destroy, std::string("Guard"));
  // Drops the pending timer while the trigger is still live, the opposite of the first half, where
  // the trigger was released and the timer stayed.
  TimeEventManager::Instance().Release();
  EXPECT_TRUE(scansUntil(2.0f).empty()) << "the timers dropped on the way to login";
  t->release();
  die->shipName.clear();
  // The same event object is hooked again after its release, now without a name.
  t = live(die);
  Messenger::Broadcast(EGameEvent::E_Ship_Destroy, std::string());
  EXPECT_TRUE(scansUntil(3.0f).empty()) << "an empty name never passes";
  t->release();
}

TEST_F(TriggerDelays, TheMissileGuideWaitsForStepTwoAndNotThree) {
  auto t = live(std::make_shared<WhenDriveShipGuideSkill>());
  now = 0.05f;
  // Only the third of the four broadcasts passes. This one comes before driveShipguide2 is set,
  // the next carries 2 instead of 1, and the last comes after driveShipguide3 is set.
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, std::int32_t{1});
  BattleManager::driveShipguide2 = true;
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, std::int32_t{2});
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, std::int32_t{1});
  BattleManager::driveShipguide3 = true;
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, std::int32_t{1});
  // The firing passed at 0.05 and is due at 2.05, so scan 21 at 2.1 runs it. driveShipguide3 is
  // already true by then, which shows that the flags are tested at the broadcast and not when the
  // delay ends.
  EXPECT_EQ(scansUntil(2.5f), std::vector<int>{21}) << "one firing, 2 s later";
  // Both flags are static and would change the outcome of later tests if left set.
  BattleManager::driveShipguide2 = BattleManager::driveShipguide3 = false;
  t->release();
}

TEST_F(TriggerEvents, TextFormsOfTheListenedClasses) {
  // A default 0 prints as 0 in the classes that match it literally and as any where it is a
  // wildcard, so the text agrees with the comparison. WhenBuildShip has two wildcards and prints
  // any for both.
  EXPECT_EQ(WhenBuildingStartBuild().ToString(), "When building[0] StartBuild");
  EXPECT_EQ(WhenrefindoverBuild().ToString(), "When refineover[0] StartBuild");
  EXPECT_EQ(WhenBuildShip().ToString(), "When Ship[any] Buildany");
  EXPECT_EQ(WhenSelectTurret().ToString(), "WhenSelectTurret[any]");
  EXPECT_EQ(eventWith<WhenSelectedPlot>([](WhenSelectedPlot& e) { e.m_x = 3; e.m_y = 4; })->ToString(), "WhenSelectedPlot:3,4");
  EXPECT_EQ(eventWith<WhenDefendUnitDeploy>([](WhenDefendUnitDeploy& e) { e.unitType = DefendUnitType::ship; e.sampleType = 2; })->ToString(),
            "WhenDefendUnitDeploy[ship](2)deployed");
  // The text is not derived from the class name: the d of Undrive is followed by different
  // capitals here, and the next one drops its When.
  EXPECT_EQ(WhenUnDriveFlagShip().ToString(), "WhenUndriveFlagShip");
  EXPECT_EQ(WhenDriveShipGuideSkill().ToString(), "DriveShipGuideSkill:1");
  EXPECT_EQ(WhenBattleReady().ToString(), "WhenBattleReady");
}

// Raises the battle's end in each fixed step.
class StepRaiser : public plat::Behaviour {
 public:
  // Broadcasting from FixedUpdate puts the event inside a simulation step, which is what separates
  // it from the direct broadcast at the end of the test.
  void FixedUpdate() override { Messenger::Broadcast(EGameEvent::E_BattleEnd); }
};

TEST(GuideReplay, WhatAReplayedBattleStepRaisesIsNotHeard) {
  // This test has no fixture to clear the shared journal for it.
  trigger_tests::journal().clear();
  testing_support::Harness h;
  auto t = std::make_shared<Corvane::Trigger::Trigger>();
  t->events = {std::make_shared<WhenBattleEnd>()};
  t->actions = {trigger_tests::note("fired")};
  t->init();
  h.engine().CreateObject("Battle").AddComponent<StepRaiser>();
  h.fixedSteps(1);
  // Taken as a baseline, so that the later checks depend on the difference and not on how many
  // times the first step raised the event.
  const std::size_t live = trigger_tests::journal().size();
  EXPECT_GE(live, 1u) << "a live battle's step is heard";
  // The trigger stays hooked and the raiser keeps broadcasting; three more steps must add nothing.
  BattleSceneBehaviour::inReplayMode = true;
  h.fixedSteps(3);
  EXPECT_EQ(trigger_tests::journal().size(), live) << "a replayed step is not";
  // Replay mode is still on, yet this broadcast adds one entry. The silence therefore needs both
  // the replay flag and a running step, unlike WhenBattleStart, which the flag alone silences.
  Messenger::Broadcast(EGameEvent::E_BattleEnd);
  EXPECT_EQ(trigger_tests::journal().size(), live + 1) << "outside a step the event is heard";
  BattleSceneBehaviour::inReplayMode = false;
  t->release();
}

}  // namespace
