/*
 * Checks how the flagship flies under manual control: speed, easing of the roll, turn rates, the
 * pitch limit, and what happens far from the centre. Stick events are raised on the rig's cockpit,
 * simulation steps are run, and the resulting pose or the state's rates and target angles are
 * compared with values worked out by hand. Entering the mode subscribes the state to the cockpit's
 * stick and leaving it must undo that, even when the ship has been given another cockpit
 * meanwhile.
 */
#include "battle/flagship/pilot/DriveShipStates.h"

#include <gtest/gtest.h>

#include "battle/flagship/pilot/DriveAngles.h"
#include "core/boot/CommonSetting.h"
#include "tests/support/FlagshipRig.h"

namespace {

using testing_support::FlagshipRig;
using testing_support::FlagshipSetup;
using Mode = DriveShip::DriveMode;

// Must equal the length of one step in the rig, as the expected values below are built from it.
constexpr float kStep = 0.02f;

// Brings the angles into signed form, so that a raised nose compares as a negative pitch against
// limits such as -MaxXAngle.
plat::Vector3 normalisedAngles(const DriveShip& ship) {
  plat::Vector3 e = ship.transform().eulerAngles();
  return {drive_angles::Normalize(e.x), drive_angles::Normalize(e.y), drive_angles::Normalize(e.z)};
}

TEST(DriveShipManualState, ACentredStickFliesStraightAtTheDriveSpeedAndEasesTheRollBackToLevel) {
  FlagshipRig f;
  FlagshipSetup setup;
  setup.speed = 8.0f;
  DriveShip& ship = f.Spawn({0, 0, -30}, {10, 20, 30}, setup);
  ship.SwitchDriveState(Mode::Manual);
  const plat::Vector3 start = ship.transform().position();
  const plat::Vector3 forward = ship.transform().forward();
  // For a speed of 8 this is 0.02 * 8 * 0.25 = 0.04 units, scaled by the configured factor.
  const float perStep = kStep * 8.0f * 0.25f * CommonSetting::Tuning().移动速率系数;

  f.rig.Steps(1);
  plat::Vector3 angles = normalisedAngles(ship);
  EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 20.0f, 1e-3f);
  // One step removes 0.02 * 4 = 8 percent of the roll, taking 30 degrees to 27.6.
  EXPECT_NEAR(angles.z, 30.0f * (1.0f - kStep * 4.0f), 1e-3f);
  EXPECT_NEAR((ship.transform().position() - (start + forward * perStep)).magnitude(), 0.0f, 1e-4f);

  f.rig.Steps(199);
  angles = normalisedAngles(ship);
  EXPECT_NEAR(angles.x, 10.0f, 1e-2f);
  EXPECT_NEAR(angles.y, 20.0f, 1e-2f);
  EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
  EXPECT_NEAR((ship.transform().position() - (start + forward * (200 * perStep))).magnitude(), 0.0f, 1e-2f);
}

