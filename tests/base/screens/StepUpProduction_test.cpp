/*
 * Tests the speed-up pop-up: what it shows for each kind of job, which replies close it, and what
 * its finish button, scroll arrows and hourglass rows do. A test opens it with a page type, a
 * target and sometimes a timer, reads the model, then broadcasts events and checks whether the
 * pop-up is still in the scene. The fixture counts how often the finish and cancel commands are
 * run. Closing is seen only after a frame, so model values are read before isOpen is called.
 */
#include "base/speedup/POP_StepUpProduction.h"

#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/UiEffects.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;
using Model = POP_StepUpProduction_Model;

// The player holds two hourglasses of the first kind and none of the second, so there is one row
// that can be used and one that leads to buying.
class StepUpTest : public ::testing::Test {
 protected:
  StepUpTest() {
    rig.startManager();
    rig.holdHourglasses({{1, 2}, {2, 0}});
  }

  // Gives null if the opener returns no view of this type. The two commands only count their
  // calls, so pressing finish completes no job by itself.
  POP_StepUpProduction_View* open(const Corvane::UI::UIArgs& args) {
    auto* view = dynamic_cast<POP_StepUpProduction_View*>(PopupOpeners::CreatePOP_StepUpProduction(
        [this] { ++finishes; }, [this] { ++cancels; }, args));
    return view;
  }
  // Runs a frame before looking, so that a pending close has taken effect. After a false result,
  // the view and model pointers from open() must no longer be used.
  bool isOpen() {
    rig.frame();
    return rig.h.engine().Find("POP_StepUpProduction(Clone)") != nullptr;
  }
  std::shared_ptr<ColonizeStation> station(std::int32_t uid, std::int32_t remain) {
    auto s = std::make_shared<ColonizeStation>();
    s->uid = uid;
    s->level = 2;
    s->name = "station_name";
    // The building is a throwaway that startJob needs as an argument; the station keeps the job
    // through its own shared pointer. The total is fixed at 300 seconds.
    s->colonizeUpgradeEvent = screens_testing::ScreensRig::startJob(*std::make_shared<Building>(), remain, 300);
    rig.player().addColonizeStation(s);
    return s;
  }

  screens_testing::ScreensRig rig;
  int finishes = 0;
  int cancels = 0;
};

TEST_F(StepUpTest, AColonizeUpgradeShowsItsJobAndClosesOnlyForItsOwnStation) {
  // The row links begin with the current panel, so a known one is entered before the pop-up opens.
  rig.manager->Enter(UiTag::MainScreen);
  auto s = station(7, 120);
  POP_StepUpProduction_View* view = open({std::int32_t{Model::Type_ColoUp}, s});
  ASSERT_NE(view, nullptr);
  Model& m = *view->m_model;
  EXPECT_EQ(m.NameProperty.get(), "station_name");
  EXPECT_EQ(m.LevelProperty.get(), "LV2");
  // 120 of 300 seconds remain, so (300 - 120) / 300 = 0.6 is done.
  EXPECT_NEAR(m.PercentProperty.get(), 0.6f, 0.01f);
  EXPECT_EQ(m.TimeRemainProperty.get(), Player::getRemainTime(120));
  ASSERT_EQ(m.TimeHourglassList.size(), 2u);
  const TimeHourglassItem& row = *m.TimeHourglassList.at(0);
  EXPECT_EQ(row.useType(), Model::Type_ColoUp);
  EXPECT_EQ(row.targetUid(), 7);
  // The first part is the panel the pop-up was opened over and the second the station's uid.
  EXPECT_EQ(row.link(), "MainScreen:7:0:0");
  EXPECT_EQ(m.TimeHourglassList.at(1)->BtnColorProperty.get(), "B88D29") << "none owned: buy";

  // Both broadcasts carry a station uid. 8 is not the target, so the pop-up stays; 7 is, and the
  // cancel closes it just as the end of the upgrade would.
  Messenger::Broadcast(EGameEvent::E_Colonize_UpgradeOver, std::int32_t{8});
  EXPECT_TRUE(isOpen()) << "another station's upgrade";
  Messenger::Broadcast(EGameEvent::E_Colonize_CancelUpgrade, std::int32_t{7});
  EXPECT_FALSE(isOpen());
}

