/*
 * Checks where a following camera places itself and how it moves and turns toward its target.
 * Setting a target puts the camera at its ideal place at once; later changes of offset or target
 * position are closed step by step, through Step directly or through engine frames. The ideal
 * place is the target's position minus cameraOffset times distance, so the offset points from the
 * camera to the target. Offset and distance therefore have to be set before the target.
 */
#include "base/buildings/ViewPortCamera.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

using plat::Vector3;

// Within a thousandth, as a distance.
void expectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_LT((actual - expected).magnitude(), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

struct CameraStage {
  testing_support::Harness harness;
  plat::GameObject& followed = harness.engine().CreateObject("refine");
  ViewPortCamera& camera = harness.engine().CreateObject("view").AddComponent<ViewPortCamera>();
};

TEST(ViewPortCamera, ATargetPlacesTheCameraAtOnceBehindItAndNullIsIgnored) {
  CameraStage stage;
  stage.followed.transform().setPosition({10.0f, 2.0f, 0.0f});
  stage.camera.cameraOffset = {0.0f, 0.0f, 1.0f};
  stage.camera.distance = 5.0f;
  stage.camera.Target(&stage.followed);
  EXPECT_EQ(stage.camera.Target(), &stage.followed);
  // 10, 2, 0 minus 5 times 0, 0, 1 gives z = -5, while x and y stay the target's.
  expectNear(stage.camera.transform().position(), {10.0f, 2.0f, -5.0f});

  // Moved off its ideal place, so a null target that placed the camera again would show.
  stage.camera.transform().setPosition({1.0f, 1.0f, 1.0f});
  stage.camera.Target(nullptr);
  EXPECT_EQ(stage.camera.Target(), &stage.followed) << "null keeps the target";
  expectNear(stage.camera.transform().position(), {1.0f, 1.0f, 1.0f});
}

TEST(ViewPortCamera, AStepSwingsAlongTheArcToTheIdealPlace) {
  CameraStage stage;
  stage.camera.cameraOffset = {0.0f, 0.0f, 1.0f};
  stage.camera.distance = 5.0f;
  stage.camera.Target(&stage.followed);

  // The offset swings a quarter turn: half a step's factor goes half way round the arc,
  // keeping the distance.
  stage.camera.cameraOffset = {1.0f, 0.0f, 0.0f};
  stage.camera.followSpeed = 1.0f;
  stage.camera.Step(0.5f);
  expectNear(stage.camera.idealPosition, {-5.0f, 0.0f, 0.0f});
  // 45 degrees round a circle of radius 5 gives 5 * 0.7071 = 3.5355 on both axes. A straight blend
  // of the two places would give 2.5 on each and bring the camera nearer to the target.
  expectNear(stage.camera.transform().position(), {-3.5355f, 0.0f, -3.5355f});
  // A factor above 1 arrives.
  stage.camera.Step(3.0f);
  expectNear(stage.camera.transform().position(), {-5.0f, 0.0f, 0.0f});
}

TEST(ViewPortCamera, AStepTurnsTowardTheTargetByFrameTimeTimesLookSpeed) {
  CameraStage look;
  look.camera.cameraOffset = {0.0f, 0.0f, 1.0f};
  look.camera.distance = 5.0f;
  look.camera.Target(&look.followed);
  // The target beside the camera, a quarter turn to its right.
  look.followed.transform().setPosition({5.0f, 0.0f, -5.0f});
  look.camera.lookSpeed = 0.1f;
  // 5.0 * 0.1 is a factor of 0.5, so the camera turns 45 of the 90 degrees, while torotation holds
  // the full turn.
  look.camera.Step(5.0f);
  EXPECT_NEAR(look.camera.torotation.eulerAngles().y, 90.0f, 1e-2f);
  EXPECT_NEAR(look.camera.transform().rotation().eulerAngles().y, 45.0f, 1e-2f);
}

TEST(ViewPortCamera, FramesFollowTheTargetAndAGoneTargetStopsTheCamera) {
  CameraStage stage;
  stage.camera.cameraOffset = {0.0f, 0.0f, 1.0f};
  stage.camera.distance = 5.0f;
  stage.camera.followSpeed = 100.0f;
  stage.camera.Target(&stage.followed);
  stage.followed.transform().setPosition({0.0f, 0.0f, 20.0f});
  stage.harness.frames(3);
  // The target's z of 20 less the distance of 5.
  expectNear(stage.camera.transform().position(), {0.0f, 0.0f, 15.0f});

  const Vector3 before = stage.camera.transform().position();
  stage.harness.engine().Destroy(stage.followed);
  stage.harness.frames(3);
  // The destroyed target reads as null, and the camera stays where it was instead of heading for
  // the origin.
  EXPECT_EQ(stage.camera.Target(), nullptr);
  expectNear(stage.camera.transform().position(), before);
}

}  // namespace
