/*
 * Exercises the switches for highlight, flare, bloom and blur on a camera, and the hand-over
 * between the camera's controllers. The fixture builds a camera with the image effects and then a
 * CameraEffect, which registers itself as the static main effect that the static calls act on.
 * Highlighted buildings are played by a small component that records the calls it gets. The
 * controller test goes through CameraControl's static references, which it clears at its end.
 */
#include "scene/camera/CameraEffect.h"

#include <gtest/gtest.h>

#include "scene/camera/CameraControl.h"
#include "tests/hub/camera/OrbitRig.h"

namespace {

using camera_testing::OrbitRig;

// Keeps the last highlighter call in on, apart from the component's own enabled flag, so that a
// test can see that both were switched.
class Outline : public HighlightSwitch {
 public:
  void EnableHightlighter() override { on = true; }
  void DisableHighlighter() override { on = false; }
  bool on = false;
};

class CameraEffectTest : public ::testing::Test {
 protected:
  // The image effects go on before the CameraEffect, because the tests read its references
  // straight away, without running a frame.
  CameraEffect& effectsOn(plat::GameObject& camera) {
    camera.AddComponent<plat::LensFlare>();
    camera.AddComponent<plat::BloomEffect>();
    camera.AddComponent<plat::BlurEffect>();
    camera.AddComponent<plat::OutlineEffect>();
    return camera.AddComponent<CameraEffect>();
  }
  Outline& building(const char* name) {
    Outline& outline = rig.h.engine().CreateObject(name).AddComponent<Outline>();
    // Starts disabled, so that being enabled later can only come from AddHighLighter.
    outline.setEnabled(false);
    return outline;
  }
  OrbitRig rig;
};

TEST_F(CameraEffectTest, HighlightsAddUpAndATapOnEmptySpaceClearsThem) {
  TBOrbit& camera = rig.makeCamera();
  CameraEffect& effect = effectsOn(camera.gameObject());
  ASSERT_EQ(CameraEffect::m_mainCameraEffect.get(), &effect);
  EXPECT_FALSE(effect.m_highlight->enabled()) << "off from the start";
  Outline& a = building("A");
  Outline& b = building("B");
  effect.ShowHighlight();
  effect.AddHighLighter(&a);
  effect.AddHighLighter(&b);
  // A null is ignored: three calls leave two entries.
  effect.AddHighLighter(nullptr);
  EXPECT_TRUE(effect.m_highlight->enabled());
  EXPECT_TRUE(a.on && b.on && a.enabled() && b.enabled());
  ASSERT_EQ(effect.m_highlighters.size(), 2u);

  // B is destroyed while still in the list, so the clearing on the tap meets a dead entry and must
  // still empty the list.
  plat::DestroyImmediate(b.gameObject());
  camera.OnTap(plat::Gesture{});
  EXPECT_FALSE(effect.m_highlight->enabled());
  EXPECT_FALSE(a.on);
  EXPECT_FALSE(a.enabled());
  EXPECT_TRUE(effect.m_highlighters.empty()) << "a destroyed entry is skipped";
}

TEST_F(CameraEffectTest, FlareBloomAndBlurSwitches) {
  plat::GameObject& camera = rig.h.engine().CreateObject("Main Camera");
  CameraEffect& effect = effectsOn(camera);
  EXPECT_TRUE(effect.m_flare->enabled()) << "flares keep their scene state";
  EXPECT_FALSE(effect.m_bloom->enabled());
  EXPECT_FALSE(effect.m_blur->enabled());
  CameraEffect::ShowBloom();
  EXPECT_FALSE(effect.m_bloom->enabled()) << "bloom stays off";
  // The static call reaches this camera through the main effect; SetFlare below works on the
  // instance and repeats an off on a flare already off.
  CameraEffect::SetFlareOnMain(false);
  EXPECT_FALSE(effect.m_flare->enabled());
  effect.SetFlare(false);
  EXPECT_FALSE(effect.m_flare->enabled());
  effect.ShowBlur();
  EXPECT_TRUE(effect.m_blur->enabled());
  effect.HideAll();
  EXPECT_FALSE(effect.m_blur->enabled());

  // Without any image effects on the object, each of these calls must pass over the missing
  // component. The newest CameraEffect has also become the main one.
  plat::GameObject& bare = rig.h.engine().CreateObject("Bare");
  CameraEffect& none = bare.AddComponent<CameraEffect>();
  none.ShowBlur();
  none.SetFlare(true);
  none.HideAll();
  none.makeJumpInEffect();
  EXPECT_EQ(CameraEffect::m_mainCameraEffect.get(), &none);
}

TEST_F(CameraEffectTest, CameraControlSwitchesTheControllers) {
  TBOrbit& orbit = rig.makeCamera();
  plat::GameObject& camera = orbit.gameObject();
  plat::PanCamera& pan = camera.AddComponent<plat::PanCamera>();
  TBPinchZoom& zoom = camera.AddComponent<TBPinchZoom>();
  StarShipFollow& follow = camera.AddComponent<StarShipFollow>();
  camera.AddComponent<CameraControl>();
  pan.target = rig.h.engine().CreateObject("Field");
  pan.target->transform().setPosition({5, 0, 7});
  // All four controllers are on the camera before this frame, and the frame runs before the first
  // switch.
  rig.h.frames(1);

  CameraControl::switchViewMode(CameraControl::CameraMode::BATTLE_PAN_VIEW);
  EXPECT_FALSE(orbit.enabled());
  EXPECT_TRUE(pan.enabled() && zoom.enabled());
  EXPECT_FALSE(follow.enabled());
  EXPECT_TRUE(pan.isFlying());
  // The flight takes x and z from the pan's target and keeps the camera's own height, so the
  // target's y of 0 does not pull the camera down.
  EXPECT_EQ(pan.goal(), (plat::Vector3{5, camera.transform().position().y, 7}));
  EXPECT_EQ(camera.transform().eulerAngles(), (plat::Vector3{60, 130, 0}));
  CameraControl::switchViewMode(CameraControl::CameraMode::BATTLE_STARSHIP_VIEW);
  EXPECT_TRUE(follow.enabled());
  // The check on the joined flags holds only if every one of these controllers is off.
  EXPECT_FALSE(pan.enabled() || zoom.enabled() || orbit.enabled());
  CameraControl::switchViewMode(CameraControl::CameraMode::ORBIT_VIEW);
  EXPECT_TRUE(orbit.enabled());
  EXPECT_FALSE(pan.enabled() || zoom.enabled() || follow.enabled());
  // These static references point into this test's engine and must not reach the next test.
  CameraControl::mainOrbit.reset();
  CameraControl::battleTBPan.reset();
  CameraControl::battlePitch.reset();
  CameraControl::starShipFollow.reset();
}

}  // namespace