TEST_F(StepUpTest, FinishNowRunsTheOwnersCommandAndStaysOpenUntilTheReply) {
  // Effects and camera are set up before the pop-up opens, because the finish click is expected to
  // play one effect on the button and one on the progress bar.
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  auto s = station(7, 120);
  POP_StepUpProduction_View* view = open({std::string("6"), s});
  ASSERT_NE(view, nullptr) << "the page type as text";
  rig.frame();
  EXPECT_TRUE(rig.ui.click("UIRoot/UIManager/POP_StepUpProduction(Clone)/Layout/TimeHourglassList/TimeHourglassList/FinishNow/FinishNowBtn"));
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(testing_support::PlaysAt(effects, "UI_Eff_coin_finish", view->m_finishBtn.get()));
  EXPECT_TRUE(testing_support::PlaysAt(effects, "Eff_EXP-building", view->m_percentBar.get()));
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's template binds what the pop-up and its rows have";
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "Template ui/POP_StepUpProduction"), 0) << "every field of the template reads";
  // The first hourglass row of the package's template: its count input and its use button.
  const std::string rows = "UIRoot/UIManager/POP_StepUpProduction(Clone)/Layout/TimeHourglassList/TimeHourglassList/Grid";
  auto* grid = rig.h.engine().Find(rows)->GetComponent<plat::ui::ItemsSourceBinding>();
  ASSERT_NE(grid, nullptr);
  ASSERT_GE(grid->rows().size(), 1u);
  // The row's object name is asked from the grid instead of being written into the path, since
  // rows are created at run time.
  const std::string first = rows + "/" + grid->row(0)->name();
  EXPECT_TRUE(rig.ui.type(first + "/Count/Value", "2"));
  EXPECT_TRUE(rig.ui.click(first + "/UseBtn"));
  ASSERT_NE(rig.last(3034, 3), nullptr) << "the use request for the typed count";
  // Closing by this button is not a cancel of the job, so the cancel command must not have run.
  EXPECT_TRUE(rig.ui.click("UIRoot/UIManager/POP_StepUpProduction(Clone)/Layout/Close"));
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(cancels, 0);

  // Opened by name, without the commands open() passes in, so FinishNow and Cancel have to cope
  // with having nothing to call.
  auto* bare = dynamic_cast<POP_StepUpProduction_View*>(PopupOpeners::OpenUnderPanels("POP_StepUpProduction", {std::int32_t{6}, s}));
  ASSERT_NE(bare, nullptr);
  bare->FinishNow();
  bare->Cancel();
  EXPECT_EQ(finishes, 1) << "no command handed in: nothing";
}

TEST_F(StepUpTest, PagesWithoutATargetCloseAtOnceWithEmptyRows) {
  // A page number without a target here, text that is not a number, and another such number must
  // all end the same way: empty name, rows with uid 0 and an empty link, and a close at the next
  // frame.
  for (const std::any& type : {std::any(std::int32_t{3}), std::any(std::string("x7")), std::any(std::int32_t{9})}) {
    POP_StepUpProduction_View* view = open({type, std::make_shared<Building>()});
    ASSERT_NE(view, nullptr);
    const Model& m = *view->m_model;
    EXPECT_EQ(m.NameProperty.get(), "");
    ASSERT_EQ(m.TimeHourglassList.size(), 2u);
    EXPECT_EQ(m.TimeHourglassList.at(0)->targetUid(), 0);
    EXPECT_EQ(m.TimeHourglassList.at(0)->link(), "");
    EXPECT_FALSE(isOpen());
  }
  auto s = station(7, 120);
  // The page type is a valid one, but the target passed with it is of a different class, which
  // counts as having no target.
  POP_StepUpProduction_View* wrongKind = open({std::int32_t{Model::Type_Turret_Pro}, s});
  ASSERT_NE(wrongKind, nullptr);
  EXPECT_FALSE(isOpen()) << "a station is no turret: no target";
}

