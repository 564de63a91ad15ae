/*
 * Drives the orbit camera through gestures, setters and frames, and checks what it does to its
 * ideal values, its position and the events it broadcasts. Input and setters change the ideal yaw,
 * pitch and distance; the frames that follow bring the current values and the transform towards
 * them. Many tests therefore switch smoothing off or run extra frames before they measure.
 * Changing the target raises smoothing flags that also hold back drags, which is why the shared
 * helper clears one of them.
 */
#include "hub/camera/TBOrbit.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "platform/gesture/Recognizers.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "tests/hub/camera/OrbitRig.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/LogCapture.h"

namespace {

using camera_testing::OrbitRig;
using Corvane::Camera::TBOrbitAdapter;

class TBOrbitTest : public ::testing::Test {
 protected:
  // A started camera orbiting "Station", settled on its first view.
  TBOrbit& orbitingCamera() {
    TBOrbit& camera = rig.makeCamera();
    // This frame lets the camera start before it is given a target.
    rig.h.frames(1);
    TBOrbitAdapter& station = rig.makeTarget("Station");
    camera.Target(&station.gameObject());
    // The target change has just set this flag, and while it is set drags are refused, as the
    // "gliding to a new target" row shows.
    camera.smoothLookAt = false;
    return camera;
  }
  OrbitRig rig;
};

TEST_F(TBOrbitTest, OrbitDragsAreGated) {
  struct Case {
    const char* name;
    std::function<void(TBOrbit&, OrbitRig&)> arrange;
    int fingers;
    bool orbits;
  };
  const Case cases[] = {
      {"free", [](TBOrbit&, OrbitRig&) {}, 1, true},
      {"motion off", [](TBOrbit& c, OrbitRig&) { c.allowMotion = false; }, 1, false},
      {"gliding to a new target", [](TBOrbit& c, OrbitRig&) { c.smoothLookAt = true; }, 1, false},
      {"two fingers", [](TBOrbit&, OrbitRig&) {}, 2, false},
      {"panning", [](TBOrbit& c, OrbitRig&) { c.allowPanning = true; }, 1, false},
      {"no target", [](TBOrbit& c, OrbitRig&) { c.target.reset(); }, 1, false},
      {"just after a pinch", [](TBOrbit& c, OrbitRig&) { c.OnPinch(OrbitRig::pinch(1)); }, 1, false},
      {"0.26 s after a pinch",
       [](TBOrbit& c, OrbitRig& r) {
         // The wait is just long enough for the refusal seen in the row before to have ended.
         c.OnPinch(OrbitRig::pinch(1));
         r.h.advance(0.26f);
       },
       1, true},
      {"just after a pan",
       [](TBOrbit& c, OrbitRig&) {
         c.allowPanning = true;
         c.OnOneFingerDrag(OrbitRig::drag(3, 0));
         // Panning is switched off again, so the refusal that follows comes from the recent pan
         // and not from allowPanning being on.
         c.allowPanning = false;
       },
       1, false},
      {"locked", [](TBOrbit& c, OrbitRig&) { c.isLockCamera = true; }, 1, true},
  };
  for (const Case& c : cases) {
    TBOrbit& camera = orbitingCamera();
    c.arrange(camera, rig);
    const float yaw = camera.idealYaw;
    const float pitch = camera.idealPitch;
    camera.OnDefaultDrag(OrbitRig::drag(10, 5, c.fingers));
    if (c.orbits) {
      // A drag of 10 at a gain of 80 would turn the yaw by 10 x 80 x 0.02 = 16 degrees. Pitch
      // moves against the sign of the drag, so a positive dy lowers it.
      EXPECT_FLOAT_EQ(camera.idealYaw, yaw + 10 * camera.yawSensitivity * 0.02f) << c.name;
      EXPECT_FLOAT_EQ(camera.idealPitch, pitch - 5 * camera.pitchSensitivity * 0.02f) << c.name;
    } else {
      EXPECT_EQ(camera.idealYaw, yaw) << c.name;
      EXPECT_EQ(camera.idealPitch, pitch) << c.name;
    }
    plat::Destroy(camera.gameObject());
  }
}

TEST_F(TBOrbitTest, ALockRefusesOnlyTargetChanges) {
  TBOrbit& camera = orbitingCamera();
  plat::GameObject* station = camera.Target();
  TBOrbitAdapter& fleet = rig.makeTarget("Fleet");
  camera.IsLockCamera(true);
  camera.Target(&fleet.gameObject());
  EXPECT_EQ(camera.Target(), station);

  // The counter is registered for a float argument, to match what the event carries.
  rig.count<float>(EGameEvent::E_ShowSlider);
  const float distance = camera.idealDistance;
  camera.OnPinch(OrbitRig::pinch(2));
  // A positive pinch zooms in. With a gain of 2 the distance drops by 2 x 2 = 4, but not below
  // minDistance.
  EXPECT_FLOAT_EQ(camera.idealDistance, std::max(camera.minDistance, distance - 2 * camera.pinchZoomSensitivity));
  EXPECT_EQ(rig.events(EGameEvent::E_ShowSlider), 1);
  camera.IdealYaw(33);
  EXPECT_FLOAT_EQ(camera.idealYaw, 33);

  // The lock is lifted first, so that the next refusal can only be due to the disabled adapter.
  camera.IsLockCamera(false);
  fleet.setEnabled(false);
  camera.Target(&fleet.gameObject());
  EXPECT_EQ(camera.Target(), station) << "a disabled adapter refuses too";
  // Passing null does not clear the target; the camera stays on the station.
  camera.Target(nullptr);
  EXPECT_EQ(camera.Target(), station);
  fleet.setEnabled(true);
  camera.Target(&fleet.gameObject());
  EXPECT_EQ(camera.Target(), &fleet.gameObject());
  // An accepted change sets both flags, which start the glide of the position and the snap of the
  // rotation.
  EXPECT_TRUE(camera.smoothLookAt);
  EXPECT_TRUE(camera.smoothRotation);
}

TEST_F(TBOrbitTest, PinchesZoomWithoutATargetButNothingMoves) {
  TBOrbit& camera = rig.makeCamera();
  rig.h.frames(1);
  rig.count<float>(EGameEvent::E_ShowSlider);
  camera.transform().setPosition({1, 2, 3});
  camera.OnPinch(OrbitRig::pinch(-3));
  EXPECT_FLOAT_EQ(camera.idealDistance, 16.0f) << "10 + 3 x 2";
  EXPECT_EQ(rig.events(EGameEvent::E_ShowSlider), 1);
  // Without a target a drag leaves the ideal yaw alone, and the frames after it leave the
  // transform where the test put it, although the pinch did change the ideal distance.
  camera.OnDefaultDrag(OrbitRig::drag(10, 0));
  rig.h.frames(3);
  EXPECT_EQ(camera.transform().position(), (plat::Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(camera.idealYaw, 0.0f);
}

TEST_F(TBOrbitTest, GesturesArriveThroughTheInstalledRecognisers) {
  testing_support::GestureDriver fingers(rig.h);
  TBOrbit& camera = orbitingCamera();
  rig.h.frames(1);
  const float yaw = camera.idealYaw;
  fingers.drag({100, 100}, {200, 100}, 5);
  EXPECT_GT(camera.idealYaw, yaw);
  rig.h.advance(0.3f);
  // Starting at 15 leaves room to zoom in, so the drop is not hidden by the minimum distance.
  const float distance = camera.idealDistance = 15;
  // The finger gap widens from 100 to 140, which counts as zooming in and shortens the distance.
  fingers.pinch({480, 320}, 100, 140, 4);
  EXPECT_LT(camera.idealDistance, distance);
  EXPECT_EQ(camera.gameObject().GetComponents<plat::DragRecognizer>().size(), 2u);
}

TEST_F(TBOrbitTest, SettersClampAndLocksWriteDirectly) {
  TBOrbit& camera = rig.makeCamera();
  // The wide limits take the clamp itself out of play, leaving the wrap: -400 + 360 = -40, and 730
  // - 360 = 370, which is still above a full turn.
  EXPECT_FLOAT_EQ(TBOrbit::ClampAngle(-400, -1000, 1000), -40);
  EXPECT_FLOAT_EQ(TBOrbit::ClampAngle(730, -1000, 1000), 370) << "one turn at most";
  camera.IdealPitch(80);
  EXPECT_FLOAT_EQ(camera.idealPitch, 45);
  // With the pitch clamp off, 80 is kept as it is; with it on, the same call above gave 45. The
  // distance limit does not depend on this switch.
  camera.clampPitchAngle = false;
  camera.IdealPitch(80);
  EXPECT_FLOAT_EQ(camera.idealPitch, 80);
  camera.IdealDistance(100);
  EXPECT_FLOAT_EQ(camera.idealDistance, 20);
  camera.clampPitchAngle = true;
  camera.UnLockY();
  EXPECT_FLOAT_EQ(camera.idealPitch, 22.35f);
  // Locking raises the lower pitch limit to 30 and moves the ideal pitch there in the same call,
  // with no frame in between.
  camera.LockY(30);
  EXPECT_FLOAT_EQ(camera.minPitch, 30);
  EXPECT_FLOAT_EQ(camera.idealPitch, 30);
  // An argument of -1 means leave that value alone: the pitch stays at 30 and the largest distance
  // at 20.
  camera.LockSomeThing(-1, -1, -1);
  EXPECT_FLOAT_EQ(camera.idealPitch, 30);
  EXPECT_FLOAT_EQ(camera.maxDistance, 20);
  camera.clampYawAngle = true;
  // The first argument goes to the distance and the second to the yaw. The current yaw is written
  // along with the ideal one, so there is nothing left to ease.
  camera.LockSomeThing(5, 200, -1);
  EXPECT_FLOAT_EQ(camera.idealDistance, 5);
  EXPECT_FLOAT_EQ(camera.idealYaw, 200) << "anglex bypasses the yaw clamp";
  EXPECT_FLOAT_EQ(camera.yaw, 200);
  camera.UnLockSomeThing();
  EXPECT_FLOAT_EQ(camera.maxDistance, 20);
}

TEST_F(TBOrbitTest, TheFirstFrameAfterATargetChangeSnapsThenEasesAlongTheShorterArc) {
  TBOrbit& camera = orbitingCamera();
  TBOrbitAdapter& fleet = rig.makeTarget("Fleet", {50, 0, 0});
  // A yaw far from the 120 asked for below makes a snap distinguishable from one frame of easing.
  camera.yaw = 0;
  camera.clampYawAngle = false;
  camera.Target(&fleet.gameObject());
  camera.IdealYaw(120);
  rig.h.frames(1);
  EXPECT_FLOAT_EQ(camera.yaw, 120) << "snapped";
  EXPECT_FALSE(camera.smoothRotation);

  camera.IdealYaw(10);
  // From 350 to 10 is 20 degrees through 360 but 340 degrees the other way, so the yaw has to
  // rise.
  camera.yaw = 350;
  camera.smoothRotation = false;
  rig.h.frames(1);
  EXPECT_GT(camera.yaw, 350) << "toward 360, not back through 180";
  rig.h.advance(3);
  // The yaw may settle near 370 instead of 10, so whole turns are taken out before comparing.
  EXPECT_NEAR(std::fmod(camera.yaw + 360, 360), 10, 0.5) << camera.yaw;
}

TEST_F(TBOrbitTest, RotateEndFiresAtRestAndIsBlindToWholeTurns) {
  TBOrbit& camera = orbitingCamera();
  rig.count(EGameEvent::E_WhenCamerRotateEnd);
  rig.h.frames(1);  // the snap frame
  // Counting from here makes the test independent of whether the snap frame itself fired the
  // event.
  const int afterSnap = rig.events(EGameEvent::E_WhenCamerRotateEnd);
  rig.h.frames(3);
  EXPECT_EQ(rig.events(EGameEvent::E_WhenCamerRotateEnd), afterSnap + 3) << "every frame at rest";

  camera.clampYawAngle = false;
  // Two full turns end at the same heading, yet the plain difference is 720, so the camera does
  // not count as being at rest. The yaw clamp must be off, or it could cut the requested value.
  camera.IdealYaw(camera.yaw + 720);
  const int before = rig.events(EGameEvent::E_WhenCamerRotateEnd);
  rig.h.frames(5);
  EXPECT_EQ(rig.events(EGameEvent::E_WhenCamerRotateEnd), before) << "ideal and current differ by two turns";
}

TEST_F(TBOrbitTest, ThePositionGlidesThenSettles) {
  TBOrbit& camera = orbitingCamera();
  rig.h.frames(1);
  const plat::Vector3 atStation = camera.transform().position();
  // The station sits at the origin, so the camera's distance from the origin is its orbit
  // distance.
  EXPECT_NEAR(plat::Vector3::Distance(atStation, plat::Vector3::zero), camera.distance, 1e-3);
  TBOrbitAdapter& fleet = rig.makeTarget("Fleet", {100, 0, 0});
  camera.Target(&fleet.gameObject());
  rig.h.frames(1);
  EXPECT_TRUE(camera.smoothLookAt);
  // One frame into the glide the camera must still be well short of the fleet at x = 100.
  EXPECT_LT(camera.transform().position().x, 90);
  rig.h.advance(3);
  EXPECT_FALSE(camera.smoothLookAt);
  // Once settled, the camera has the same offset from the fleet as it had from the station, moved
  // along by 100.
  EXPECT_NEAR(camera.transform().position().x, 100 + atStation.x, 0.1);
}

class MoveAreaTest : public TBOrbitTest {
 protected:
  // A panning camera over a box 40 wide and 10 deep around the origin, looking straight down.
  TBOrbit& panningCamera() {
    TBOrbit& camera = orbitingCamera();
    plat::GameObject& area = rig.h.engine().CreateObject("Area");
    // Half the size gives the bounds used below: x from -20 to 20 and z from -5 to 5.
    area.AddComponent<plat::phys::BoxCollider>().setSize({40, 1, 10});
    camera.allowPanning = true;
    // Without smoothing, a single frame brings the camera to its final place.
    camera.smoothPanning = false;
    camera.smoothMotion = false;
    camera.panningPlane = area;
    // The clamp has to go first, otherwise the pitch of 90 would be cut to the limit.
    camera.clampPitchAngle = false;
    camera.IdealPitch(90);
    // At distance 1 the margin equals the tangent of the field of view, which keeps the expected
    // numbers simple.
    camera.IdealDistance(1);
    return camera;
  }
};

TEST_F(MoveAreaTest, PanningStaysInsideTheBoxLessTheMargin) {
  TBOrbit& camera = panningCamera();
  plat::Camera& own = camera.gameObject().AddComponent<plat::Camera>();
  own.fieldOfView = 1.0f;  // tan(1 rad) x distance 1: a margin of 1.557
  camera.IdealPanOffset({100, 0, -100});
  rig.h.frames(1);
  // The pan of 100 stops at 20 - 1.557 = 18.443 in x, and that of -100 at -5 + 1.557 = -3.443 in
  // z.
  EXPECT_NEAR(camera.transform().position().x, 20 - std::tan(1.0f), 1e-3);
  EXPECT_NEAR(camera.transform().position().z, -5 + std::tan(1.0f), 1e-3);
}

TEST_F(MoveAreaTest, MarginsWiderThanTheBoxTakeItsCentre) {
  TBOrbit& camera = panningCamera();
  plat::Camera& own = camera.gameObject().AddComponent<plat::Camera>();
  own.fieldOfView = 1.4f;  // tan(1.4 rad) = 5.8: wider than half the depth, not the width
  camera.IdealPanOffset({100, 0, 100});
  rig.h.frames(1);
  EXPECT_NEAR(camera.transform().position().x, 20 - std::tan(1.4f), 1e-3);
  // In depth the bounds would become -5 + 5.8 = 0.8 and 5 - 5.8 = -0.8, the lower above the upper,
  // so the centre at 0 is taken. The width still has room: 20 - 5.8 = 14.2.
  EXPECT_NEAR(camera.transform().position().z, 0, 1e-4) << "the box's centre, not an inverted clamp";
}

TEST_F(MoveAreaTest, APlaneWithoutABoxWarnsAndLeavesThePositionFree) {
  TBOrbit& camera = panningCamera();
  // The camera's own object stands in as a plane that has no box collider.
  camera.panningPlane = camera.gameObject();
  camera.IdealPanOffset({100, 0, 0});
  testing_support::LogCapture log;
  rig.h.frames(2);
  EXPECT_NEAR(camera.transform().position().x, 100, 1e-3);
  // The warning comes once per frame, hence two for the two frames run.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "need boxCollider Constrain To MoveArea"), 2);
}

TEST_F(TBOrbitTest, PlanetModeCountsWholeUnitsOfDistanceAsNear) {
  TBOrbit& camera = orbitingCamera();
  camera.planetModel = true;
  camera.smoothMotion = false;
  camera.minDistance = 1;
  camera.maxDistance = 100;
  // The distance is cut to a whole number before the comparison: 21.9 counts as 21 and gets the
  // near gain of 10, while 22.0 gets 30. The limits are widened above so that neither value is
  // clamped.
  for (auto [distance, gain] : {std::pair{21.9f, 10.0f}, std::pair{22.0f, 30.0f}}) {
    camera.IdealDistance(distance);
    rig.h.frames(1);
    EXPECT_FLOAT_EQ(camera.yawSensitivity, gain) << distance;
    EXPECT_FLOAT_EQ(camera.pitchSensitivity, gain) << distance;
  }
  camera.IdealDistance(5);
  rig.h.advance(5);
  // Close to the planet, the angle eases to planetAngle; five seconds are enough to come within
  // half a degree.
  EXPECT_NEAR(camera.angle, camera.planetAngle, 0.5);
}

TEST_F(TBOrbitTest, ATapOnEmptySpaceClearsAndBroadcasts) {
  TBOrbit& camera = orbitingCamera();
  std::vector<std::string> calls;
  TBOrbit::tapHooks.cancelDefendEdit = [&] { calls.push_back("defend"); };
  TBOrbit::tapHooks.clearBuildingHologram = [&] { calls.push_back("holo"); };
  TBOrbitAdapter& battle = rig.makeTarget("Battle");
  TBOrbit::tapHooks.battleSceneObject = [&] { return &battle.gameObject(); };
  rig.count(EGameEvent::E_TBOrbitClickEmpty);

  plat::Gesture onObject;
  // A tap that selected any object is not a tap on empty space, so neither the hooks nor the event
  // may fire.
  onObject.selection = camera.gameObject();
  camera.OnTap(onObject);
  EXPECT_EQ(rig.events(EGameEvent::E_TBOrbitClickEmpty), 0);
  EXPECT_TRUE(calls.empty());

  camera.OnTap(plat::Gesture{});
  EXPECT_EQ(rig.events(EGameEvent::E_TBOrbitClickEmpty), 1);
  // The order counts as well: the defence edit is cancelled before the hologram is cleared. The
  // tap then aims the camera at the object returned by battleSceneObject.
  EXPECT_EQ(calls, (std::vector<std::string>{"defend", "holo"}));
  EXPECT_EQ(camera.Target(), &battle.gameObject());
}

}  // namespace
