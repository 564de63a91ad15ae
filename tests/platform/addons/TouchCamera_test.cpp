#include "platform/addons/TouchCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Collider.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRuntime.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Vector2;
using plat::Vector3;

// Records what the camera tells a derived camera.
class RecordingCamera : public plat::addons::TouchCamera {
 public:
  std::vector<Vector2> clicks;
  int viewMoves = 0;

 protected:
  void OnMapClick(Vector2 position) override { clicks.push_back(position); }
  void OnViewMoved() override { ++viewMoves; }
};

// The map's view: the main camera at (0, 400, -200) looking 60 degrees down, a ground
// box whose top is y = 0, and a UI widget in the top left corner of the 960x640 screen.
struct CameraStage {
  static constexpr Vector2 kWidgetPoint{96.0f, 576.0f};
  static constexpr Vector2 kCentre{480.0f, 320.0f};

  testing_support::StageRig stage;
  testing_support::GestureDriver fingers{stage.harness()};
  RecordingCamera* camera = nullptr;

  CameraStage() {
    plat::GameObject& eye = stage.camera().gameObject();
    eye.transform().setPosition({0.0f, 400.0f, -200.0f});
    eye.transform().setEulerAngles({60.0f, 0.0f, 0.0f});
    stage.box("moveBox", {0.0f, -5.0f, 0.0f}, {4000.0f, 10.0f, 4000.0f});
    auto& ui = stage.engine().CreateObject("UICamera").AddComponent<plat::ui::UiCamera>();
    ui.orthographicSize = 1.0f;
    plat::GameObject& widget = stage.engine().CreateObject("Button");
    widget.transform().setPosition({-1.2f, 0.8f, 0.0f});
    widget.AddComponent<plat::ui::Collider>().size = {0.3f, 0.3f, 1.0f};
    camera = &eye.AddComponent<RecordingCamera>();
    camera->IsSmoothingEnabled = false;
    stage.harness().frames(1);
  }
  plat::Transform& pose() { return camera->transform(); }
  void bound(Vector2 low, Vector2 high) {
    camera->boundaryMin = low;
    camera->boundaryMax = high;
    camera->ComputeCamBoundaries();
  }
  void frames(int n) { stage.harness().frames(n); }
};

TEST(TouchCamera, DragPansOverTheGroundAndTheGroundStaysUnderTheFinger) {
  CameraStage s;
  ASSERT_FALSE(plat::ui::UiCamera::IsOverUi(CameraStage::kCentre));
  const Vector2 from = CameraStage::kCentre;
  const Vector2 to{380.0f, 250.0f};
  const Vector3 grabbed = s.camera->ScreenToGround(from);
  const float height = s.pose().position().y;
  s.camera->InputControllerOnFingerDown(from);
  s.camera->InputControllerOnDragStart(from, false);
  s.camera->InputControllerOnDragUpdate(from, to, Vector3::zero);
  s.frames(1);
  const Vector3 under = s.camera->ScreenToGround(to);
  EXPECT_NEAR(under.x, grabbed.x, 0.01f);
  EXPECT_NEAR(under.z, grabbed.z, 0.01f);
  EXPECT_FLOAT_EQ(s.pose().position().y, height);
  EXPECT_GT(s.camera->viewMoves, 0);

  // Through the recognisers: a drag to the left moves the camera to the right.
  const float x = s.pose().position().x;
  s.fingers.drag({600.0f, 300.0f}, {500.0f, 300.0f}, 5);
  EXPECT_GT(s.pose().position().x, x);
  EXPECT_TRUE(s.camera->clicks.empty()) << "a drag is no click";
}

TEST(TouchCamera, TapPicksTheMapUnlessTheFingerWentDownOverAWidget) {
  CameraStage s;
  ASSERT_TRUE(plat::ui::UiCamera::IsOverUi(CameraStage::kWidgetPoint));
  int picks = 0;
  int doublePicks = 0;
  auto pick = s.camera->OnPickItem.connect([&](plat::GameObject& object) {
    EXPECT_EQ(object.name(), "moveBox");
    ++picks;
  });
  auto doublePick = s.camera->OnPickItemDoubleClick.connect([&](plat::GameObject&) { ++doublePicks; });

  s.fingers.tap(CameraStage::kCentre);
  ASSERT_EQ(s.camera->clicks.size(), 1u);
  EXPECT_EQ(s.camera->clicks[0], CameraStage::kCentre);
  EXPECT_EQ(picks, 1);

  // Over the widget: the pick events still fire, the map hears nothing.
  s.fingers.tap(CameraStage::kWidgetPoint);
  EXPECT_TRUE(s.camera->isOverUI);
  EXPECT_EQ(s.camera->clicks.size(), 1u);
  EXPECT_EQ(picks, 2);

  s.fingers.tap({700.0f, 200.0f}, 2);
  EXPECT_EQ(doublePicks, 1);
  EXPECT_EQ(s.camera->clicks.size(), 3u);
}

