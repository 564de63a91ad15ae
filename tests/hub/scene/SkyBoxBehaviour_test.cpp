/*
 * Checks the hub's sky box presets, a lamp whose intensity follows a curve, and the dynamic main
 * scene when no player exists. The SkyBoxTest fixture builds a tagged main camera and a sky object
 * with three light groups and three materials, then activates it. Tests change presets through
 * setSkybox and read the result from the camera's sky and each group's active flag. Player::player
 * is static, so the last test clears it before it builds its model.
 */
#include "scene/scripts/SkyBoxBehaviour.h"

#include <gtest/gtest.h>

#include "hub/scene/DynMainScene.h"
#include "hub/scene/LightingControl.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "player/Player.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

class SkyBoxTest : public ::testing::Test {
 protected:
  // The sky object stays inactive while the component is added and its lists are filled, so work
  // done on activation already finds three groups and three materials.
  SkyBoxTest() {
    plat::GameObject& camera = h.engine().CreateObject("Main Camera");
    camera.setTag("MainCamera");
    camera.AddComponent<plat::Camera>();
    cameraSky = &camera.AddComponent<plat::Skybox>();
    plat::GameObject& object = h.engine().CreateObject("SkyBox");
    object.SetActive(false);
    sky = &object.AddComponent<SkyBoxBehaviour>();
    for (int i = 0; i < 3; ++i) {
      plat::GameObject& group = h.engine().CreateObject("Lights" + std::to_string(i));
      sky->lights.emplace_back(&group);
      sky->materials.push_back(std::make_shared<plat::Material>("sky" + std::to_string(i)));
    }
    object.SetActive(true);
  }
  bool lit(int i) const { return sky->lights[static_cast<std::size_t>(i)]->activeSelf(); }
  std::string shown() const { return cameraSky->material ? cameraSky->material->name : "none"; }

  testing_support::LogCapture log;
  testing_support::Harness h;
  SkyBoxBehaviour* sky = nullptr;
  plat::Skybox* cameraSky = nullptr;
};

TEST_F(SkyBoxTest, PresetsChooseMaterialAndLights) {
  EXPECT_EQ(sky->currentSkyboxType, SkyBoxBehaviour::NONE);
  EXPECT_EQ(sky->skybox.get(), cameraSky) << "Init takes the main camera's sky box";
  EXPECT_FALSE(lit(0) || lit(1) || lit(2)) << "Init hides every group";
  sky->SetLights(true);
  EXPECT_TRUE(lit(0)) << "before any preset SetLights acts on group 0";
  // The preset picks both by index: PVP shows material 1 and lights group 1.
  sky->setSkybox(SkyBoxBehaviour::PVP);
  EXPECT_EQ(shown(), "sky1");
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(0));
  sky->SetLights(false);
  sky->setSkybox(SkyBoxBehaviour::PVP);
  EXPECT_FALSE(lit(1)) << "the same preset changes nothing, even after SetLights";
  sky->setSkybox(SkyBoxBehaviour::NONE);
  EXPECT_EQ(shown(), "sky0");
  EXPECT_FALSE(lit(0) || lit(1) || lit(2));
  sky->setSkybox(SkyBoxBehaviour::PVE2);
  EXPECT_EQ(shown(), "sky2") << "beyond the list: the last material";
  EXPECT_FALSE(lit(0) || lit(1) || lit(2));
  // A negative index is held to the first material, as one past the end is held to the last.
  EXPECT_EQ(sky->GetMaterial(-1)->name, "sky0");
}

TEST_F(SkyBoxTest, WithoutALightListTheErrorIsLogged) {
  // The flag alone makes the list count as absent; the three groups are still in it.
  sky->hasLights = false;
  sky->setSkybox(SkyBoxBehaviour::PVE);
  EXPECT_TRUE(log.contains("--LogError _lights is null--"));
}

TEST_F(SkyBoxTest, LightingControlAddsItsCurveToTheBase) {
  plat::GameObject& object = h.engine().CreateObject("Lamp");
  auto& light = object.AddComponent<Light>();
  auto& control = object.AddComponent<LightingControl>();
  // The identity curve makes the added value equal curTime, so the base of 30 can be checked
  // separately.
  control.curve = [](float t) { return t; };
  h.advance(0.5f);
  EXPECT_NEAR(light.intensity, 30.0f + control.curTime, 1e-4);
  EXPECT_GT(control.curTime, 0.4f);
}

TEST(DynMainSceneTest, IsColonizeWithoutAPlayerIsFalseAndBackLogs) {
  testing_support::LogCapture log;
  Player::player.reset();
  DynMainScene_Model model;
  EXPECT_FALSE(model.IsColonizeProperty.get());
  testing_support::Harness h;
  auto& view = h.engine().CreateObject("Dyn").AddComponent<DynMainScene_View>();
  EXPECT_NO_THROW(view.back());
  EXPECT_TRUE(log.contains("DynMainScene_View has no back"));
}

}  // namespace
