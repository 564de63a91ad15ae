/*
 * Checks that renderers tell the behaviours on their object when they come into or leave the view
 * of a camera. Each frame the renderer's world bounds are tested against the enabled cameras whose
 * mask holds its layer, and only a change from the last state is told. Since expectations are
 * about changes, each step depends on the state the one before left behind.
 */
#include "platform/render/Visibility.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"

namespace {

using plat::Vector3;

// Notes the visibility calls its object gets.
class VisibilityLog : public plat::Behaviour {
 public:
  // Not owned. It must be set before the first frame, since the callbacks use it unchecked;
  // sharing one list between listeners also shows the order in which they are told.
  std::vector<std::string>* seen = nullptr;
  std::string tag;
  void OnBecameVisible() override { seen->push_back(tag + " visible"); }
  void OnBecameInvisible() override { seen->push_back(tag + " invisible"); }
};

// A camera at the origin looking down +z (60°, near 0.3, far 1000, 3:2: at z = 10 the
// view is 8.66 to either side) and a unit box with two listeners.
class VisibilityTest : public ::testing::Test {
 protected:
  VisibilityTest() {
    // The aspect comes from the screen size: 960 / 640 = 1.5, so at z = 10 half the width is 10 *
    // tan 30 * 1.5 = 8.66.
    plat::ui::Screen::setSize(960, 640);
    camera = &h.engine().CreateObject("Camera").AddComponent<plat::Camera>();
    plat::GameObject& star = h.engine().CreateObject("101");
    renderer = &star.AddComponent<plat::Renderer>();
    renderer->localBounds = plat::Bounds({0, 0, 0}, {1, 1, 1});
    for (const char* tag : {"a", "b"}) {
      auto& listener = star.AddComponent<VisibilityLog>();
      listener.seen = &seen;
      listener.tag = tag;
    }
    place({0, 0, 10});
  }

  void place(const Vector3& at) { renderer->transform().setPosition(at); }
  std::vector<std::string> frame() {
    // Emptied first, so that the result holds the calls of this frame alone.
    seen.clear();
    h.frames(1);
    return seen;
  }

  testing_support::Harness h;
  plat::Camera* camera = nullptr;
  plat::Renderer* renderer = nullptr;
  std::vector<std::string> seen;
};

const std::vector<std::string> kVisible{"a visible", "b visible"};
const std::vector<std::string> kInvisible{"a invisible", "b invisible"};
const std::vector<std::string> kNothing{};

TEST_F(VisibilityTest, TellsEachChangeOnceAfterLateUpdate) {
  EXPECT_EQ(frame(), kVisible) << "renderers start invisible";
  EXPECT_TRUE(renderer->isVisible());
  EXPECT_EQ(frame(), kNothing);

  struct Step {
    const char* what;
    Vector3 at;
    std::vector<std::string> told;
  };
  // The box reaches 0.5 to each side of its place. At x = 9 its left edge is 8.5, inside 8.66; at
  // z = 1001 it starts at 1000.5, past the far plane; at z = 0.2 it spans -0.3 to 0.7, across the
  // near plane at 0.3. The second step tells nothing because the first already made it invisible.
  for (const Step& step : {Step{"behind the camera", {0, 0, -10}, kInvisible},
                           Step{"beside the view", {40, 0, 10}, kNothing},
                           Step{"an edge inside the view", {9.0f, 0, 10}, kVisible},
                           Step{"past the far plane", {0, 0, 1001}, kInvisible},
                           Step{"straddling the near plane", {0, 0, 0.2f}, kVisible}}) {
    SCOPED_TRACE(step.what);
    place(step.at);
    EXPECT_EQ(frame(), step.told);
  }
}

TEST_F(VisibilityTest, OnlyEnabledCamerasThatShowTheLayerAndEnabledRenderersCount) {
  // Uses up the first "visible" calls, so that what follows starts from a visible renderer.
  frame();
  camera->setEnabled(false);
  EXPECT_EQ(frame(), kInvisible);
  camera->setEnabled(true);
  // The mask now holds layer 3 only and the box is on another layer, so the enabled camera still
  // doesn't show it and no change is told.
  camera->cullingMask = 1 << 3;
  EXPECT_EQ(frame(), kNothing);
  renderer->gameObject().setLayer(3);
  EXPECT_EQ(frame(), kVisible);
  renderer->setEnabled(false);
  EXPECT_EQ(frame(), kInvisible);
  EXPECT_FALSE(renderer->isVisible());
  renderer->setEnabled(true);

  // Forced by a test whatever the cameras see, and given back.
  place({0, 0, -10});
  // No frame has run since the renderer was enabled again, so the one "visible" seen here comes
  // from the forcing. Giving it back lets the cameras decide, and the box is behind them.
  renderer->forceVisibility(true);
  EXPECT_EQ(frame(), kVisible);
  renderer->forceVisibility(std::nullopt);
  EXPECT_EQ(frame(), kInvisible);

  // A listener without a renderer on its object hears nothing.
  plat::GameObject& bare = h.engine().CreateObject("Bare");
  bare.AddComponent<VisibilityLog>().seen = &seen;
  EXPECT_EQ(frame(), kNothing);
}

}  // namespace