TEST(TouchCamera, LongTapDoesNothing) {
  CameraStage s;
  int picks = 0;
  auto pick = s.camera->OnPickItem.connect([&](plat::GameObject&) { ++picks; });
  auto& touches = s.fingers.runtime().touches();
  touches.Press(7, CameraStage::kCentre);
  s.frames(1);
  s.stage.harness().advance(s.camera->longTapDuration + 0.1f);
  touches.Release(7);
  s.frames(2);
  EXPECT_TRUE(s.camera->clicks.empty());
  EXPECT_EQ(picks, 0);
}

TEST(TouchCamera, DragFromAWidgetNeverMovesTheCamera) {
  CameraStage s;
  const Vector3 before = s.pose().position();
  s.fingers.drag(CameraStage::kWidgetPoint, {480.0f, 200.0f}, 6);
  s.frames(20);
  EXPECT_TRUE(s.pose().position().Equals(before));
  EXPECT_FALSE(s.camera->IsDragging);
  EXPECT_FALSE(s.camera->IsAutoScrolling());
}

// The move ends in the first frame that moves nothing: one frame after arriving without
// smoothing; with smoothing only once the position stops changing.
TEST(TouchCamera, MoveTargetPositionBringsThePointToTheCentreAndEnds) {
  for (const bool smoothing : {false, true}) {
    SCOPED_TRACE(smoothing ? "smoothing" : "no smoothing");
    CameraStage s;
    s.camera->IsSmoothingEnabled = smoothing;
    s.bound({-3000.0f, -3000.0f}, {3000.0f, 3000.0f});
    const Vector3 point{120.0f, 0.0f, 260.0f};
    s.camera->MoveTargetPosition(point, true);
    EXPECT_TRUE(s.camera->IsDragging);
    int frames = 0;
    Vector3 previous = s.pose().position();
    Vector3 last = previous;
    while (s.camera->IsDragging && frames < 2000) {
      previous = s.pose().position();
      s.frames(1);
      last = s.pose().position();
      ++frames;
    }
    ASSERT_FALSE(s.camera->IsDragging);
    EXPECT_TRUE(last.Equals(previous)) << "the ending frame moved the camera";
    if (smoothing) {
      EXPECT_GT(frames, 2);
    } else {
      EXPECT_EQ(frames, 2);
    }
    const Vector3 centre = s.camera->ScreenToGround(CameraStage::kCentre);
    EXPECT_NEAR(centre.x, point.x, 0.05f);
    EXPECT_NEAR(centre.z, point.z, 0.05f);
  }
}

// A target beyond the limits: the camera stops at the limit and the move ends there.
TEST(TouchCamera, MoveBeyondTheLimitsEndsAtTheLimit) {
  for (const bool smoothing : {false, true}) {
    SCOPED_TRACE(smoothing ? "smoothing" : "no smoothing");
    CameraStage s;
    s.camera->IsSmoothingEnabled = smoothing;
    s.camera->camOverdragMargin = 0.0f;
    s.bound({-1200.0f, -600.0f}, {1200.0f, 1400.0f});
    s.camera->MoveTargetPosition({5000.0f, 0.0f, 0.0f}, false);
    for (int frame = 0; frame < 600 && s.camera->IsDragging; ++frame) s.frames(1);
    EXPECT_FALSE(s.camera->IsDragging);
    EXPECT_NEAR(s.pose().position().x, s.camera->camPosMax().x, 0.01f);
  }
}

TEST(TouchCamera, GlideTakesTheLastFiveSamplesAndDiesAway) {
  CameraStage s;
  plat::addons::TouchCamera& cam = *s.camera;
  const float dt = s.stage.harness().frameSeconds();
  const Vector2 start = CameraStage::kCentre;
  cam.InputControllerOnDragStart(start, false);
  // Two long steps, then five short ones: only the short ones count.
  const std::array<float, 7> steps{60.0f, 60.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f};
  float dragged = 0.0f;
  std::vector<float> moves;
  for (float step : steps) {
    dragged += step;
    const float x = cam.transform().position().x;
    cam.InputControllerOnDragUpdate(start, {start.x - dragged, start.y}, Vector3::zero);
    s.frames(1);
    moves.push_back(cam.transform().position().x - x);
  }
  EXPECT_EQ(cam.DragCameraMoveVector.size(), 5u);
  float lastFive = 0.0f;
  for (std::size_t i = 2; i < moves.size(); ++i) lastFive += moves[i];
  cam.InputControllerOnDragStop(start, {});
  EXPECT_NEAR(cam.cameraScrollVelocity.x, -(lastFive / 5.0f) / dt, 0.5f);

  // Damped per physics step until it stops; a finger down stops it at once.
  const float speed = cam.cameraScrollVelocity.magnitude();
  s.frames(1);
  EXPECT_LT(cam.cameraScrollVelocity.magnitude(), speed);
  const float x = cam.transform().position().x;
  s.frames(3);
  EXPECT_GT(cam.transform().position().x, x) << "the glide carries the drag on";
  cam.InputControllerOnFingerDown(start);
  EXPECT_FALSE(cam.IsAutoScrolling());
  cam.InputControllerOnDragStart(start, false);
  cam.InputControllerOnDragUpdate(start, {start.x - 300.0f, start.y}, Vector3::zero);
  s.frames(1);
  cam.InputControllerOnDragStop(start, {});
  s.stage.harness().advance(10.0f);
  EXPECT_FALSE(cam.IsAutoScrolling());

  // The cap on the glide speed.
  cam.autoScrollVelocityMax = 50.0f;
  cam.InputControllerOnDragStart(start, false);
  cam.InputControllerOnDragUpdate(start, {start.x + 300.0f, start.y}, Vector3::zero);
  s.frames(1);
  cam.InputControllerOnDragStop(start, {});
  EXPECT_NEAR(cam.cameraScrollVelocity.magnitude(), 50.0f, 0.01f);
}