TEST_F(StepUpTest, AnHourglassRefreshReReadsTheTurretTimerFromItsOwner) {
  std::shared_ptr<TimeEvent> owned = screens_testing::ScreensRig::startJob(*std::make_shared<Building>(), 200, 400);
  // The hooks supply the turret's uid 42, its level 3 and its current timer. The timer hook
  // captures the variable by reference, so assigning to owned changes what the model gets at its
  // next read.
  POP_StepUpProduction_Model::SetUnitHooks({[](const Ship&) { return 42; }, [](const Ship&) { return 3; },
                                            [&owned](std::int32_t uid) { return uid == 42 ? owned : nullptr; }, {}});
  auto fort = std::make_shared<Fort>();
  fort->name = "fort_name";
  POP_StepUpProduction_View* view = open({std::int32_t{Model::Type_Turret_Pro}, fort, owned});
  ASSERT_NE(view, nullptr);
  Model& m = *view->m_model;
  EXPECT_EQ(m.LevelProperty.get(), "LV3");
  EXPECT_EQ(m.TimeHourglassList.at(0)->link(), "TurretFactory:0:42:0");
  // 200 of 400 seconds remain, which is half done.
  EXPECT_NEAR(m.PercentProperty.get(), 0.5f, 0.01f);

  // The pop-up was opened with the old timer, so showing 0.9, from (400 - 40) / 400, proves that
  // the refresh asked the hook again and did not keep the one passed in.
  owned = screens_testing::ScreensRig::startJob(*std::make_shared<Building>(), 40, 400);
  Messenger::Broadcast(EGameEvent::E_Refresh_TimeHourglass);
  EXPECT_NEAR(m.PercentProperty.get(), 0.9f, 0.01f) << "the shorter timer shows at once";
  EXPECT_EQ(m.TimeRemainProperty.get(), Player::getRemainTime(40));

  Messenger::Broadcast(EGameEvent::E_Turret_BuildDone, std::int32_t{41});
  EXPECT_TRUE(isOpen()) << "another turret's production";
  // With no timer left, the refresh alone does not close the pop-up. It goes only once the clock
  // has moved past the next one-second tick.
  owned.reset();
  Messenger::Broadcast(EGameEvent::E_Refresh_TimeHourglass);
  EXPECT_TRUE(isOpen());
  rig.advance(1.1f);
  EXPECT_FALSE(isOpen()) << "the vanished timer closes it at the next tick";
}