TEST(DriveShipManualState, FullStickUpPitchesAtTheTurnRateUpToTheLimitAndYawHasNone) {
  FlagshipRig f;
  FlagshipSetup setup;
  setup.lockSpeed = 10.0f;
  setup.speed = 0.0f;  // turning on the spot near the centre: no turn-round takes over
  DriveShip& ship = f.Spawn({0, 0, -5}, {}, setup);
  plat::GameObject& sight = f.Sight({0, 0, -30});
  ship.SwitchDriveState(Mode::Manual);
  DriveShipManualState& manual = ship.ManualState();
  const float rate = ship.RotateSpeed();
  EXPECT_NEAR(rate, 20.0f * 7.5f / 3.14f, 1e-4f);

  // Up on the stick gives a negative pitch rate, and right gives a positive yaw rate with a
  // negative roll.
  f.cockpit->stick.onJoystickMoved.Invoke(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(manual.pitchRate, -rate);
  EXPECT_FLOAT_EQ(manual.yawRate, rate);
  EXPECT_FLOAT_EQ(manual.targetRoll, -ship.MaxZAngle);
  EXPECT_EQ(sight.transform().localPosition(), plat::Vector3(100, 100, 0));

  f.rig.Steps(1);
  // The rate is about 47.77 degrees per second, so one step moves the target pitch by about
  // -0.955.
  EXPECT_NEAR(manual.targetPitch, -rate * kStep, 1e-4f);
  float lowest = 0.0f;
  for (int i = 0; i < 400; ++i) {
    f.rig.Steps(1);
    // Tracks the ship's real pitch besides the target, because a clamped target alone wouldn't
    // rule out the nose overshooting the limit.
    lowest = std::min(lowest, normalisedAngles(ship).x);
    ASSERT_GE(manual.targetPitch, -ship.MaxXAngle);
  }
  EXPECT_FLOAT_EQ(manual.targetPitch, -ship.MaxXAngle);
  EXPECT_GE(lowest, -ship.MaxXAngle - 1e-2f);
  EXPECT_NEAR(normalisedAngles(ship).x, -ship.MaxXAngle, 0.5f);
  // 401 steps of yaw at the full rate: past half a turn, unbounded.
  EXPECT_NEAR(manual.targetYaw, 401 * kStep * rate, 1e-2f);
  EXPECT_GT(manual.targetYaw, 180.0f);

  // Releasing the stick zeroes the rates and the roll and centres the sight.
  f.cockpit->stick.onJoyStickReleased.Invoke();
  EXPECT_FLOAT_EQ(manual.pitchRate, 0.0f);
  EXPECT_FLOAT_EQ(manual.yawRate, 0.0f);
  EXPECT_FLOAT_EQ(manual.targetRoll, 0.0f);
  EXPECT_EQ(sight.transform().localPosition(), plat::Vector3::zero);
}

TEST(DriveShipManualState, LeavingTheStateReleasesTheStickAndUnsubscribes) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn();
  f.Sight({0, 0, -30});
  ship.SwitchDriveState(Mode::Manual);
  f.cockpit->stick.onJoystickMoved.Invoke(0.5f, 0.0f);
  int released = 0;
  // Added after the state's own listener, to count that leaving Manual raises the release event
  // exactly once.
  f.cockpit->stick.onJoyStickReleased.Add(&released, [&released] { ++released; });
  ship.SwitchDriveState(Mode::Auto);
  EXPECT_EQ(released, 1);
  EXPECT_FLOAT_EQ(ship.ManualState().yawRate, 0.0f);
  EXPECT_TRUE(f.cockpit->stick.onJoystickMoved.empty());
  EXPECT_FALSE(f.cockpit->stickArea);
  // Taken off again, since the check further down expects this event to have no listeners left.
  f.cockpit->stick.onJoyStickReleased.Remove(&released);

  // A cockpit replaced while flying: leaving still takes the listeners off the first one.
  ship.SwitchDriveState(Mode::Manual);
  auto second = std::make_shared<testing_support::FakeCockpit>();
  ship.SetCockpit(second);
  ship.SwitchDriveState(Mode::Auto);
  EXPECT_TRUE(f.cockpit->stick.onJoystickMoved.empty());
  EXPECT_TRUE(f.cockpit->stick.onJoyStickReleased.empty());
  EXPECT_TRUE(second->stick.onJoystickMoved.empty());
}

TEST(DriveShipManualState, FlyingAwayShowsTheButtonFrom10AndTurnsFrom20AndFacingTheCentreHidesIt) {
  struct Case {
    float distance;
    bool away;
    bool button;
    Mode mode;
  };
  for (const Case& c : {Case{5, true, false, Mode::Manual}, Case{15, true, true, Mode::Manual},
                        Case{20, true, false, Mode::TurnRound}, Case{25, false, false, Mode::Manual},
                        Case{15, false, false, Mode::Manual}}) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << (c.away ? " away" : " facing"));
    FlagshipRig f;
    // The ship sits on the -z side, so a yaw of 0 faces the centre and 180 flies away from it.
    // Distance 20 already turns the ship round and hides the button, whereas 25 facing the centre
    // does neither.
    DriveShip& ship = f.Spawn({0, 0, -c.distance}, {0, c.away ? 180.0f : 0.0f, 0});
    ship.SwitchDriveState(Mode::Manual);
    f.rig.Steps(3);
    EXPECT_EQ(ship.Mode(), c.mode);
    EXPECT_EQ(f.cockpit->turnRoundVisible, c.button);
    // Shown again in every step while the condition holds.
    if (c.button) {
      EXPECT_EQ(f.cockpit->turnRoundShown, 3);
    }
  }
}

}  // namespace
