/*
 * Steps time by hand over the scripts that move the camera and scene objects, and compares their
 * state after a known number of frames. The shake tests start from a shared helper that returns a
 * disabled shake on a disabled orbit camera, so that a test sets its fields first and starts the
 * shake by enabling it. The others cover turning a model by drag, travelling a camera path, small
 * movement and touch scripts, and a material animated in fixed steps.
 */
#include <gtest/gtest.h>

#include "hub/camera/CameraPath.h"
#include "hub/camera/SceneHelpers.h"
#include "hub/camera/ShakeCamera.h"
#include "hub/camera/SpinTarget.h"
#include "platform/gesture/Recognizers.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/hub/camera/OrbitRig.h"

namespace {

using camera_testing::OrbitRig;

class MotionScriptsTest : public ::testing::Test {
 protected:
  // A switched-off orbit camera with a switched-off shake of (0, 10, 0) on the same object.
  ShakeCamera& shake() {
    TBOrbit& orbit = rig.makeCamera();
    // This is the resting place that the shake has to return to, and the tests compare against it.
    orbit.transform().setLocalPosition({1, 2, 3});
    ShakeCamera& s = orbit.gameObject().AddComponent<ShakeCamera>();
    s.setEnabled(false);
    s.positionShake = {0, 10, 0};
    // With the orbit camera off, only the shake moves the object, and its coming back on at the
    // end can be seen.
    orbit.setEnabled(false);
    return s;
  }
  OrbitRig rig;
};

TEST_F(MotionScriptsTest, AShakeLastsSixCyclesAndDecaysByOneSixthEach) {
  // A frame of 0.05 s is a quarter of the 0.2 s cycle, so the first frame lands on the peak of the
  // sine: y = 2 + 10 * 1 = 12.
  rig.h.setFrameSeconds(0.05f);
  ShakeCamera& s = shake();
  s.setEnabled(true);
  rig.h.frames(1);
  EXPECT_EQ(s.curPositonShake, (plat::Vector3{0, 10, 0}));
  EXPECT_NEAR(s.transform().localPosition().y, 2 + 10 * plat::Mathf::Sin(0.05f * 2 * plat::Mathf::PI / 0.2f), 1e-3);
  rig.h.frames(4);  // 0.25 s: the second cycle
  EXPECT_EQ(s.curCycle, 1);
  // The strength falls in steps, once per cycle: 10, then 8.33, then 6.67 in the third cycle,
  // which 0.45 s has reached.
  EXPECT_NEAR(s.curPositonShake.y, 10.0f * 5 / 6, 1e-4);
  rig.h.frames(4);
  EXPECT_NEAR(s.curPositonShake.y, 10.0f * 4 / 6, 1e-4);
  EXPECT_EQ(s.transform().localEulerAngles(), plat::Vector3::zero) << "no angle shake, angles untouched";
  rig.h.frames(14);  // 1.15 s
  EXPECT_TRUE(s.enabled());
  rig.h.frames(1);  // 1.2 s: the sixth cycle ends
  EXPECT_EQ(s.curCycle, 6);
  // The position is restored in the frame that completes the last cycle, but the script switches
  // itself off and the orbit camera on only one frame later.
  EXPECT_EQ(s.transform().localPosition(), (plat::Vector3{1, 2, 3}));
  rig.h.frames(1);
  EXPECT_FALSE(s.enabled());
  EXPECT_TRUE(TBOrbit::mainOrbit->enabled()) << "control goes back to the orbit camera";
}

TEST_F(MotionScriptsTest, OneLongFrameEndsTheShakeAtOnce) {
  ShakeCamera& s = shake();
  s.unscaleTime = true;  // game frames are capped at 1/3 s, real time is not
  s.setEnabled(true);
  rig.h.setFrameSeconds(0.3f);
  rig.h.frames(1);
  // 0.3 s over a cycle of 0.2 s is 1.5, so one cycle is complete.
  EXPECT_EQ(s.curCycle, 1);
  rig.h.setFrameSeconds(1.0f);
  rig.h.frames(1);
  // 1.3 s would be 6.5 cycles, and the count stops at 6. A second frame capped at 1/3 s would have
  // reached only 0.63 s, the third complete cycle.
  EXPECT_EQ(s.curCycle, 6);
  EXPECT_EQ(s.transform().localPosition(), (plat::Vector3{1, 2, 3}));
}

TEST_F(MotionScriptsTest, ACycleTimeOfZeroEndsTheShakeAtOnce) {
  ShakeCamera& s = shake();
  // No cycle length can be divided by here, so the first frame has to count all cycles as done and
  // put the camera back.
  s.cycleTime = 0;
  s.setEnabled(true);
  rig.h.frames(1);
  EXPECT_EQ(s.curCycle, s.cycleCount);
  EXPECT_EQ(s.transform().localPosition(), (plat::Vector3{1, 2, 3}));
  rig.h.frames(1);
  EXPECT_FALSE(s.enabled());
}

TEST_F(MotionScriptsTest, RestartKeepsTheRememberedStart) {
  ShakeCamera& s = shake();
  // Set before enabling, because the whole number of cycles is already there right after it: 2.6
  // gives 3.
  s.fCycleCount = 2.6f;
  s.setEnabled(true);
  EXPECT_EQ(s.cycleCount, 3);
  rig.h.frames(3);
  // Moved away in mid-shake: Restart must go back to the place remembered at the start and not
  // take (9, 9, 9) as a new one.
  s.transform().setLocalPosition({9, 9, 9});
  s.Restart();
  EXPECT_EQ(s.curCycle, 0);
  EXPECT_EQ(s.transform().localPosition(), (plat::Vector3{1, 2, 3}));
}

TEST_F(MotionScriptsTest, SpinTargetTurnsByTheDragAndFinishesWithinFiveDegrees) {
  plat::GameObject& model = rig.h.engine().CreateObject("Model");
  model.transform().setLocalRotation(plat::Quaternion::Euler(0, 30, 0));
  plat::GameObject& showcase = rig.h.engine().CreateObject("Showcase");
  SpinTarget& spin = showcase.AddComponent<SpinTarget>();
  // The script brings its own drag recognizer, so the showcase object needs no set-up for it.
  EXPECT_EQ(showcase.GetComponents<plat::DragRecognizer>().size(), 1u);
  spin.target(&model);
  plat::Gesture drag;
  drag.deltaMove = {90, 0};
  spin.ReceiveGesture(SpinTarget::kDragEvent, drag);
  EXPECT_FALSE(spin.finish);
  // The drag turns the model against its direction, one degree per unit: 30 - 90 = -60 about the y
  // axis.
  EXPECT_NEAR(plat::Quaternion::Angle(spin.targetQuat, plat::Quaternion::Euler(0, -60, 0)), 0, 1e-2);
  rig.h.frames(1);
  // One frame must not complete the turn, which is spread over time towards targetQuat.
  EXPECT_GT(plat::Quaternion::Angle(model.transform().localRotation(), spin.targetQuat), 5);
  rig.h.advance(2);
  EXPECT_TRUE(spin.finish);
  const float left = plat::Quaternion::Angle(model.transform().localRotation(), spin.targetQuat);
  EXPECT_LT(left, 5);
  // The script finishes when the gap drops under five degrees and does not snap to the target, so
  // a small angle is left over.
  EXPECT_GT(left, 0.5) << "the turn stops once within five degrees";

  // Release hides the showcase object, and giving it a target shows it again.
  spin.Release();
  EXPECT_FALSE(showcase.activeSelf());
  spin.target(&model);
  EXPECT_TRUE(showcase.activeSelf());
  spin.Release();
}

TEST_F(MotionScriptsTest, CameraPathNeedsDataToOpenAndEasesAlongIt) {
  TBOrbit& orbit = rig.makeCamera();
  CameraPath& path = orbit.gameObject().AddComponent<CameraPath>();
  rig.h.frames(1);
  // No path data is set yet, so the request is refused and the orbit camera keeps control.
  path.Open(true);
  EXPECT_FALSE(path.Open());
  EXPECT_TRUE(orbit.enabled());

  CameraPathData& data = rig.h.engine().CreateObject("Data").AddComponent<CameraPathData>();
  for (float x : {0.0f, 10.0f, 20.0f}) {
    plat::GameObject& point = rig.h.engine().CreateObject("M");
    point.transform().setPosition({x, 5, 0});
    data.movePath.emplace_back(&point);
    plat::GameObject& look = rig.h.engine().CreateObject("L");
    look.transform().setPosition({x, 0, 10});
    data.lookPath.emplace_back(&look);
  }
  data.followTarget = rig.h.engine().CreateObject("Follow");
  path.PathData(&data);
  path.Open(true);
  EXPECT_FALSE(orbit.enabled());
  // Travels to the fraction 1.0 of the path in 2 seconds.
  path.MoveTo(1.0f, 2);
  rig.h.advance(1.0f);
  EXPECT_NEAR(path.percentage, 0.5f, 0.05f) << "in-out cubic is half way at half time";
  // 2.1 s in all is past the end, and the fraction must stay at exactly 1, with the camera on the
  // last move point.
  rig.h.advance(1.1f);
  EXPECT_FLOAT_EQ(path.percentage, 1.0f);
  EXPECT_NEAR(orbit.transform().position().x, 20, 1e-3);
  EXPECT_NEAR(data.followTarget->transform().position().x, 20, 1e-3);
  path.Open(false);
  EXPECT_TRUE(orbit.enabled());
}

TEST_F(MotionScriptsTest, SmallScriptsMoveTurnAndKeepTheirTouches) {
  plat::GameObject& mover = rig.h.engine().CreateObject("Mover");
  mover.AddComponent<cam>();
  plat::GameObject& goal = rig.h.engine().CreateObject("Goal");
  goal.transform().setPosition({10, 0, 10});
  mover.AddComponent<lookat>().target = goal;
  rig.h.engine().input().SetAxis("Vertical", 1.0f);
  rig.h.frames(1);
  // One frame of 0.02 s at full axis and a speed of 16 moves the object 0.32 along z. The goal
  // lies off to the side, yet x stays 0, so the turn towards it does not bend this step.
  EXPECT_NEAR(mover.transform().position().z, 0.02f * 16, 1e-4);
  EXPECT_NEAR(mover.transform().position().x, 0, 1e-6);
  const plat::Vector3 toGoal = (goal.transform().position() - mover.transform().position()).normalized();
  EXPECT_NEAR(plat::Vector3::Dot(mover.transform().forward(), toGoal), 1, 1e-4);
  rig.h.engine().input().SetAxis("Vertical", 0.0f);

  SoftTouchCheck& touches = mover.AddComponent<SoftTouchCheck>();
  auto& a = rig.h.engine().CreateObject("A").AddComponent<plat::phys::BoxCollider>();
  auto& b = rig.h.engine().CreateObject("B").AddComponent<plat::phys::BoxCollider>();
  touches.OnTriggerEnter(a);
  touches.OnTriggerEnter(b);
  // A second enter of the same collider adds no entry, so a single exit is enough to remove it.
  touches.OnTriggerEnter(a);
  EXPECT_EQ(touches.Colliders.size(), 2u);
  touches.OnTriggerExit(a);
  ASSERT_EQ(touches.Colliders.size(), 1u);
  EXPECT_EQ(touches.Colliders.front().get(), &b);
}

TEST_F(MotionScriptsTest, PicMoveScrollsItsOwnMaterialAndPulsesTheTintBetweenItsBounds) {
  plat::GameObject& quad = rig.h.engine().CreateObject("Quad");
  auto shared = std::make_shared<plat::Material>("glow");
  // Start values other than the defaults show that the scroll adds to the offset already there and
  // that the alpha climbs from 0.
  shared->SetTextureOffset("_MainTex", {0.5f, 0.0f});
  shared->SetColor("_TintColor", plat::Color(1, 1, 1, 0));
  quad.AddComponent<plat::Renderer>().setSharedMaterial(shared);
  PicMove& pic = quad.AddComponent<PicMove>();
  pic.speed = {1.0f, -0.5f};
  pic.alphaSpeed = 1.0f;
  // The alpha's turns, by step: the top after about a second, the bottom a second later.
  std::vector<int> turns;
  // 160 steps of 0.02 s are 3.2 s. At one unit of alpha per second each rise or fall takes 50
  // steps, so the direction flips near steps 50, 100 and 150, and the last ten steps add no fourth
  // turn.
  for (int step = 1; step <= 160; ++step) {
    // Read before the step, so that a flip is booked to the step that made it.
    const bool rising = pic.forward;
    rig.h.fixedSteps(1);
    if (pic.forward != rising) turns.push_back(step);
    ASSERT_TRUE(pic.m_material);
    const float alpha = pic.m_material->GetColor("_TintColor")->a;
    ASSERT_GE(alpha, 0.0f);
    ASSERT_LE(alpha, 1.0f);
  }
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_NEAR(turns[0], 50, 1);
  EXPECT_NEAR(turns[1] - turns[0], 50, 1);
  EXPECT_NEAR(turns[2] - turns[1], 50, 1);
  EXPECT_NE(pic.m_material, shared) << "the renderer's own instance";
  // The offset is not wrapped into 0 to 1: x runs on to 0.5 + 3.2 = 3.7 and y to -1.6.
  EXPECT_NEAR(pic.m_material->GetTextureOffset("_MainTex").x, 0.5f + 160 * 0.02f, 1e-3);
  EXPECT_NEAR(pic.m_material->GetTextureOffset("_MainTex").y, -0.5f * 160 * 0.02f, 1e-3);
  EXPECT_EQ(shared->GetColor("_TintColor")->a, 0.0f) << "the shared material is left alone";
}

}  // namespace
