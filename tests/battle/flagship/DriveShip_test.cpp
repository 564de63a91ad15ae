#include "battle/flagship/DriveShip.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;

TEST(DriveShip, TheSightRayRunsFromTheCameraThroughTheSightMark) {
  BattleRig rig;
  auto& engine = rig.harness().engine();
  auto& flagship = engine.CreateObject("flagship");
  flagship.transform().setPosition({1, 0, 0});
  auto& drive = flagship.AddComponent<DriveShip>();
  auto record = std::make_shared<Ship>();
  record->kind = Ship::KIND_FLAG;
  drive.record = record;
  EXPECT_TRUE(drive.IsFlagship());
  record->kind = Ship::KIND_NORMAL;
  EXPECT_FALSE(drive.IsFlagship());

  // Without a camera: the flagship's own forward ray.
  plat::Ray own = drive.GetSightRay();
  EXPECT_EQ(own.origin, (plat::Vector3{1, 0, 0}));
  EXPECT_EQ(own.direction, plat::Vector3::forward);

  auto& cameraObject = engine.CreateObject("camera");
  cameraObject.setTag("MainCamera");
  cameraObject.AddComponent<plat::Camera>();
  auto& mark = engine.CreateObject("sight");
  mark.transform().setPosition({2, 1, 20});
  drive.sightMark = mark;
  plat::Ray sight = drive.GetSightRay();
  plat::Vector3 toMark = (mark.transform().position() - sight.origin).normalized();
  EXPECT_NEAR(plat::Vector3::Dot(toMark, sight.direction), 1.0f, 1e-4f);
}

}  // namespace
