/*
 * Drives a panning camera with simulated finger drags and with FlyTo, then checks where its
 * transform ends up. The fixture builds one camera object holding the drag recogniser and the pan
 * component, and both kinds of movement change that same position. A move area, when a test adds
 * one, bounds drags and flights alike.
 */
#include "platform/gesture/PanCamera.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/gesture/Recognizers.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::Vector3;

// An orthographic camera 10 units above the ground looking straight down: screen right
// is world +x, one pixel is 2 * 5 / screen height world units.
class PanCameraTest : public ::testing::Test {
 protected:
  PanCameraTest() : fingers(h) {
    plat::GameObject& object = h.engine().CreateObject("starMapCamera");
    object.setTag("MainCamera");
    plat::Camera& camera = object.AddComponent<plat::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    object.transform().setPosition({0, 10, 0});
    object.transform().setEulerAngles({90, 0, 0});
    object.AddComponent<plat::DragRecognizer>();
    pan = &object.AddComponent<plat::PanCamera>();
    h.frames(1);
  }

  plat::phys::BoxCollider& addMoveArea(const Vector3& size) {
    plat::GameObject& box = h.engine().CreateObject("MoveBox");
    auto& area = box.AddComponent<plat::phys::BoxCollider>();
    area.setSize(size);
    // The pan component works with this collider from now on; the box sits at the origin, so its
    // limits are plus and minus half the size on each axis.
    pan->moveArea = area;
    return area;
  }

  Vector3 at() const { return pan->transform().position(); }
  static float unitsPerPixel() { return 10.0f / static_cast<float>(plat::ui::Screen::height()); }

  // The driver is constructed from the harness, so the harness has to be declared first.
  testing_support::Harness h;
  testing_support::GestureDriver fingers;
  plat::PanCamera* pan = nullptr;
};

TEST_F(PanCameraTest, DragPansByTheProjectedMoveTimesSensitivity) {
  for (float sensitivity : {1.0f, 0.5f}) {
    SCOPED_TRACE(sensitivity);
    // Starting from the same place each time keeps the second sensitivity from adding to the first
    // result.
    pan->transform().setPosition({0, 10, 0});
    pan->sensitivity = sensitivity;
    fingers.drag({400, 300}, {500, 340}, 5);
    // The ground follows the finger: the camera moves against it.
    EXPECT_NEAR(at().x, -100.0f * unitsPerPixel() * sensitivity, 1e-3f);
    // Pitched 90 degrees, the camera's up is world +z, so 40 pixels up the screen move it towards
    // -z.
    EXPECT_NEAR(at().z, -40.0f * unitsPerPixel() * sensitivity, 1e-3f);
    EXPECT_FLOAT_EQ(at().y, 10.0f);
  }

  // Disabled, it ignores drags; a move area stops the pan at its edge.
  pan->transform().setPosition({0, 10, 0});
  pan->setEnabled(false);
  fingers.drag({400, 300}, {500, 300}, 5);
  EXPECT_EQ(at(), (Vector3{0, 10, 0}));
  pan->setEnabled(true);
  addMoveArea({4, 1, 4});
  // The finger goes left, so the camera goes right, and it stops at x = 2, half the width of the 4
  // unit area.
  fingers.drag({900, 300}, {100, 300}, 8);
  EXPECT_FLOAT_EQ(at().x, 2.0f);
}

TEST_F(PanCameraTest, FlyToGlidesToTheClampedGoalAtTheSameHeight) {
  addMoveArea({20, 1, 10});
  pan->FlyTo({30, 99, -2});
  EXPECT_TRUE(pan->isFlying());
  // x is cut from 30 to 10, half of the 20 unit area; z = -2 lies within its 5 and stays; the
  // height asked for, 99, gives way to the camera's own 10.
  EXPECT_EQ(pan->goal(), (Vector3{10, 10, -2}));
  h.frames(1);
  // After one frame the camera is strictly between start and goal: it has begun to move but has
  // not jumped there.
  EXPECT_GT(at().x, 0.0f);
  EXPECT_LT(at().x, 10.0f);
  h.advance(3.0f);
  EXPECT_FALSE(pan->isFlying());
  // The comparison is exact, so the glide has to end on the goal itself and not merely close to
  // it.
  EXPECT_EQ(at(), (Vector3{10, 10, -2}));
  EXPECT_FLOAT_EQ(pan->localHeight(), 10.0f);

  // A drag takes over from a flight; a non-finite goal is refused.
  pan->FlyTo({0, 0, 0});
  fingers.drag({400, 300}, {420, 300}, 2);
  EXPECT_FALSE(pan->isFlying());
  testing_support::LogCapture log;
  // Kept before the refused call, to show that the call leaves the earlier goal in place as well
  // as starting no flight.
  const Vector3 goal = pan->goal();
  pan->FlyTo({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  EXPECT_FALSE(pan->isFlying());
  EXPECT_EQ(pan->goal(), goal);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "PanCamera"), 1);
}

}  // namespace
