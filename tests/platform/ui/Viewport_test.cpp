/*
 * Sets up a stage camera whose Viewport derives its rect from two anchors seen by a UiCamera, then
 * moves and destroys anchors between frames.
 */
#include "platform/ui/Viewport.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiCamera.h"
#include "tests/support/Harness.h"

namespace {

TEST(ViewportTest, CameraRectSpansTheTwoAnchorsAsTheUiCameraSeesThem) {
  // The 3:2 screen makes the UI camera's view 3 units wide and 2 high, the base of the fractions
  // below.
  plat::ui::Screen::setSize(960, 640);
  testing_support::Harness h;
  plat::Engine& e = h.engine();
  auto& ui = e.CreateObject("UICamera").AddComponent<plat::ui::UiCamera>();
  plat::GameObject& topLeft = e.CreateObject("TopLeft");
  plat::GameObject& bottomRight = e.CreateObject("BottomRight");
  topLeft.transform().setPosition({-0.75f, 0.5f, 0});
  bottomRight.transform().setPosition({0.75f, -0.5f, 0});
  plat::GameObject& stage = e.CreateObject("StageCamera");
  auto& camera = stage.AddComponent<plat::Camera>();
  auto& viewport = stage.AddComponent<plat::ui::Viewport>();
  viewport.sourceCamera = ui;
  viewport.topLeft = topLeft;
  viewport.bottomRight = bottomRight;
  h.frames(1);
  // Measured from the lower left corner: left (-0.75 + 1.5) / 3 = 0.25, bottom (-0.5 + 1) / 2 =
  // 0.25, width 1.5 / 3, height 1 / 2.
  EXPECT_EQ(camera.rect(), (plat::Rect{0.25f, 0.25f, 0.5f, 0.5f}));

  // The anchors move with the UI (a scrolled frame): the rect follows at the next frame.
  topLeft.transform().setPosition({0.0f, 1.0f, 0});
  h.frames(1);
  // Left 1.5 / 3, width 0.75 / 3, height 1.5 / 2; the bottom edge has not moved.
  EXPECT_EQ(camera.rect(), (plat::Rect{0.5f, 0.25f, 0.25f, 0.75f}));

  e.DestroyImmediate(bottomRight);
  h.frames(1);
  EXPECT_EQ(camera.rect(), (plat::Rect{0.5f, 0.25f, 0.25f, 0.75f})) << "an anchor gone leaves the rect";
}

}  // namespace
