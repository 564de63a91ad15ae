/*
 * Drives a flag-kind ship on the "star" path with synthetic taps and drags, and reads the outcome
 * from its behaviour and from the pilot component on the same object. StarStage adds the finger
 * and drag recognizers, turns fly mode on, starts the rig and runs one step, so a test begins with
 * the rig already running. From there the tests follow input to shots and yaw, battle steps to
 * energy, and death or the pilot's destruction to requests, fly mode and cameras. Scene state,
 * pause and replay mode are static, so they outlive a stage.
 */
#include "battle/units/StarShip.h"

#include <gtest/gtest.h>

#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "platform/gesture/Recognizers.h"
#include "platform/ui/Screen.h"
#include "scene/camera/CameraControl.h"
#include "scene/camera/TBOrbit.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/RequestRecorder.h"

namespace {

using unit_models::UnitStage;

struct StarStage : UnitStage {
  testing_support::GestureDriver fingers{rig.harness()};
  StarShipBehavior* ship = nullptr;
  VX_Spaceship* pilot = nullptr;

  // The odd default width matters: half of 1081 is 540.5 and the pilot's edge is expected at 540,
  // so x = 539 lies left and x = 540 right. The size is global and set before the ship is created;
  // the destructor sets it to 960 by 640.
  explicit StarStage(int screenWidth = 1081) {
    plat::ui::Screen::setSize(screenWidth, 640);
    auto row = UnitStage::Row(Ship::KIND_FLAG);
    row->path = "star";
    row->CurrentEnergy(0.0f);
    ship = dynamic_cast<StarShipBehavior*>(ShipBehaviorFactory::CreateFightShip(row, nullptr));
    pilot = ship->gameObject().GetComponent<VX_Spaceship>();
    plat::EnsureGesture<plat::FingerEvents>(ship->gameObject(), "OnFingerDown");
    plat::EnsureGesture<plat::DragRecognizer>(ship->gameObject(), "OnDefaultDrag");
    ship->InFlyMode(true);
    rig.Start();
    rig.Steps(1);
  }
  ~StarStage() { plat::ui::Screen::setSize(960, 640); }
};

TEST(StarShip, PilotSplitsTheScreenAndSharesTheThrustBetweenItsThrusters) {
  StarStage stage;
  ASSERT_NE(stage.pilot, nullptr);
  EXPECT_FLOAT_EQ(stage.pilot->HALF_SCREEN_X, 540.0f);
  ASSERT_EQ(stage.pilot->thrusters.size(), 4u);
  for (const auto& thruster : stage.pilot->thrusters) EXPECT_FLOAT_EQ(thruster->force(), 2.5f);
  // Nothing switches fly mode on: a new star ship is out of it.
  auto row = UnitStage::Row(Ship::KIND_FLAG);
  row->path = "star";
  auto* other = dynamic_cast<StarShipBehavior*>(ShipBehaviorFactory::CreateFightShip(row, nullptr));
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->InFlyMode());
}

// nextFireTime is the witness: a shot moves it forward, a refused tap leaves it as it was. Five
// shots a second make an interval of 0.2 s, which the waits below fall short of and then pass.
TEST(StarShip, TapsOnTheRightHalfFireAtMostFiveTimesASecond) {
  StarStage stage;
  stage.fingers.tap({539, 100});
  EXPECT_FALSE(stage.pilot->userKnowFire);
  EXPECT_FLOAT_EQ(stage.ship->nextFireTime, 0.0f);
  stage.fingers.tap({540, 100});
  ASSERT_TRUE(stage.pilot->userKnowFire);
  const float first = stage.ship->nextFireTime;
  EXPECT_GT(first, 0.0f);
  // 0.1 s after the first press: no shot.
  stage.rig.Steps(3);
  stage.fingers.tap({800, 100});
  EXPECT_FLOAT_EQ(stage.ship->nextFireTime, first);
  // 0.25 s after the first press: a shot.
  stage.rig.Steps(5);
  stage.fingers.tap({800, 100});
  EXPECT_GT(stage.ship->nextFireTime, first);
}

