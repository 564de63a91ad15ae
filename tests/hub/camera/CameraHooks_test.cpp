/*
 * Checks that WireCameraHooks connects the global station, scene and camera slots, and the UI
 * effects' hooks, to the real orbit camera. The fixture wires them before any camera exists, so a
 * hook has to look for the camera when it is called. The tests then call through the slots and
 * read the outcome on the orbit camera, its effects and the fade object. The destructor empties
 * the global slots again.
 */
#include "hub/camera/CameraHooks.h"

#include <gtest/gtest.h>

#include "core/scene/SceneHooks.h"
#include "core/scene/SceneReference.h"
#include "login/role/StationScene.h"
#include "platform/render/ImageEffects.h"
#include "scene/camera/CameraEffect.h"
#include "platform/render/Camera.h"
#include "platform/tween/ValueTween.h"
#include "tests/hub/camera/OrbitRig.h"
#include "ui/services/anchored/SceneCameras.h"
#include "ui/services/scene/CameraFade.h"

namespace {

using camera_testing::OrbitRig;

class CameraHooksTest : public ::testing::Test {
 protected:
  CameraHooksTest() { WireCameraHooks(effects); }
  // These three slots are global and would otherwise keep hooks to a camera whose engine is gone;
  // effects is a member and goes with the fixture.
  ~CameraHooksTest() override {
    setStationScene({});
    setSceneHooks({});
    SceneCameras::current() = {};
  }
  OrbitRig rig;
  UIEffectManager::Hooks effects;
};

TEST_F(CameraHooksTest, TheRolePanelMovesTheRealCamera) {
  // An empty result, not a point, is the answer while there is no camera.
  EXPECT_FALSE(effects.mainCameraWorldToScreen({0, 0, 0})) << "no camera yet";
  TBOrbit& orbit = rig.makeCamera();
  orbit.gameObject().setTag(std::string(plat::Camera::kMainCameraTag));
  orbit.gameObject().AddComponent<plat::Camera>();
  rig.h.frames(1);
  StationScene& station = stationScene();
  station.lockOrbitCamera(true);
  EXPECT_TRUE(orbit.IsLockCamera());
  station.orbitGestures(false);
  EXPECT_FALSE(orbit.allowMotion || orbit.allowPinchZoom);

  // A point 5 units along the camera's forward axis lands in the middle of the screen, at x = 480,
  // with its distance of 5 as the depth.
  const plat::Vector3 ahead = orbit.transform().position() + orbit.transform().forward() * 5.0f;
  ASSERT_TRUE(effects.mainCameraWorldToScreen(ahead));
  EXPECT_NEAR(effects.mainCameraWorldToScreen(ahead)->x, 480, 1e-2) << "the screen's centre";
  EXPECT_NEAR(SceneCameras::current().worldToScreen(ahead).z, 5, 1e-3);
  EXPECT_EQ(SceneCameras::current().orbitCamera(), &orbit.gameObject());
  EXPECT_FLOAT_EQ(*SceneCameras::current().orbitMaxDistance(), orbit.maxDistance);

  station.shakeCamera();
  // The shake takes the orbit controller off the camera and runs as one tween on the same object.
  EXPECT_FALSE(orbit.enabled());
  EXPECT_EQ(plat::tween::ValueTween::Count(orbit.gameObject()), 1);

  station.mainCamera(false);
  EXPECT_FALSE(orbit.gameObject().activeSelf());
  // The object is inactive by now, so switching it back on cannot rely on a search that sees only
  // active objects.
  station.mainCamera(true);
  EXPECT_TRUE(orbit.gameObject().activeSelf());

  station.fadeScreen(true, 1.0f, 0.0f);
  rig.h.frames(1);
  ASSERT_NE(rig.h.engine().Find("fade"), nullptr);
  EXPECT_NE(rig.h.engine().Find("fade")->GetComponent<Corvane::Effect::CameraFade>(), nullptr);
}

// The scene reference map's calls reach the orbit camera and the camera effects: the star
// map selection becomes the camera's target at a pitch that no longer moves, and showing
// or hiding the home scene leaves highlight and blur off.
TEST_F(CameraHooksTest, TheStarMapSelectionTurnsTheOrbitCameraAndTheHomeSceneTakesTheEffectsOff) {
  TBOrbit& orbit = rig.makeCamera();
  plat::GameObject& camera = orbit.gameObject();
  camera.AddComponent<plat::BlurEffect>();
  camera.AddComponent<plat::OutlineEffect>();
  CameraEffect& effect = camera.AddComponent<CameraEffect>();
  plat::GameObject& selection = rig.makeTarget("SelectStarMap").gameObject();
  plat::GameObject& holder = rig.h.engine().CreateObject("SceneReference");
  // The holder stays inactive while the component is added, so that SceneReference wakes with its
  // references already filled in.
  holder.SetActive(false);
  SceneReference& map = holder.AddComponent<SceneReference>();
  map.references = {plat::Ref(&selection), plat::Ref(&rig.h.engine().CreateObject("HomeScene"))};
  holder.SetActive(true);
  rig.h.frames(1);

  map.SetSelectStarMapSceneVisible(true);
  EXPECT_EQ(orbit.Target(), &selection);
  EXPECT_FLOAT_EQ(orbit.IdealPitch(), SceneReference::kStarMapPitch);
  // A write to the locked pitch is dropped without an error, and the star map's value stays.
  orbit.IdealPitch(5.0f);
  EXPECT_FLOAT_EQ(orbit.IdealPitch(), SceneReference::kStarMapPitch) << "the pitch is locked";

  for (bool shown : {false, true}) {
    // Both effects are switched on again in each pass, so hiding and showing each have to turn
    // them off by themselves.
    effect.ShowHighlight();
    effect.ShowBlur();
    map.SetMainSceneVisible(shown);
    EXPECT_FALSE(effect.m_highlight->enabled()) << shown;
    EXPECT_FALSE(effect.m_blur->enabled()) << shown;
  }
}

}  // namespace
