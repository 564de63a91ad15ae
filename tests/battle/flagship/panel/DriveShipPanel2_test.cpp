/*
 * Runs the piloting panel on a complete battle stage and follows it through opening, the jump-in,
 * manual flight and closing. Opening hands the star's flagship to the player and takes the
 * in-battle display down; closing returns the ship to automatic flight and brings the display
 * back. The tests act through the stage, bus messages and the panel's model, then read the ship's
 * mode, the visible panels and the model's properties. A close request is ignored until the
 * jump-in has landed, so tests that need a real close land it first.
 */
#include "battle/flagship/panel/DriveShipPanel2.h"

#include <gtest/gtest.h>

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/controls/DrivePanel2Buttons.h"
#include "battle/flagship/controls/DriveShipCameraFollow.h"
#include "battle/flagship/controls/DriveShipFirePumpControl.h"
#include "battle/flagship/controls/Joystick.h"
#include "platform/anim/Animator.h"
#include "battle/screens/BattleScreen_View.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/sim/DrawCheck.h"
#include "tests/support/FlagshipPanelStage.h"
#include "tests/support/LogCapture.h"

namespace {

using Mode = DriveShip::DriveMode;

class DriveShipPanelTest : public ::testing::Test {
 protected:
  void open() { stage.Open(); }
  void close() { stage.Close(); }
  void landJumpIn() { stage.LandJumpIn(); }
  DriveShipPanel2_Model& model() { return stage.model(); }

  testing_support::FlagshipPanelStage stage;
  // These references point into the stage, which is declared before them because members are
  // initialised in declaration order.
  testing_support::BattleRig& rig = stage.rig;
  std::int16_t& starSid = stage.starSid;
  plat::Ref<BattleScreen_View>& view = stage.view;
  plat::Ref<testing_support::BareBattlePanel>& display = stage.display;
  plat::Ref<DriveShipPanel2>& panel = stage.panel;
};

TEST_F(DriveShipPanelTest, TheFirstOpeningJumpsTheStarsFlagshipInAndLaterOnesHandItBackWithoutTheEffect) {
  // The counter is static, so it is reset here to keep draws from earlier tests out of the check
  // at the end, which expects no draw outside a simulation step.
  plat::sim::DrawCheck::ResetCount();
  open();
  ASSERT_TRUE(panel->driveShip);
  DriveShip& ship = *panel->driveShip;
  EXPECT_EQ(ship.Mode(), Mode::JumpIn);
  EXPECT_TRUE(display->driveShippanel);
  EXPECT_FALSE(display->shown()) << "the display stays down while piloting";
  EXPECT_EQ(BattleSceneBehaviour::FlagShip.get(), &ship);
  EXPECT_TRUE(panel->m_DriveShipJumpInEffectObject);
  auto* camera = plat::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->gameObject().GetComponent<DriveShipCameraFollow>(), nullptr);
  EXPECT_EQ(model().Missile1AmountProperty.get(), 4);
  EXPECT_EQ(model().Missile2AmountProperty.get(), 3);
  EXPECT_FALSE(model().TimeCountdownTxtProperty.get().empty());
  EXPECT_FALSE(panel->shown()) << "hidden during the jump-in";
  close();
  EXPECT_EQ(ship.Mode(), Mode::JumpIn) << "a close request during the jump-in does nothing";

  landJumpIn();
  EXPECT_TRUE(panel->shown());
  close();
  EXPECT_EQ(ship.Mode(), Mode::Auto);
  EXPECT_FALSE(panel->shown());
  EXPECT_FALSE(panel->m_DriveShipJumpInEffectObject);
  EXPECT_FALSE(display->driveShippanel);
  EXPECT_TRUE(display->shown()) << "leaving the flagship brings the display back";
  // The follow component is looked up again after two steps, not straight after the close.
  rig.Steps(2);
  EXPECT_EQ(camera->gameObject().GetComponent<DriveShipCameraFollow>(), nullptr);