// Clamped to its limits the view's ground corners stay inside the boundary; over-drag
// beyond it springs back once no finger is down; a view wider than the boundary is held
// at the middle.
TEST(TouchCamera, BoundsKeepTheViewOverTheBoundary) {
  CameraStage s;
  plat::addons::TouchCamera& cam = *s.camera;
  cam.camOverdragMargin = 30.0f;
  s.bound({-1200.0f, -600.0f}, {1200.0f, 1400.0f});
  const Vector2 low = cam.camPosMin();
  const Vector2 high = cam.camPosMax();
  ASSERT_LT(low.x, high.x);
  ASSERT_LT(low.y, high.y);
  const std::array<Vector2, 4> corners{Vector2{0, 0}, Vector2{960, 0}, Vector2{0, 640}, Vector2{960, 640}};
  for (const Vector2& placed : {low, high, Vector2{low.x, high.y}, Vector2{high.x, low.y}}) {
    cam.transform().setPosition({placed.x, 400.0f, placed.y});
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const Vector2& corner : corners) {
      const Vector3 g = cam.ScreenToGround(corner);
      minX = std::min(minX, g.x);
      maxX = std::max(maxX, g.x);
      minZ = std::min(minZ, g.z);
      maxZ = std::max(maxZ, g.z);
    }
    EXPECT_GE(minX, -1200.05f);
    EXPECT_LE(maxX, 1200.05f);
    EXPECT_GE(minZ, -600.05f);
    EXPECT_LE(maxZ, 1400.05f);
    // Each corner of the limits puts the view on the boundary in x and in z.
    EXPECT_TRUE(std::abs(minX + 1200.0f) < 0.05f || std::abs(maxX - 1200.0f) < 0.05f);
    EXPECT_TRUE(std::abs(minZ + 600.0f) < 0.05f || std::abs(maxZ - 1400.0f) < 0.05f);
  }

  // Dragged far out: held at the limit plus the margin, then back to the limit.
  cam.transform().setPosition({cam.camPosMax().x, 400.0f, 0.0f});
  cam.InputControllerOnDragStart(CameraStage::kCentre, false);
  cam.InputControllerOnDragUpdate(CameraStage::kCentre, {0.0f, 320.0f}, Vector3::zero);
  s.frames(1);
  EXPECT_NEAR(cam.transform().position().x, cam.camPosMax().x + 30.0f, 0.1f);
  cam.InputControllerOnDragStop(CameraStage::kCentre, {});
  cam.cameraScrollVelocity = Vector3::zero;
  s.stage.harness().advance(3.0f);
  EXPECT_NEAR(cam.transform().position().x, cam.camPosMax().x, 0.1f);

  s.bound({-50.0f, -50.0f}, {50.0f, 50.0f});
  EXPECT_FLOAT_EQ(cam.camPosMin().x, cam.camPosMax().x);
  EXPECT_FLOAT_EQ(cam.camPosMin().y, cam.camPosMax().y);
}

TEST(TouchCamera, PinchZoomsAboutItsCentreAndSpringsBackIntoTheRange) {
  CameraStage s;
  plat::addons::TouchCamera& cam = *s.camera;
  s.bound({-3000.0f, -3000.0f}, {3000.0f, 3000.0f});
  cam.camZoomMin = 300.0f;
  cam.camZoomMax = 600.0f;
  cam.camOverzoomMargin = 40.0f;
  const float start = cam.CamZoom();
  ASSERT_NEAR(start, 461.88f, 0.1f);
  const Vector2 centre{600.0f, 400.0f};
  const Vector3 under = cam.ScreenToGround(centre);
  s.fingers.pinch(centre, 100.0f, 200.0f, 4);
  EXPECT_NEAR(cam.CamZoom(), start - 100.0f * cam.customZoomSensitivity, 0.5f);
  const Vector3 after = cam.ScreenToGround(centre);
  EXPECT_NEAR(after.x, under.x, 0.5f);
  EXPECT_NEAR(after.z, under.z, 0.5f);

  // Beyond the range: held at the margin during the pinch, back to the limit after.
  cam.InputControllerOnPinchStart(centre);
  cam.InputControllerOnPinchUpdate(centre, 2000.0f);
  EXPECT_NEAR(cam.CamZoom(), 260.0f, 0.5f);
  cam.InputControllerOnPinchStop();
  s.stage.harness().advance(2.0f);
  EXPECT_NEAR(cam.CamZoom(), 300.0f, 0.5f);
}

}  // namespace
