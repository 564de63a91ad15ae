#include <gtest/gtest.h>

#include "core/boot/CommonSetting.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"
#include "ui/services/scene/AdaptiveScreen.h"
#include "ui/services/scene/MaterialKit.h"
#include "ui/services/scene/TBOrbitAdapter.h"

namespace {

using namespace Corvane::Camera;
using Corvane::Utils::MaterialKit;

std::shared_ptr<plat::Material> material(const std::string& name, bool colored) {
  auto m = std::make_shared<plat::Material>(name, "Standard");
  if (colored) m->SetColor("_Color", plat::Color{0.5f, 0.5f, 0.5f, 1.0f});
  return m;
}

class SceneUtilitiesTest : public ::testing::Test {
 protected:
  ~SceneUtilitiesTest() override {
    plat::ui::Screen::setSize(960, 640);
    TBOrbitAdapter::inBattleScene = {};
  }
  TBOrbitAdapter& adapterOn(const char* name, float scale = 1.0f) {
    plat::GameObject& object = h.engine().CreateObject(name);
    object.transform().setLocalScale(plat::Vector3{scale, scale, scale});
    return object.AddComponent<TBOrbitAdapter>();
  }
  testing_support::Harness h;
};

TEST_F(SceneUtilitiesTest, MaterialChangesSkipNoholoAndUncolouredMaterials) {
  plat::GameObject& ship = h.engine().CreateObject("Ship");
  auto& renderer = ship.AddComponent<plat::Renderer>();
  renderer.setSharedMaterials({material("hull", true), material("noholo_glass", true), material("decal", false)});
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

TEST_F(SceneUtilitiesTest, OrbitAdapterScalesLimitsAndPicksTheStartingDistance) {
  struct Case {
    ViewMode mode;
    float current;
    float ideal;
  };
  for (const Case& c : {Case{ViewMode::FAR_MODE, 5, 40}, Case{ViewMode::NEAR_MODE, 5, 2}, Case{ViewMode::NONE, 50, 40},
                        Case{ViewMode::AUTO_MODE, 1, 2}}) {
    TBOrbitAdapter& adapter = adapterOn("Station", 2.0f);
    adapter.initViewMode = c.mode;
    adapter.clampPitchAngle = true;
    adapter.minPitch = -30;
    adapter.maxPitch = 60;
    OrbitCameraSettings camera;
    camera.Distance = c.current;
    camera.Yaw = 15;
    adapter.init(camera);
    EXPECT_FLOAT_EQ(camera.minDistance, 2.0f);
    EXPECT_FLOAT_EQ(camera.maxDistance, 40.0f);
    EXPECT_FLOAT_EQ(camera.IdealDistance, c.ideal) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(camera.IdealYaw, 15.0f);
    EXPECT_FLOAT_EQ(camera.maxPitch, 60.0f);
  }
}

TEST_F(SceneUtilitiesTest, OrbitAdapterRestoresTheLastViewOrTheStoredOne) {
  plat::GameObject& cameraObject = h.engine().CreateObject("Camera");
  OrbitCameraSettings camera;
  camera.cameraObject = cameraObject;
  TBOrbitAdapter& adapter = adapterOn("Home");
  adapter.useLastView = true;

  adapter.init(camera);
  EXPECT_FLOAT_EQ(camera.IdealDistance, 0.0f) << "no saved view: the all-zero state";
  EXPECT_EQ(cameraObject.transform().position(), plat::Vector3::zero);

  camera.IdealYaw = 30;
  camera.IdealPitch = 10;
  camera.IdealDistance = 12;
  cameraObject.transform().setPosition(plat::Vector3{1, 2, 3});
  adapter.saveState(camera);
  camera = OrbitCameraSettings{};
  camera.cameraObject = cameraObject;
  cameraObject.transform().setPosition(plat::Vector3::zero);
  adapter.init(camera);
  EXPECT_FLOAT_EQ(camera.IdealYaw, 30.0f);
  EXPECT_FLOAT_EQ(camera.IdealDistance, 12.0f);
  EXPECT_EQ(cameraObject.transform().position(), (plat::Vector3{1, 2, 3}));

  const std::map<std::string, TBOrbitData, std::less<>> stored{{"Home", {5, 6, 7}}};
  camera.storedViews = &stored;
  camera.useRecoverView = true;
  adapter.usePersetView = true;
  adapter.init(camera);
  EXPECT_FLOAT_EQ(camera.IdealDistance, 7.0f) << "a stored viewpoint comes first";
}

TEST_F(SceneUtilitiesTest, BattlePitchLimitsComeFromTheSettings) {
  plat::GameObject& settingsObject = h.engine().CreateObject("Settings");
  settingsObject.AddComponent<CommonSetting>().摄像机角度 = 50.0f;
  TBOrbitAdapter& adapter = adapterOn("Fleet");
  adapter.clampPitchAngle = false;
  OrbitCameraSettings camera;
  TBOrbitAdapter::inBattleScene = [] { return true; };
  adapter.init(camera);
  EXPECT_FLOAT_EQ(camera.maxPitch, 50.0f);
  EXPECT_FLOAT_EQ(camera.minPitch, -50.0f);
  EXPECT_FALSE(camera.clampPitchAngle);
}

TEST_F(SceneUtilitiesTest, AdaptiveScreensFollowTheProportions) {
  struct Case {
    int width, height;
    int height2D;
    int height3D;
    float fov;
  };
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
