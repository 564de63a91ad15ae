/*
 * Checks that alpha, colour and shader changes reach the right shared materials of a renderer, and
 * that two adaptive screen components derive the UI height and camera field of view from the
 * screen size. Each test builds its objects in a fresh harness engine and reads the results
 * straight after the call, without running a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"
#include "ui/services/scene/AdaptiveScreen.h"
#include "ui/services/scene/MaterialKit.h"

namespace {

using Corvane::Utils::MaterialKit;

// With colored false the material has no _Color property at all, which the decal case relies on.
std::shared_ptr<plat::Material> material(const std::string& name, bool colored) {
  auto m = std::make_shared<plat::Material>(name, "Standard");
  if (colored) m->SetColor("_Color", plat::Color{0.5f, 0.5f, 0.5f, 1.0f});
  return m;
}

class SceneUtilitiesTest : public ::testing::Test {
 protected:
  // The screen size is set through a static call, not through the harness, so a test that left
  // 1000x2000 behind could affect later ones.
  ~SceneUtilitiesTest() override { plat::ui::Screen::setSize(960, 640); }
  testing_support::Harness h;
};

TEST_F(SceneUtilitiesTest, MaterialChangesSkipNoholoAndUncolouredMaterials) {
  plat::GameObject& ship = h.engine().CreateObject("Ship");
  auto& renderer = ship.AddComponent<plat::Renderer>();
  renderer.setSharedMaterials({material("hull", true), material("noholo_glass", true), material("decal", false)});
  // Only hull may change here: noholo_glass is passed over for its name, and decal must not gain a
  // _Color.
  MaterialKit::alphaEeffect(ship, 0.25f);
  EXPECT_FLOAT_EQ(renderer.sharedMaterials()[0]->GetColor("_Color")->a, 0.25f);
  EXPECT_FLOAT_EQ(renderer.sharedMaterials()[0]->GetColor("_Color")->r, 0.5f);
  EXPECT_FLOAT_EQ(renderer.sharedMaterials()[1]->GetColor("_Color")->a, 1.0f);
  EXPECT_FALSE(renderer.sharedMaterials()[2]->HasProperty("_Color"));
  MaterialKit::Hide(renderer, 0.0f);
  EXPECT_FLOAT_EQ(renderer.sharedMaterials()[1]->GetColor("_Color")->a, 0.0f) << "Hide has no name filter";
  MaterialKit::setColor(ship, plat::Color::red);
  EXPECT_EQ(*renderer.sharedMaterials()[0]->GetColor("_Color"), plat::Color::red);
  MaterialKit::shaderChange(ship, "Hologram");
  for (const auto& m : renderer.sharedMaterials()) EXPECT_EQ(m->shader, "Hologram");
}

TEST_F(SceneUtilitiesTest, AdaptiveScreensFollowTheProportions) {
  struct Case {
    int width, height;
    int height2D;
    int height3D;
    float fov;
  };
  // The heights fit 960 * height / width with a floor of 640: 1024x768 gives 720, 1920x1080 gives
  // 540 and is raised to 640, 1000x2000 gives 1920.
  for (const Case& c : {Case{1024, 768, 720, 720, 60}, Case{1920, 1080, 640, 640, 60}, Case{1000, 2000, 1920, 1920, 180}}) {
    plat::ui::Screen::setSize(c.width, c.height);
    plat::GameObject& object = h.engine().CreateObject("UIRoot");
    auto& root = object.AddComponent<plat::ui::UiRoot>();
    auto& flat = object.AddComponent<AdaptiveScreen2D>();
    flat.uiRoot = root;
    flat.AdaptiveUI();
    EXPECT_EQ(root.manualHeight(), c.height2D) << c.width << "x" << c.height;
    auto& deep = object.AddComponent<AdaptiveScreen3D>();
    deep.uiRoot = root;
    deep.camera3d = object.AddComponent<plat::Camera>();
    deep.AdaptiveUI();
    EXPECT_EQ(root.manualHeight(), c.height3D);
    EXPECT_FLOAT_EQ(deep.camera3d->fieldOfView, c.fov);
  }
}

}  // namespace
