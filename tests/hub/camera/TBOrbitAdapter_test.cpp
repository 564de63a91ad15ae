/*
 * Checks what an adapter on a target hands to the orbit camera when the camera turns to it:
 * distance and pitch limits, the opening view and the control gains. Most cases call init directly
 * on a camera with known starting values and compare the result with a table row. The last test
 * goes through Target() instead, where leaving one target stores the view that a later return
 * restores. Stored views, the battle hook and the UI manager are global, so the table loop clears
 * them after each row.
 */
#include "scene/camera/TBOrbitAdapter.h"

#include <functional>

#include <gtest/gtest.h>

#include "core/boot/CommonSetting.h"
#include "tests/hub/camera/OrbitRig.h"
#include "ui/shell/UIManager.h"

namespace {

using camera_testing::OrbitRig;
using namespace Corvane::Camera;

// The rows below fill this by position: distance limits, pitch limits, then the ideal yaw, pitch
// and distance after init.
struct Expect {
  float minDistance, maxDistance;
  float minPitch, maxPitch;
  float idealYaw, idealPitch, idealDistance;
};

class TBOrbitAdapterTest : public ::testing::Test {
 protected:
  TBOrbitAdapterTest() {
    settings = &rig.h.engine().CreateObject("Settings").AddComponent<CommonSetting>();
    // This 50 is the source of the -50 to 50 pitch range expected in the battle and DefendEdit
    // rows.
    settings->摄像机角度 = 50.0f;
  }
  OrbitRig rig;
  CommonSetting* settings;
};

TEST_F(TBOrbitAdapterTest, InitConfiguresTheCameraThroughItsSetters) {
  struct Case {
    const char* name;
    std::function<void(TBOrbitAdapter&, TBOrbit&, OrbitRig&)> arrange;
    Expect expect;
  };
  const Case cases[] = {
      {"scaled limits, NONE clamps the current distance",
       [](TBOrbitAdapter& a, TBOrbit& c, OrbitRig&) {
         // A scale of 2 doubles the distance limits from 1..20 to 2..40, and the current distance
         // of 50 is then cut to 40.
         a.transform().setLocalScale({2, 2, 2});
         c.distance = 50;
       },
       {2, 40, -45, 45, 15, 10, 40}},
      {"NEAR_MODE", [](TBOrbitAdapter& a, TBOrbit&, OrbitRig&) { a.initViewMode = ViewMode::NEAR_MODE; },
       {1, 20, -45, 45, 15, 10, 1}},
      {"FAR_MODE", [](TBOrbitAdapter& a, TBOrbit&, OrbitRig&) { a.initViewMode = ViewMode::FAR_MODE; },
       {1, 20, -45, 45, 15, 10, 20}},
      {"AUTO_MODE",
       [](TBOrbitAdapter& a, TBOrbit& c, OrbitRig&) {
         a.initViewMode = ViewMode::AUTO_MODE;
         // A distance of 0.5 lies under the minimum of 1, so the expected ideal distance is 1 and
         // not the 10 set by the loop.
         c.distance = 0.5f;
       },
       {1, 20, -45, 45, 15, 10, 1}},
      {"own pitch limits clamp the current pitch",
       [](TBOrbitAdapter& a, TBOrbit& c, OrbitRig&) {
         a.minPitch = -5;
         a.maxPitch = 5;
         c.pitch = 10;
       },
       {1, 20, -5, 5, 15, 5, 10}},
      {"battle pitch from the settings",
       [](TBOrbitAdapter& a, TBOrbit&, OrbitRig&) {
         // With the adapter's own pitch clamp off, the limits come from the settings; the current
         // pitch of 10 already fits and stays.
         a.clampPitchAngle = false;
         TBOrbitAdapter::inBattleScene = [] { return true; };
       },
       {1, 20, -50, 50, 15, 10, 10}},
      {"DefendEdit pitch from the settings",
       [](TBOrbitAdapter& a, TBOrbit&, OrbitRig& r) {
         // These narrow limits must lose to the settings in DefendEdit. Had they applied, the
         // pitch of 10 would have been cut to 5.
         a.minPitch = -5;
         a.maxPitch = 5;
         r.h.engine().CreateObject("UI").AddComponent<Corvane::UI::UIManager>().currentTag = Corvane::UI::UiTag::DefendEdit;
       },
       {1, 20, -50, 50, 15, 10, 10}},
      {"a preset view, clamped on apply",
       [](TBOrbitAdapter& a, TBOrbit&, OrbitRig&) {
         a.usePersetView = true;
         // Pitch 80 is cut to 45 and distance 99 to 20, while yaw 30 passes through. The key is
         // the name of the target object.
         TBOrbit::locations.set("Target", TBOrbitData{30, 80, 99});
       },
       {1, 20, -45, 45, 30, 45, 20}},
      {"a preset view the camera does not recover",
       [](TBOrbitAdapter& a, TBOrbit& c, OrbitRig&) {
         a.usePersetView = true;
         c.useRecoverView = false;
         TBOrbit::locations.set("Target", TBOrbitData{30, 20, 5});
       },
       {1, 20, -45, 45, 15, 10, 10}},
      {"last view before any was saved takes the stored one",
       [](TBOrbitAdapter& a, TBOrbit&, OrbitRig&) {
         // The adapter's state has not been saved yet, so the named entry in locations is used in
         // its place.
         a.useLastView = true;
         TBOrbit::locations.set("Target", TBOrbitData{30, 20, 5});
       },
       {1, 20, -45, 45, 30, 20, 5}},
      {"last view",
       [](TBOrbitAdapter& a, TBOrbit&, OrbitRig&) {
         a.useLastView = true;
         // A saved state wins over the stored entry: yaw becomes -20 rather than 30, pitch -60 is
         // cut to -45, and the distance is 4.
         a.state = TBOrbitState{true, -20, -60, 4, {1, 2, 3}};
         TBOrbit::locations.set("Target", TBOrbitData{30, 20, 5});
       },
       {1, 20, -45, 45, -20, -45, 4}},
  };
  for (const Case& c : cases) {
    TBOrbit& camera = rig.makeCamera();
    TBOrbitAdapter& adapter = rig.makeTarget("Target");
    // The common starting view is set before arrange runs, so that a row can override single
    // values. Rows that leave it alone expect yaw 15 and pitch 10 back.
    camera.distance = 10;
    camera.yaw = 15;
    camera.pitch = 10;
    c.arrange(adapter, camera, rig);
    adapter.init(camera);
    const Expect& e = c.expect;
    EXPECT_FLOAT_EQ(camera.minDistance, e.minDistance) << c.name;
    EXPECT_FLOAT_EQ(camera.maxDistance, e.maxDistance) << c.name;
    EXPECT_FLOAT_EQ(camera.minPitch, e.minPitch) << c.name;
    EXPECT_FLOAT_EQ(camera.maxPitch, e.maxPitch) << c.name;
    EXPECT_FLOAT_EQ(camera.idealYaw, e.idealYaw) << c.name;
    EXPECT_FLOAT_EQ(camera.idealPitch, e.idealPitch) << c.name;
    EXPECT_FLOAT_EQ(camera.idealDistance, e.idealDistance) << c.name;
    if (adapter.useLastView && adapter.state.init) {
      EXPECT_EQ(camera.transform().position(), (plat::Vector3{1, 2, 3})) << c.name;
    }
    // All rows share one rig. A stored view, battle hook, UI manager or second "Target" left
    // behind would change the outcome of the next row.
    TBOrbit::locations.clear();
    TBOrbitAdapter::inBattleScene = {};
    plat::DestroyImmediate(camera.gameObject());
    plat::DestroyImmediate(adapter.gameObject());
    if (auto* ui = Corvane::UI::UIManager::Instance()) plat::DestroyImmediate(ui->gameObject());
  }
}

TEST_F(TBOrbitAdapterTest, GainsAndPanningPassOnlyWhenSwitchedOn) {
  TBOrbit& camera = rig.makeCamera();
  TBOrbitAdapter& adapter = rig.makeTarget("Target");
  // Each gain is given a value unlike the camera's own while its switch is off, so a value passed
  // on by mistake would show. The yaw gain hangs on smoothMotion, the panning gain on
  // allowPanning.
  adapter.smoothMotion = false;
  adapter.yawSensitivity = 3;
  adapter.allowPanning = false;
  adapter.panningSensitivity = 7;
  adapter.allowPinchZoom = false;
  adapter.pinchZoomSensitivity = 9;
  adapter.init(camera);
  EXPECT_FALSE(camera.smoothMotion);
  EXPECT_FLOAT_EQ(camera.yawSensitivity, 80) << "the camera's own gain stays";
  EXPECT_FLOAT_EQ(camera.panningSensitivity, 1);
  EXPECT_FLOAT_EQ(camera.pinchZoomSensitivity, 2);
  EXPECT_FLOAT_EQ(camera.smoothZoomSpeed, 3) << "the adapter's zoom speed is not passed on";

  adapter.smoothMotion = true;
  adapter.allowPanning = true;
  adapter.init(camera);
  EXPECT_FLOAT_EQ(camera.yawSensitivity, 3);
  EXPECT_FLOAT_EQ(camera.panningSensitivity, 7);
  EXPECT_FLOAT_EQ(adapter.smoothZoomSpeed, 2);
}

TEST_F(TBOrbitAdapterTest, LeavingATargetSavesItsViewForTheReturn) {
  TBOrbit& camera = rig.makeCamera();
  rig.h.frames(1);
  TBOrbitAdapter& home = rig.makeTarget("Home");
  home.useLastView = true;
  TBOrbitAdapter& fleet = rig.makeTarget("Fleet", {100, 0, 0});
  camera.Target(&home.gameObject());
  camera.IdealYaw(30);
  camera.IdealDistance(12);
  rig.h.advance(2);
  // Two seconds let the camera reach its view of Home, so this position is the one saved when the
  // target changes on the next line.
  const plat::Vector3 there = camera.transform().position();
  camera.Target(&fleet.gameObject());
  EXPECT_TRUE(home.state.init);
  EXPECT_FLOAT_EQ(home.state.idealYaw, 30);
  rig.h.advance(2);
  // No frame runs between this call and the checks, so the saved view and position must be applied
  // within the call itself.
  camera.Target(&home.gameObject());
  EXPECT_FLOAT_EQ(camera.idealYaw, 30);
  EXPECT_FLOAT_EQ(camera.idealDistance, 12);
  EXPECT_EQ(camera.transform().position(), there) << "the position comes back at once";
}

}  // namespace
