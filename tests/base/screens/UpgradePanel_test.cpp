/*
 * Tests the detail panel of the Building screen through its model: running upgrades, finish and
 * cancel requests, closing, and kinds the player has not built. Requests are only recorded, so a
 * server answer is imitated by giving the player a new building map or by broadcasting an event.
 * Cancel goes through a confirmation dialog that lives outside the panel, so tests press its right
 * button themselves.
 */
#include "base/buildings/upgrade/DetailPanel.h"

#include <gtest/gtest.h>

#include "base/buildings/list/Building_Model.h"
#include "core/Messenger.h"
#include "tests/base/screens/ScreensRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;

// The panel pointer is not owned here; it belongs to the Building screen and is found by path once
// that screen has been entered. It must not be used after the screen is destroyed.
class UpgradePanelTest : public ::testing::Test {
 protected:
  UpgradePanelTest() {
    rig.startManager();
    rig.player().Coin(100000);
    rig.holdHourglasses({{1, 3}});
    rig.manager->Enter(UiTag::Building);
    panel = rig.h.engine().Find("UIRoot/UIManager/Building/DetailPanel")->GetComponent<DetailPanel_View>();
  }
  DetailPanel_Model& model() { return *panel->model; }

  screens_testing::ScreensRig rig;
  DetailPanel_View* panel = nullptr;
};

TEST_F(UpgradePanelTest, ARunningUpgradeShowsItsTimeAndHourglassesAndARefusedFinishShowsTheButtonAgain) {
  auto centre = rig.own(102);
  screens_testing::ScreensRig::startJob(*centre, 120, 300);
  panel->ShowMySelf(centre, UiTag::MainScreen);
  ASSERT_TRUE(panel->shown());
  EXPECT_TRUE(Building_Model::isInDetailPanel);
  DetailPanel_Model& m = model();
  EXPECT_TRUE(m.IsWorkingProperty.get());
  // 300 seconds in total with 120 left gives 180 / 300 = 0.6.
  EXPECT_NEAR(m.PercentProperty.get(), 0.6f, 0.01f);
  EXPECT_EQ(m.BuildingStateColorProperty.get(), "#2f7938");
  ASSERT_EQ(m.TimeHourglassList.size(), 1u);
  EXPECT_EQ(m.TimeHourglassList.at(0)->useType(), 1);
  // For a building job the target is the building's type, 1 for the centre, and the link repeats
  // it after the panel's name.
  EXPECT_EQ(m.TimeHourglassList.at(0)->targetUid(), 1);
  EXPECT_EQ(m.TimeHourglassList.at(0)->link(), "Building:1:0:0");

  m.FinishNow();
  // The button is hidden as soon as the request goes out, which keeps a second press from sending
  // another.
  EXPECT_FALSE(m.isShowFinishProperty.get());
  ASSERT_NE(rig.last(3009, 4), nullptr);
  EXPECT_EQ(rig.last(3009, 4)->body, (std::vector<std::uint8_t>{1}));
  // The refusal re-sends the building list with the job still running.
  auto copy = rig.tables->buildingSample.getInstance(102);
  // The new list holds a different object with its job still running. The model has to take over
  // that object and offer the finish button again, since the job was not finished.
  screens_testing::ScreensRig::startJob(*copy, 110, 300);
  auto map = std::make_shared<Player::BuildingMap>();
  (*map)[1] = copy;
  rig.player().Buildings(map);
  EXPECT_TRUE(m.isShowFinishProperty.get());
  EXPECT_EQ(m.m_curBuilding, copy);
}

TEST_F(UpgradePanelTest, TheEndOfAnyJobClosesThePanelAndASecondOpeningChangesNothing) {
  auto centre = rig.own(102);
  screens_testing::ScreensRig::startJob(*centre, 120, 300);
  panel->ShowMySelf(centre, UiTag::MainScreen);
  // The second call passes a different building and a different origin, and neither may replace
  // what is already shown.
  panel->ShowMySelf(rig.own(571), UiTag::Building);
  EXPECT_EQ(model().m_curBuilding, centre) << "already shown";
  int toggles = 0;
  // Subscribed after the opening, so only the toggle sent on closing is counted.
  Messenger::Subscription s(Messenger::AddListener(EGameEvent::E_ShowBuilding_Toggle, Listener<>(this, "toggle", [&] { ++toggles; })));
  // The finished building is a hangar while the panel shows the centre, so the panel closes
  // without comparing the two.
  Messenger::Broadcast(EGameEvent::E_BuildOver, rig.tables->buildingSample.getInstance(572));
  EXPECT_FALSE(panel->shown());
  EXPECT_EQ(model().TimeRemainProperty.get(), "0");
  EXPECT_FALSE(Building_Model::isInDetailPanel);
  EXPECT_EQ(model().Requirements.size(), 0u);
  EXPECT_EQ(toggles, 1) << "opened from the main screen";
  // Closing must also drop the model's subscriptions, or a hidden panel would go on reacting to
  // events.
  EXPECT_EQ(model().listenerCount(), 0u);
}