TEST_F(StepUpTest, ProductionPopUpsCloseOnTheDoneRepliesAndAnyPanelSwitch) {
  struct Case {
    const char* name;
    std::function<void()> broadcast;
  };
  const std::vector<Case> cases = {
      {"done reply", [] { Messenger::Broadcast(EGameEvent::E_TURRET_BLD_DONE_RSP); }},
      {"finish reply", [] { Messenger::Broadcast(EGameEvent::E_TURRET_BUILD_FINISH_RSP, true, std::int16_t{2}); }},
      {"guard cancel", [] { Messenger::Broadcast(EGameEvent::E_Guard_Bld_Cancel_RSP, false); }},
      {"a building's end", [] { Messenger::Broadcast(EGameEvent::E_BuildOver, std::make_shared<Building>()); }},
      {"panel switch", [this] { rig.manager->Enter(UiTag::EquipStorage); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own job and pop-up, as the one before has ended with the pop-up closed.
    auto job = screens_testing::ScreensRig::startJob(*std::make_shared<Building>(), 100, 200);
    ASSERT_NE(open({std::int32_t{Model::Type_Guard_Pro}, std::make_shared<GuardSatellite>(), job}), nullptr);
    ASSERT_TRUE(isOpen());
    c.broadcast();
    EXPECT_FALSE(isOpen());
  }
}

TEST_F(StepUpTest, ARefineryUpgradeClosesOnlyForItsOwnStationsRefinery) {
  rig.manager->Enter(UiTag::MainScreen);
  // The station's own job has no time left. The refinery page works from the refinery's
  // upgradeEvent set below.
  auto s = station(7, 0);
  auto refine = std::make_shared<RefineBuilding>();
  refine->type = 23;
  refine->level = 4;
  refine->colonizeShipUid = 7;
  refine->upgradeEvent = screens_testing::ScreensRig::startJob(*std::make_shared<Building>(), 30, 60);
  s->buildings[23] = refine;
  POP_StepUpProduction_View* view = open({std::int32_t{Model::Type_Refine_Up}, refine});
  ASSERT_NE(view, nullptr);
  const Model& m = *view->m_model;
  EXPECT_EQ(m.LevelProperty.get(), "LV4");
  EXPECT_EQ(m.TimeHourglassList.at(0)->targetUid(), 7);
  EXPECT_EQ(m.TimeHourglassList.at(0)->refineType(), 23);
  EXPECT_EQ(m.TimeHourglassList.at(0)->link(), "MainScreen:7:23:0") << "the current panel, the station, the type";

  // Each copy differs from the shown refinery in one value, first the station uid and then the
  // type, so both have to match for a close.
  auto elsewhere = std::make_shared<RefineBuilding>(*refine);
  elsewhere->colonizeShipUid = 8;
  Messenger::Broadcast(EGameEvent::E_REFINE_BLD_OVER, elsewhere);
  EXPECT_TRUE(isOpen()) << "the same kind of refinery on another station";
  auto otherKind = std::make_shared<RefineBuilding>(*refine);
  otherKind->type = 24;
  Messenger::Broadcast(EGameEvent::E_REFINE_BLD_CANCEL_RSP, otherKind);
  EXPECT_TRUE(isOpen());
  // A separate object with equal values closes the pop-up, so the match is by station uid and
  // type, not by pointer.
  Messenger::Broadcast(EGameEvent::E_REFINE_BLD_OVER, std::make_shared<RefineBuilding>(*refine));
  EXPECT_FALSE(isOpen());
}

TEST_F(StepUpTest, TheArrowsStepATenthAndStopAtTheEnds) {
  auto s = station(7, 120);
  POP_StepUpProduction_View* view = open({std::int32_t{Model::Type_ColoUp}, s});
  Model& m = *view->m_model;
  // The list opens at its left end, where there is nothing to move back to.
  EXPECT_FALSE(m.ShowMoveLeftProperty.get());
  EXPECT_TRUE(m.ShowMoveRightProperty.get());
  // A step of a tenth from 0.95 would give 1.05; the value stops at 1.0 and the right arrow goes.
  m.scroll.setValue(0.95f);
  m.scroll.RightMove(m.ShowMoveLeftProperty, m.ShowMoveRightProperty);
  EXPECT_FLOAT_EQ(m.scroll.value(), 1.0f);
  EXPECT_FALSE(m.ShowMoveRightProperty.get());
  // From the middle a full step fits, 0.5 to 0.4, and the right arrow returns because the list has
  // left its end.
  m.scroll.setValue(0.5f);
  m.scroll.MoveLeft(m.ShowMoveLeftProperty, m.ShowMoveRightProperty);
  EXPECT_NEAR(m.scroll.value(), 0.4f, 1e-5f);
  EXPECT_TRUE(m.ShowMoveRightProperty.get());
}

TEST_F(StepUpTest, AnHourglassRowUsesItsChosenCountOrLeadsToTheWarehouse) {
  auto s = station(7, 120);
  POP_StepUpProduction_View* view = open({std::int32_t{Model::Type_ColoUp}, s});
  Model& m = *view->m_model;
  // Declared before the subscription, so the counter outlives the callback that writes to it.
  int uses = 0;
  Messenger::Subscription used(Messenger::AddListener(EGameEvent::E_UseTimeHourGlass, Listener<>(this, "used", [&] { ++uses; })));
  TimeHourglassItem& owned = *m.TimeHourglassList.at(0);
  owned.AddCount();
  owned.AddCount();
  EXPECT_EQ(owned.CurrentCountProperty.get(), 2) << "never more than owned";
  owned.Use();
  ASSERT_NE(rig.last(3034, 3), nullptr);
  EXPECT_EQ(uses, 1);
  TimeHourglassItem& none = *m.TimeHourglassList.at(1);
  EXPECT_EQ(none.CurrentCountProperty.get(), 0);
  // With nothing owned, Use sends no request, so the count stays at the one sent by the first row,
  // and the manager moves to the storage screen instead.
  none.Use();
  EXPECT_EQ(rig.count(3034, 3), 1u);
  EXPECT_EQ(rig.manager->currentTag, UiTag::EquipStorage);
}

}  // namespace