TEST(StarShip, OutOfFlyModeOrOutsideABattleTapsDoNotFire) {
  StarStage stage;
  stage.ship->InFlyMode(false);
  stage.fingers.tap({800, 100});
  EXPECT_FLOAT_EQ(stage.ship->nextFireTime, 0.0f);
  stage.ship->InFlyMode(true);
  // Fly mode is on again here, so the scene state alone has to refuse the next tap.
  BattleManager::sceneState = BattleState::BATTLE_END;
  stage.fingers.tap({800, 100});
  EXPECT_FLOAT_EQ(stage.ship->nextFireTime, 0.0f);
}

TEST(StarShip, DragOnTheLeftHalfTurnsTheYawGoalAndRunsTheEngine) {
  StarStage stage;
  const float yaw = stage.pilot->idealYaw;
  // 100 pixels to the left turn the yaw goal by -40 degrees, 0.4 for each pixel.
  stage.fingers.drag({300, 100}, {200, 100}, 4);
  EXPECT_NEAR(stage.pilot->idealYaw - yaw, -40.0f, 1e-3f);
  EXPECT_TRUE(stage.pilot->userKnowFly);
  for (const auto& thruster : stage.pilot->thrusters) EXPECT_FALSE(thruster->enabled());
  // On the firing half a drag steers nothing.
  stage.fingers.drag({900, 100}, {800, 100}, 4);
  // Still measured from the first yaw: had the second drag steered as well, the difference would
  // be -80.
  EXPECT_NEAR(stage.pilot->idealYaw - yaw, -40.0f, 1e-3f);
}

TEST(StarShip, EnergyRefillsEveryFiveBattleSteps) {
  StarStage stage;
  Ship* row = stage.ship->ship();
  row->CurrentEnergy(0.0f);
  // Ten steps in a row span two refills wherever the count of five stood after the stage's own
  // step.
  stage.rig.Steps(10);
  EXPECT_FLOAT_EQ(row->CurrentEnergy(), 2.0f * row->mpReload);
  // Paused, ten more frames must add nothing. The pause is set by a static call and has to be
  // lifted before the next test.
  BattleSceneBehaviour::PauseTime(true);
  stage.rig.harness().frames(10);
  EXPECT_FLOAT_EQ(row->CurrentEnergy(), 2.0f * row->mpReload);
  BattleSceneBehaviour::PauseTime(false);
}

TEST(StarShip, DeathIsReportedAsTheFlagshipsExceptInAReplay) {
  for (bool replay : {false, true}) {
    StarStage stage;
    testing_support::RequestRecorder requests;
    requests.install();
    BattleSceneBehaviour::inReplayMode = replay;
    stage.ship->record->setCurrentLife(0.0f);
    stage.ship->DieHandler();
    EXPECT_EQ(requests.count(3006, 12), replay ? 0u : 1u);
    if (!replay) {
      EXPECT_TRUE(requests.last(3006, 12)->body.empty());
    }
    BattleSceneBehaviour::inReplayMode = false;
  }
}

TEST(StarShip, DestroyingThePilotLeavesFlyModeAndStopsTheRefill) {
  StarStage stage;
  // The ship goes with its object, so its energy is read at the end through the record held here,
  // and the object's end through a reference that turns false.
  std::shared_ptr<Fightable> record = stage.ship->record;
  plat::Ref<plat::GameObject> model(&stage.ship->gameObject());
  stage.ship->ship()->CurrentEnergy(0.0f);
  plat::DestroyImmediate(*stage.pilot);
  EXPECT_FALSE(stage.ship->InFlyMode());
  stage.rig.Steps(10);
  EXPECT_FALSE(model) << "the pilot's object goes with it";
  EXPECT_FLOAT_EQ(std::static_pointer_cast<Ship>(record)->CurrentEnergy(), 0.0f);
}

TEST(StarShip, DestroyingThePilotGivesTheViewBackToTheOrbitCamera) {
  StarStage stage;
  // The star-ship view: the follow camera on, the orbit camera off.
  plat::GameObject& camera = stage.rig.harness().engine().CreateObject("Main Camera");
  auto& orbit = camera.AddComponent<TBOrbit>();
  auto& follow = camera.AddComponent<StarShipFollow>();
  orbit.setEnabled(false);
  // Switching the orbit camera off leaves it registered as mainOrbit, which is how it can still be
  // found when the view is handed back.
  ASSERT_EQ(TBOrbit::mainOrbit.get(), &orbit);
  plat::DestroyImmediate(*stage.pilot);
  EXPECT_TRUE(orbit.enabled());
  EXPECT_FALSE(follow.enabled());
}

}  // namespace
