/*
 * Checks the camera's conversions between world, screen and viewport points, its picking rays, and
 * the choice of the main camera. Expected numbers are derived by hand from the view angle, the 960
 * x 640 screen and the camera's position. The fixture owns a harness whose engine creates the
 * objects, and cameraAt() puts a camera on a new one. Screen size is global, so the fixture sets
 * it on both sides of a test. The last test gives the lens unusable settings and demands finite
 * results with a single warning.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using plat::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  // Set here as well as in the destructor, so a test neither depends on the size left by an
  // earlier one nor passes its own on.
  CameraTest() { plat::ui::Screen::setSize(960, 640); }
  ~CameraTest() override { plat::ui::Screen::setSize(960, 640); }

  // Each call adds another object with the same name but sets no tag, so the camera does not count
  // as the main one until a test tags it.
  plat::Camera& cameraAt(const Vector3& position, const Vector3& euler = {}) {
    plat::GameObject& object = h.engine().CreateObject("Main Camera");
    object.transform().setPosition(position);
    object.transform().setEulerAngles(euler);
    return object.AddComponent<plat::Camera>();
  }

  testing_support::Harness h;
};

using testing_support::expectNear;

TEST_F(CameraTest, ConversionsMatchHandComputedValues) {
  // 90 degrees on a 960 x 640 screen: at depth d the view spans 2d high and 3d wide.
  plat::Camera& camera = cameraAt(Vector3::zero);
  // The angle is vertical: tan(45 degrees) is 1, so half the view height equals the depth. The
  // width follows from the aspect of 960 / 640 = 1.5.
  camera.fieldOfView = 90.0f;
  EXPECT_FLOAT_EQ(camera.aspect(), 1.5f);
  struct Case {
    Vector3 world;
    Vector3 screen;
  };
  // At depth 2 the view is 6 wide, so one unit is 960 / 6 = 160 pixels and x = 1 lands on 640. In
  // the last case the view is 3 wide at depth 1, so x = -3 gives 480 - 960 = -480: points off the
  // screen are not clamped.
  for (const Case& c : {Case{{0, 0, 2}, {480, 320, 2}}, Case{{1, 0, 2}, {480 + 960.0f / 6, 320, 2}},
                        Case{{0, 2, 2}, {480, 640, 2}}, Case{{-3, -1, 1}, {-480, 0, 1}}}) {
    // The z of a screen point is the depth in world units, which is what lets the second call undo
    // the first.
    expectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-3f);
    expectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-5f);
  }
  // Viewport coordinates run from 0 to 1 across the view. At depth 2 the half sizes are 3 and 2,
  // so (3, 2) is the top right corner; x = 1.5 gives 0.5 + 1.5 / 6 = 0.75.
  expectNear(camera.WorldToViewportPoint({3, 2, 2}), {1.0f, 1.0f, 2.0f}, 1e-6f);
  expectNear(camera.WorldToViewportPoint({1.5f, -1, 2}), {0.75f, 0.25f, 2.0f}, 1e-6f);

  // A ray starts on the near plane, here at 0.3, and the z passed in does not move it. For the
  // corner the offsets are 1.5 * 0.3 = 0.45 and 0.3.
  const plat::Ray centre = camera.ScreenPointToRay({480, 320, 0});
  expectNear(centre.origin, {0, 0, 0.3f}, 1e-5f);
  expectNear(centre.direction, Vector3::forward, 1e-5f);
  const plat::Ray corner = camera.ScreenPointToRay({960, 640, 0});
  expectNear(corner.origin, {0.45f, 0.3f, 0.3f}, 1e-5f);
  // The corner direction is (1.5, 1, 1) before it is scaled to length 1.
  const float length = std::sqrt(1.5f * 1.5f + 1.0f + 1.0f);
  expectNear(corner.direction, {1.5f / length, 1.0f / length, 1.0f / length}, 1e-5f);
}

TEST_F(CameraTest, PoseRectAndOrthographicViews) {
  // Looking straight down from 10 up: world x stays screen x, world z becomes screen y.
  plat::Camera& down = cameraAt({0, 10, 0}, {90, 0, 0});
  // The field of view is left at its default of 60 degrees, so the half angle is 30 and half the
  // height at depth 10 is about 5.77.
  const float halfHeight = std::tan(30.0f * plat::Mathf::Deg2Rad) * 10.0f;
  // Half the width is 5.77 * 1.5 = 8.66, so one unit is 480 / 8.66, about 55.4 pixels, and x comes
  // to about 535.4.
  expectNear(down.WorldToScreenPoint({1, 0, 0}), {480 + 480 / (halfHeight * 1.5f), 320, 10}, 1e-3f);
  expectNear(down.WorldToScreenPoint({0, 0, 1}), {480, 320 + 320 / halfHeight, 10}, 1e-3f);
  expectNear(down.ScreenPointToRay({480, 320, 0}).direction, Vector3::down, 1e-5f);

  // The right half of the screen: 480 x 640 pixels.
  down.setRect({0.5f, 0.0f, 0.5f, 1.0f});
  // The aspect follows the camera's own rect, 480 / 640, and not the whole screen.
  EXPECT_FLOAT_EQ(down.aspect(), 0.75f);
  // The centre of the view is now the middle of the right half: 480 + 240 = 720.
  expectNear(down.WorldToScreenPoint({0, 0, 0}), {720, 320, 10}, 1e-3f);
  // Asks for x from -1 to 2 and y from 0.5 to 2.5; cut to the range 0 to 1, that leaves a width of
  // 1 and a height of 0.5.
  down.setRect({-1.0f, 0.5f, 3.0f, 2.0f});
  EXPECT_EQ(down.rect(), (plat::Rect{0.0f, 0.5f, 1.0f, 0.5f})) << "the rect is clamped to the screen";

  plat::Camera& flat = cameraAt({0, 0, -10});
  flat.orthographic = true;
  // The orthographic size is half the view height, so half the width is 5 * 1.5 = 7.5 and the
  // point below sits in the top right corner.
  flat.orthographicSize = 5.0f;
  expectNear(flat.WorldToScreenPoint({7.5f, 5, 0}), {960, 640, 10}, 1e-3f);
  const plat::Ray ray = flat.ScreenPointToRay({0, 0, 0});
  // Orthographic rays are parallel, so the pixel shifts the origin and not the direction. The near
  // plane puts z at -10 + 0.3 = -9.7.
  expectNear(ray.origin, {-7.5f, -5, -9.7f}, 1e-5f);
  expectNear(ray.direction, Vector3::forward, 1e-6f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
  EXPECT_EQ(plat::Camera::main(), nullptr);
  plat::Camera& untagged = cameraAt(Vector3::zero);
  EXPECT_EQ(plat::Camera::main(), nullptr);
  plat::Camera& tagged = cameraAt(Vector3::zero);
  tagged.gameObject().setTag("MainCamera");
  // Tagged second but created first, and it is still the one chosen: the order of tagging does not
  // decide.
  untagged.gameObject().setTag("MainCamera");
  EXPECT_EQ(plat::Camera::main(), &untagged);
  untagged.setEnabled(false);
  EXPECT_EQ(plat::Camera::main(), &tagged);
}

// With one tagged camera left that the scene search would take, main() answers from
// the listed cameras: those the search skips must be skipped there too.
TEST_F(CameraTest, MainSkipsWhatTheSceneSearchSkips) {
  // Plain function pointers are enough because the lambdas capture nothing; they get both objects
  // and use the one they need.
  struct Case {
    const char* name;
    void (*hide)(plat::Camera& camera, plat::GameObject& parent);
  };
  const Case cases[] = {
      {"inactive parent", [](plat::Camera&, plat::GameObject& parent) { parent.SetActive(false); }},
      {"parent being destroyed", [](plat::Camera&, plat::GameObject& parent) { plat::Destroy(parent); }},
      {"camera disabled", [](plat::Camera& camera, plat::GameObject&) { camera.setEnabled(false); }},
      {"untagged", [](plat::Camera& camera, plat::GameObject&) { camera.gameObject().setTag("Untagged"); }},
  };
  plat::Camera& other = cameraAt(Vector3::zero);
  other.gameObject().setTag("MainCamera");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::GameObject& parent = h.engine().CreateObject("rig");
    // The camera hangs below the rig, so the first two cases must hide it through its parent while
    // it stays enabled and tagged itself.
    plat::GameObject& object = h.engine().CreateObject("Main Camera", &parent);
    object.setTag("MainCamera");
    plat::Camera& camera = object.AddComponent<plat::Camera>();
    // Turned off so that the new camera is the only candidate; otherwise the answer after hiding
    // would be the other camera and not null.
    other.setEnabled(false);
    EXPECT_EQ(plat::Camera::main(), &camera) << "the only one left";
    c.hide(camera, parent);
    EXPECT_EQ(plat::Camera::main(), nullptr);
    // Shows that main() recovers once a usable camera is back.
    other.setEnabled(true);
    EXPECT_EQ(plat::Camera::main(), &other);
    // Removes the rig now, so its hidden camera cannot affect the next case.
    plat::DestroyImmediate(parent);
  }
  // A copy is listed as well; gone, it is no longer.
  plat::GameObject& copy = plat::Instantiate(other.gameObject());
  // Disabled after the copy was made, so the copy stays enabled and is the only candidate.
  other.setEnabled(false);
  EXPECT_EQ(plat::Camera::main(), copy.GetComponent<plat::Camera>());
  plat::DestroyImmediate(copy);
  EXPECT_EQ(plat::Camera::main(), nullptr);
}

TEST_F(CameraTest, DegenerateLensGivesFiniteResultsAndOneWarning) {
  struct Case {
    const char* name;
    float fov;
    float nearClip;
    float farClip;
    plat::Rect rect;
  };
  // These settings would bring a zero, a huge value or NaN into the projection: an empty rect has
  // no aspect, equal planes leave no depth to divide by, and the tangent of half the angle is 0 at
  // 0 degrees and without bound at 180.
  for (const Case& c : {Case{"zero rect", 60, 0.3f, 1000, {0.5f, 0.5f, 0, 0}}, Case{"near at far", 60, 5, 5, {0, 0, 1, 1}},
                        Case{"near past far", 60, 10, 1, {0, 0, 1, 1}}, Case{"fov 0", 0, 0.3f, 1000, {0, 0, 1, 1}},
                        Case{"fov 180", 180, 0.3f, 1000, {0, 0, 1, 1}}, Case{"fov NaN", NAN, 0.3f, 1000, {0, 0, 1, 1}}}) {
    // A new log and a new camera per case, so the count below belongs to this case alone.
    testing_support::LogCapture log;
    plat::Camera& camera = cameraAt(Vector3::zero);
    camera.fieldOfView = c.fov;
    camera.nearClipPlane = c.nearClip;
    camera.farClipPlane = c.farClip;
    camera.setRect(c.rect);
    // Repeated so that a warning given per call would push the count above one.
    for (int i = 0; i < 3; ++i) {
      const Vector3 screen = camera.WorldToScreenPoint({1, 2, 3});
      const Vector3 world = camera.ScreenToWorldPoint({100, 100, 4});
      const plat::Ray ray = camera.ScreenPointToRay({100, 100, 0});
      for (float f : {screen.x, screen.y, screen.z, world.x, world.y, world.z, ray.origin.x, ray.direction.x,
                      ray.direction.z, camera.aspect()}) {
        EXPECT_TRUE(std::isfinite(f)) << c.name;
      }
      for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) EXPECT_TRUE(std::isfinite(camera.projectionMatrix().at(row, column))) << c.name;
      }
    }
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "Camera"), 1) << c.name;
  }
}

}  // namespace