  // The second opening finds the same ship object and goes straight to Manual, with no jump-in to
  // wait for and no effect object.
  open();
  EXPECT_EQ(panel->driveShip.get(), &ship);
  EXPECT_EQ(ship.Mode(), Mode::Manual);
  EXPECT_FALSE(panel->m_DriveShipJumpInEffectObject);
  close();
  EXPECT_EQ(plat::sim::DrawCheck::offStepDraws(), 0u);
}

TEST_F(DriveShipPanelTest, TwoLaunchersHideTheThirdButtonAndADeadFlagshipStaysDeadOnClosing) {
  open();
  std::vector<bool> shown;
  // The argument true includes inactive objects; without it the hidden third button would be
  // missing from the list instead of appearing as false.
  for (DrivePanel2MissileButton* button : panel->gameObject().GetComponentsInChildren<DrivePanel2MissileButton>(true)) {
    shown.push_back(button->gameObject().activeSelf());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
  landJumpIn();
  // Closing normally puts the ship in Auto, as the first test shows. A dead one must not be
  // revived by that switch.
  panel->driveShip->SwitchDriveState(Mode::Dead);
  close();
  EXPECT_EQ(panel->driveShip->Mode(), Mode::Dead);
}

TEST_F(DriveShipPanelTest, AStarWithoutAShipRowKeepsThePanelClosed) {
  // The stage is given a star id without a matching row before opening, so there is no ship to
  // pilot. The opening has to back out completely: the display stays up and the model keeps no
  // listeners.
  starSid = 3;
  testing_support::LogCapture log;
  open();
  EXPECT_FALSE(panel->driveShip);
  EXPECT_FALSE(panel->shown());
  EXPECT_FALSE(display->driveShippanel);
  EXPECT_TRUE(display->shown()) << "the in-battle display stays up";
  EXPECT_EQ(model().listenerCount(), 0u);
  EXPECT_TRUE(log.contains("no star row 3"));
}

TEST_F(DriveShipPanelTest, TheGuideMaskShowsOnceFourSecondsAfterTheFirstBoostTapAndPausesTheBattle) {
  open();
  // The message starts the four-second wait. Nothing shows at 3.9 s, the mask is up at 4.2 s, and
  // the battle stays paused until the mask is clicked.
  Messenger::Broadcast(EGameEvent::E_WhenSpeedUp_DriveShip);
  rig.harness().advance(3.9f);
  EXPECT_FALSE(model().ShowGuideMoveProperty.get());
  rig.harness().advance(0.3f);
  EXPECT_TRUE(model().ShowGuideMoveProperty.get());
  EXPECT_TRUE(BattleSceneBehaviour::PauseTime());
  model().OnClickGuideMoveMask();
  EXPECT_FALSE(model().ShowGuideMoveProperty.get());
  EXPECT_FALSE(BattleSceneBehaviour::PauseTime());
  // A second tap waits past the same delay, to show that the mask doesn't come back.
  Messenger::Broadcast(EGameEvent::E_WhenSpeedUp_DriveShip);
  rig.harness().advance(4.5f);
  EXPECT_FALSE(model().ShowGuideMoveProperty.get());
}

TEST_F(DriveShipPanelTest, LifeBarFollowsOnlyTheFlagshipAndFillsAreZeroOverZero) {
  open();
  ASSERT_TRUE(panel->driveShip);
  ASSERT_TRUE(panel->HpBar);
  ASSERT_TRUE(panel->EnergyBar);
  DriveShip& ship = *panel->driveShip;
  Ship other;
  // With a life of 100, a change to 50 would draw the bar at one half if the panel took it for the
  // flagship's, so a bar still at 1.0 proves the sender is compared.
  other.life = 100.0f;
  Messenger::Broadcast(EGameEvent::E_ShipHpChange, 50.0f, &other);
  EXPECT_FLOAT_EQ(panel->HpBar->fillAmount, 1.0f);
  Messenger::Broadcast(EGameEvent::E_ShipHpChange, 250.0f, ship.ship());
  EXPECT_FLOAT_EQ(panel->HpBar->fillAmount, 0.5f);
  // An energy maximum of zero must give an empty bar, not the infinite result of 5 / 0.
  Messenger::Broadcast(EGameEvent::E_flagShipMpChange, 5.0f, 0.0f);
  EXPECT_FLOAT_EQ(panel->EnergyBar->fillAmount, 0.0f);
}

}  // namespace

