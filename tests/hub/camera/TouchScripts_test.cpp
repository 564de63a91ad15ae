/*
 * Checks two touch scripts frame by frame: a probe that times how long a finger rests on an icon,
 * and a zoom that scales a picture by the gap between two fingers. The two are fed differently.
 * The probe reads the touches of the UI runtime, pressed, moved and released through the finger
 * and lift helpers, while the zoom gets complete touch lists set on the engine's input. Either way
 * a touch takes effect only when a frame runs, so the tests pair each step with h.frames.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/input/TouchInjector.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "scene/camera/PinchZoom.h"
#include "scene/camera/TB2DOrbit.h"
#include "ui/services/widgets/BMTip.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

namespace {

class TouchScriptsTest : public ::testing::Test {
 protected:
  void touch(std::vector<plat::Touch> touches) { h.engine().input().SetTouches(std::move(touches)); }
  static plat::Touch at(float x, float y, plat::TouchPhase phase = plat::TouchPhase::Stationary, int finger = 0) {
    return plat::Touch(finger, {x, y}, phase);
  }
  testing_support::Harness h;
};

// The UI camera with the probe on its object, and an icon widget under the screen's centre.
class TooltipProbeTest : public TouchScriptsTest {
 protected:
  // The icon's widget is 100 by 100 around the screen's centre, so the point (480, 320) used below
  // lies on it and (5, 5) does not.
  TooltipProbeTest() {
    probe = &ui.camera().gameObject().AddComponent<TB2DOrbit>();
    icon = ui.show(*plat::ui::TemplateBuilder("Icon")
                         .component("Panel")
                         .child(plat::ui::TemplateBuilder("Sprite")
                                    .component("Widget", {{"width", 100}, {"height", 100}})
                                    .component("Collider")
                                    .component("Sprite"))
                         .build())
                .FindChild("Sprite");
    sprite = icon->GetComponent<plat::ui::Sprite>();
    h.frames(1);
  }
  // The UI's touches: the finger goes down at the first point, then moves.
  void finger(float x, float y) {
    if (down) {
      ui.runtime().touches().Move(0, {x, y});
    } else {
      ui.runtime().touches().Press(0, {x, y});
      down = true;
    }
  }
  void lift() {
    ui.runtime().touches().Release(0);
    down = false;
  }
  // The harness h belongs to the base class and is therefore built before this driver, which needs
  // it.
  testing_support::UiDriver ui{h};
  bool down = false;
  TB2DOrbit* probe;
  plat::GameObject* icon;
  plat::ui::Sprite* sprite;
};

TEST_F(TooltipProbeTest, TheHoldCountsOnlyFramesOverAnIconAndDropsOnAMove) {
  sprite->setSpriteName("IC_unknown");
  finger(480, 320);
  h.frames(1);
  // One frame over the icon adds 0.02 s to the hold.
  EXPECT_NEAR(probe->time, 0.02f, 1e-6);
  EXPECT_EQ(probe->lastPos, (plat::Vector3{480, 320, 0}));
  finger(484, 320);
  h.frames(1);
  EXPECT_NEAR(probe->time, 0.04f, 1e-6) << "4 px is inside the tolerance";
  // The distance is measured from the start of the hold at 480, not from the previous frame. 484
  // is 4 away and keeps the hold; 486 is 6 away and drops it, although the last step was only 2.
  finger(486, 320);
  h.frames(1);
  EXPECT_EQ(probe->time, 0.0f) << "more than 5 px from the hold's start";
  EXPECT_EQ(probe->lastPos, plat::Vector3::zero);
  // The frame that drops a hold does not begin another; the next frame records the new start.
  h.frames(1);
  EXPECT_EQ(probe->lastPos, (plat::Vector3{486, 320, 0})) << "a new hold at the new place";

  finger(5, 5);
  h.frames(1);
  finger(5, 5);
  // The time is read after a frame at the new place, so the drop caused by the move is already
  // behind it.
  const float before = probe->time;
  h.frames(3);
  EXPECT_EQ(probe->time, before) << "empty space adds no hold time";
  lift();
  h.frames(2);
  EXPECT_EQ(probe->lastPos, plat::Vector3::zero) << "the frame after the finger's last";
}

TEST_F(TooltipProbeTest, ABlueprintIconWithoutItsTextIsSkipped) {
  // The name decides the answer: random7 and appoint6 are accepted, appoint5 is not.
  EXPECT_TRUE(TB2DOrbit::IsExist("IC_bluemap_random7"));
  EXPECT_TRUE(TB2DOrbit::IsExist("IC_bluemap_appoint6"));
  EXPECT_FALSE(TB2DOrbit::IsExist("IC_bluemap_appoint5"));
  sprite->setSpriteName("IC_bluemap_random1");
  finger(480, 320);
  h.frames(10);
  EXPECT_FALSE(probe->isShow) << "no BMTip: nothing to show, and no crash";
  EXPECT_TRUE(probe->curIconName.empty());

  icon->AddComponent<BMTip>().tip = "";
  h.frames(3);
  EXPECT_FALSE(probe->isShow) << "an empty text shows nothing";
  icon->GetComponent<BMTip>()->tip = "Random box";
  h.frames(3);
  // The text is taken over from the BMTip even though nothing is shown, so a filled tip does not
  // mean that isShow is true.
  EXPECT_EQ(probe->tip, "Random box");
  EXPECT_FALSE(probe->isShow) << "without a tip row under the sprite name it cannot show";
}

class PinchZoomTest : public TouchScriptsTest {
 protected:
  PinchZoomTest() {
    picture = &h.engine().CreateObject("Picture");
    zoom = &picture->AddComponent<PinchZoom>();
    h.frames(1);
  }
  // The gap starts at 100 and is spread evenly around x = 450: each finger moves by half of
  // gapStep per frame, and deltaPosition repeats that movement. A positive step opens the fingers
  // and enlarges the picture.
  void pinch(float gapStep, int frames) {
    float gap = 100;
    touch({at(400, 300, plat::TouchPhase::Began, 0), at(500, 300, plat::TouchPhase::Began, 1)});
    h.frames(1);
    for (int i = 0; i < frames; ++i) {
      gap += gapStep;
      plat::Touch a = at(450 - gap / 2, 300, plat::TouchPhase::Moved, 0);
      plat::Touch b = at(450 + gap / 2, 300, plat::TouchPhase::Moved, 1);
      a.deltaPosition = {-gapStep / 2, 0};
      b.deltaPosition = {gapStep / 2, 0};
      touch({a, b});
      h.frames(1);
    }
  }
  void release() {
    // The ended touches get a frame of their own before the list is emptied, so that the script
    // sees the release.
    touch({at(0, 0, plat::TouchPhase::Ended, 0), at(0, 0, plat::TouchPhase::Ended, 1)});
    h.frames(1);
    touch({});
    h.frames(1);
  }
  plat::Vector3 scale() const { return zoom->parentObject->transform().localScale(); }
  plat::GameObject* picture;
  PinchZoom* zoom;
};

TEST_F(PinchZoomTest, TheZoomStaysWithinItsBoundsAndZStaysOne) {
  // At 0.07 a frame, 100 frames would lead to 1 + 7 = 8, so the upper bound of 6 must stop it.
  pinch(10, 100);
  EXPECT_FLOAT_EQ(scale().x, 6.0f);
  EXPECT_FLOAT_EQ(scale().y, 6.0f);
  EXPECT_FLOAT_EQ(scale().z, 1.0f);
  pinch(-0.9f, 100);  // the gap stays open: 100 to 10 px
  EXPECT_FLOAT_EQ(scale().x, 0.6f);
  EXPECT_FLOAT_EQ(scale().y, 0.6f);
  EXPECT_FLOAT_EQ(scale().z, 1.0f);
}

TEST_F(PinchZoomTest, ReleasingBelowOneRestoresAndAboveKeepsTheZoomInsideTheBounds) {
  pinch(-10, 3);  // 1 - 3 x 0.07
  EXPECT_NEAR(scale().x, 0.79f, 1e-4);
  release();
  // A zoom of 0.79 is below 1, so letting go resets both the scale and the position.
  EXPECT_EQ(scale(), plat::Vector3::one);
  EXPECT_EQ(picture->transform().position(), zoom->originalPos);

  pinch(10, 7);  // 1 + 7 x 0.07
  EXPECT_NEAR(scale().x, 1.49f, 1e-4);
  // The picture is pushed far out in opposite directions, so one release tests the upper bound in
  // x and the lower bound in y.
  picture->transform().setPosition({1e6f, -1e6f, 0});
  release();
  EXPECT_NEAR(scale().x, 1.49f, 1e-4) << "the zoom is kept";
  // The allowed offset is the screen size times the zoom above 1. With a width of 960 and a zoom
  // of 1.49 that would be 960 x 0.49 = 470.4.
  const float spanX = std::fabs(zoom->ScreenSize.x * 0.49f);
  const float spanY = std::fabs(zoom->ScreenSize.y * 0.49f);
  EXPECT_NEAR(picture->transform().position().x, spanX, 1e-2);
  EXPECT_NEAR(picture->transform().position().y, -spanY, 1e-2);
}

}  // namespace
