// The battle's camera calls reach the main orbit camera through the adapter when no other
// camera is installed, and read as no camera while there is no orbit camera.
#include "battle/session/TBOrbitBattleCamera.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "scene/camera/TBOrbit.h"
#include "tests/hub/camera/OrbitRig.h"

namespace {

using camera_testing::OrbitRig;

class TBOrbitBattleCameraTest : public ::testing::Test {
 protected:
  ~TBOrbitBattleCameraTest() override { BattleOrbitCamera::Install(nullptr); }

  OrbitRig rig;
};

TEST_F(TBOrbitBattleCameraTest, TheDriversViewsAimTheMainOrbitCamera) {
  BattleSceneBehaviour& driver = rig.makeTarget("BattleScene", {0, 0, 5}).gameObject().AddComponent<BattleSceneBehaviour>();
  EXPECT_EQ(BattleOrbitCamera::main(), nullptr) << "no orbit camera yet";
  driver.SetCameraToFarest(true);

  TBOrbit& camera = rig.makeCamera();
  TBOrbit::mainOrbit = plat::Ref<TBOrbit>(&camera);
  rig.h.frames(1);
  ASSERT_NE(BattleOrbitCamera::main(), nullptr);
  EXPECT_EQ(camera.Target(), nullptr);

  driver.SetCameraToFarest(true);
  EXPECT_EQ(camera.Target(), &driver.gameObject()) << "the jump view looks at the battle scene";
  EXPECT_EQ(BattleOrbitCamera::main()->Target(), &driver.gameObject());
  // Aimed again, now that the target's own view settings are in.
  driver.SetCameraToFarest(true);
  EXPECT_FLOAT_EQ(camera.IdealDistance(), camera.maxDistance);
  EXPECT_FLOAT_EQ(camera.minPitch, BattleSceneBehaviour::JUMP_PITCH);
  EXPECT_FLOAT_EQ(camera.maxPitch, BattleSceneBehaviour::JUMP_PITCH);
  EXPECT_FLOAT_EQ(camera.IdealPitch(), BattleSceneBehaviour::JUMP_PITCH);

  driver.SetCameraToFarest(false);
  EXPECT_FLOAT_EQ(camera.IdealDistance(), BattleSceneBehaviour::THROW_IN_AMMO_DISTANCE);
  EXPECT_FLOAT_EQ(camera.IdealPitch(), BattleSceneBehaviour::THROW_IN_AMMO);
  rig.h.frames(1);
  EXPECT_FLOAT_EQ(BattleOrbitCamera::main()->Distance(), camera.Distance());
  EXPECT_EQ(BattleOrbitCamera::main()->position(), camera.transform().position());

  plat::Destroy(camera.gameObject());
  rig.h.frames(1);
  EXPECT_EQ(BattleOrbitCamera::main(), nullptr) << "the camera went with its object";
}

}  // namespace