namespace {

TEST_F(DriveShipPanelTest, TheNozzlesEaseTowardsTheStickByTwiceTheStepPerStep) {
  open();
  landJumpIn();
  DriveShipFirePumpControl* pump = panel->driveShip->gameObject().GetComponentInChildren<DriveShipFirePumpControl>();
  ASSERT_NE(pump, nullptr);
  plat::Animator& animator = *pump->animator;
  // A step of 0.02 s doubled gives a blend of 0.04, so the first step reaches 0.8 * 0.04 = 0.032
  // and -0.4 * 0.04 = -0.016. After the release the target is zero and a step keeps 96 percent of
  // the value.
  panel->joystick->OnTouchMove({40.0f, -20.0f});  // (0.8, -0.4)
  rig.Steps(1);
  EXPECT_NEAR(animator.GetFloat("Right"), 0.032f, 1e-5f);
  EXPECT_NEAR(animator.GetFloat("Up"), -0.016f, 1e-5f);
  panel->joystick->onJoyStickReleased.Invoke();
  rig.Steps(1);
  EXPECT_NEAR(animator.GetFloat("Right"), 0.032f * 0.96f, 1e-5f);
}

}  // namespace

namespace {

// Notes every E_ResetTarget with the battle step it came in.
struct ResetTargetNotes {
  // Has to be set before the first event arrives: the subscription is live from construction, and
  // the handler reads the step through this pointer.
  testing_support::BattleRig* rig = nullptr;
  std::vector<std::pair<FightBehavior*, std::int64_t>> notes;
  // Declared last, so that the pointer and the list are initialised before the listener is
  // registered.
  Messenger::Subscription subscription{
      Messenger::AddListener(EGameEvent::E_ResetTarget, this, &ResetTargetNotes::onReset)};
  void onReset(FightBehavior* unit) { notes.emplace_back(unit, rig->step()); }
};

TEST_F(DriveShipPanelTest, ClosingResetsAimsAtTheFlagshipInTheNextStepAndLeavingTheScreenClosesBothPanels) {
  open();
  landJumpIn();
  ResetTargetNotes resets;
  resets.rig = &rig;
  const std::int64_t closedAt = rig.step();
  // Sent between steps, the close may not reset aims at once. The reset comes inside the next step
  // and carries the number read before that step ran, since the counter moves on afterwards.
  Messenger::Broadcast(EGameEvent::E_UndriveShip);
  EXPECT_TRUE(resets.notes.empty()) << "not outside the step";
  rig.Steps(1);
  ASSERT_EQ(resets.notes.size(), 1u);
  EXPECT_EQ(resets.notes[0].first, panel->driveShip.get());
  EXPECT_EQ(resets.notes[0].second, closedAt);

  // Leaving the battle screen while piloting: the panel is made closable and closed.
  open();
  EXPECT_TRUE(panel->shown());
  // Closing is blocked here on purpose, so that hiding the screen has to lift the block itself.
  // Otherwise the panel and its listeners would outlive the screen.
  panel->GetModel()->UIState(false);  // as during a turn-round
  view->hide();
  EXPECT_FALSE(panel->shown());
  EXPECT_FALSE(display->shown());
  EXPECT_FALSE(display->driveShippanel);
  EXPECT_EQ(panel->driveShip->Mode(), Mode::Auto);
  EXPECT_EQ(panel->GetModel()->listenerCount(), 0u);
}

}  // namespace
