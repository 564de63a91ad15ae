// The select effect on a building's object: its outline joins the highlight and the
// unlocked orbit camera turns to it; no building changes nothing.
#include <gtest/gtest.h>

#include "base/buildings/BuildingBehaviour.h"
#include "hub/camera/CameraEffect.h"
#include "hub/camera/TBOrbit.h"
#include "hub/camera/TBOrbitAdapter.h"
#include "tests/support/Harness.h"

namespace {

// Stands in for a real outline and only records whether it was last switched on or off.
class SelectOutline : public HighlightSwitch {
 public:
  void EnableHightlighter() override { on = true; }
  void DisableHighlighter() override { on = false; }
  bool on = false;
};

// Provides a main camera with the highlight and orbit components. The engine objects own those
// components, so the fixture keeps plain pointers that are valid only while the harness lives.
class BuildingSelectEffectTest : public ::testing::Test {
 protected:
  BuildingSelectEffectTest() {
    plat::GameObject& camera = h.engine().CreateObject("Main Camera");
    camera.AddComponent<plat::OutlineEffect>();
    effects = &camera.AddComponent<CameraEffect>();
    orbit = &camera.AddComponent<TBOrbit>();
  }
  // Both statics point at components of the harness. This body runs before the members are
  // destroyed, so they are cleared while their targets still exist.
  ~BuildingSelectEffectTest() override {
    TBOrbit::mainOrbit.reset();
    CameraEffect::m_mainCameraEffect.reset();
  }
  plat::GameObject& buildingObject(const char* name) {
    plat::GameObject& object = h.engine().CreateObject(name);
    object.AddComponent<Corvane::Camera::TBOrbitAdapter>();
    return object;
  }

  testing_support::Harness h;
  CameraEffect* effects = nullptr;
  TBOrbit* orbit = nullptr;
};

TEST_F(BuildingSelectEffectTest, TheOutlineLightsAndTheUnlockedCameraTurnsToTheObject) {
  plat::GameObject& plain = buildingObject("hangar");
  plat::GameObject& outlined = buildingObject("shipyard");
  SelectOutline& outline = outlined.AddComponent<SelectOutline>();
  auto building = std::make_shared<Building>();

  BuildingBehaviour::OnSelectEffect(nullptr, &outlined);
  EXPECT_FALSE(outline.on);
  EXPECT_NE(orbit->Target(), &outlined) << "no building: nothing";

  // Locked on purpose: selecting a building has to release the lock as well as set the target.
  orbit->IsLockCamera(true);
  BuildingBehaviour::OnSelectEffect(building, &outlined);
  EXPECT_TRUE(outline.on);
  EXPECT_TRUE(effects->m_highlight->enabled());
  EXPECT_FALSE(orbit->IsLockCamera());
  EXPECT_EQ(orbit->Target(), &outlined);

  // An object without an outline still takes the camera.
  BuildingBehaviour::OnSelectEffect(building, &plain);
  // The target was the outlined object before, so this proves that the camera moved again.
  EXPECT_EQ(orbit->Target(), &plain);
}

}  // namespace