TEST_F(UpgradePanelTest, CancellingAFirstConstructionShowsTheKindsFirstRow) {
  auto hangar = rig.own(571);
  // The last argument marks the job as a first construction, which is what sends the cancel back
  // to the kind's first row.
  screens_testing::ScreensRig::startJob(*hangar, 50, 100, true);
  panel->ShowMySelf(hangar, UiTag::Building);
  EXPECT_TRUE(model().isFiirstProperty.get());
  // This only opens the dialog. The request, whose body is the hangar's type 57, is expected once
  // the right button confirms.
  model().Cancel();
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  dialog->model->rightButton();
  ASSERT_NE(rig.last(3009, 9), nullptr);
  EXPECT_EQ(rig.last(3009, 9)->body, (std::vector<std::uint8_t>{57}));
  // No reply is simulated, so the switch to the unbuilt row follows directly from the
  // confirmation.
  ASSERT_NE(model().m_curBuilding, nullptr);
  EXPECT_NE(model().m_curBuilding, hangar) << "a fresh copy of the first row";
  EXPECT_EQ(model().m_curBuilding->sid, 571);
  EXPECT_FALSE(model().IsWorkingProperty.get());
}

TEST_F(UpgradePanelTest, AKindNotBuiltShowsNoLevelAndOnlyTheExperienceReward) {
  // Taken straight from the table and not through own(), so the player's map has no hangar and the
  // kind counts as not built.
  auto row = rig.tables->buildingSample.getInstance(571);
  panel->ShowMySelf(row, UiTag::Building);
  DetailPanel_Model& m = model();
  EXPECT_EQ(m.LevelProperty.get(), "");
  EXPECT_TRUE(m.isFiirstProperty.get());
  EXPECT_FALSE(m.IsBuildedProperty.get());
  EXPECT_EQ(m.Rewards.size(), 1u);
  ASSERT_GE(m.Requirements.size(), 1u);
  // The duration row is the one without a requirement, and it splits the list: unmet rows before
  // it, met rows after it. Its index is therefore the number of unmet requirements, so index 0
  // means the building can go ahead and index 2 would mean two are still missing.
  std::size_t duration = 0;
  while (duration < m.Requirements.size() && m.Requirements.at(duration)->m_requirement) ++duration;
  ASSERT_LT(duration, m.Requirements.size()) << "a duration row";
  for (std::size_t i = 0; i < duration; ++i) EXPECT_FALSE(m.Requirements.at(i)->IsOkProperty.get()) << "unmet rows first";
  for (std::size_t i = duration + 1; i < m.Requirements.size(); ++i) EXPECT_TRUE(m.Requirements.at(i)->IsOkProperty.get());
  EXPECT_EQ(m.CanUpgradeProperty.get(), duration == 0);
}

TEST_F(UpgradePanelTest, ConfirmingACancelAfterThePanelWentDoesNothing) {
  auto centre = rig.own(102);
  screens_testing::ScreensRig::startJob(*centre, 120, 300);
  panel->ShowMySelf(centre, UiTag::MainScreen);
  model().Cancel();
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  // The dialog is not part of the destroyed screen, so it can still be confirmed after the panel
  // has gone. From here on panel and model() point to nothing, and the test looks only at the
  // recorded requests.
  rig.h.engine().DestroyImmediate(*rig.h.engine().Find("UIRoot/UIManager/Building"));
  rig.frame();
  dialog->model->rightButton();
  EXPECT_EQ(rig.count(3009, 9), 0u) << "the confirmation reaches no panel";
}

}  // namespace
