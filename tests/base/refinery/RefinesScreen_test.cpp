// The refinery screen as a panel: the station stage, the delayed speed-up pop-up of a
// named building type, and the listeners that live only while the panel shows.
#include <gtest/gtest.h>

#include "base/refinery/RefineBehaviour.h"
#include "base/refinery/RefineryScene.h"
#include "base/refinery/Refines_View.h"
#include "core/Messenger.h"
#include "platform/render/Lighting.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/BindingCheck.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// Builds the bare row a refinery needs here: placedRow(3) is a level 1 building of type 3 named
// "refine_3".
std::shared_ptr<RefineBuilding> placedRow(std::int8_t type) {
  auto row = std::make_shared<RefineBuilding>();
  row->type = type;
  row->level = 1;
  row->name = "refine_" + std::to_string(type);
  return row;
}

class RefinesScreenTest : public ::testing::Test {
 protected:
  // The scene hooks are shared state and their lambdas capture this fixture, so they go in before
  // the manager starts and are dropped again in the destructor.
  RefinesScreenTest() {
    RefineryScene& scene = RefineryScene::hooks();
    scene.placedRefineries = [this] { return &placed; };
    scene.showStage = [this](bool planet) { stage.push_back(planet ? "show planet" : "show"); };
    scene.hideStage = [this](bool planet) { stage.push_back(planet ? "hide planet" : "hide"); };
    // Placed out of order, 3 before 1, so that a list beginning with type 1 can only come from
    // sorting.
    for (std::int8_t type : {3, 1}) {
      auto& refinery = rig.h.engine().CreateObject("refine").AddComponent<RefineBehaviour>();
      refinery.InitBuilding(placedRow(type), false);
      placed.emplace_back(refinery);
    }
    rig.startManager();
  }
  // Runs before the members are destroyed, so the teardown of the rig and its panels no longer
  // calls lambdas that write to stage or read placed.
  ~RefinesScreenTest() override { RefineryScene::hooks() = RefineryScene{}; }

  // Dereferences the panel's view unchecked, so a test has to enter the screen before calling it.
  Refines_Model& model() { return *rig.panelComponent<Refines_View>(UiTag::Refines)->model; }

  screens_testing::ScreensRig rig;
  std::vector<plat::Ref<RefineBehaviour>> placed;
  std::vector<std::string> stage;
};

TEST_F(RefinesScreenTest, ANamedBuildingTypeOpensItsSpeedUpPopUpATenthOfASecondLater) {
  // The building type travels as text in the second argument. Type 3 is the second cell after
  // sorting, so a selection by position could not pass for one by type.
  rig.manager->Enter(UiTag::Refines, {std::int32_t{7}, std::string("3")});
  rig.frame();
  Refines_Model& m = model();
  ASSERT_EQ(m.RefineList.size(), 2u);
  EXPECT_EQ(m.RefineList.at(0)->m_refine->type, 1);
  EXPECT_EQ(stage, (std::vector<std::string>{"show"}));
  EXPECT_EQ(testing_support::UnresolvedBindings(*rig.manager->GetUIObject(UiTag::Refines)), std::vector<std::string>{});
  EXPECT_EQ(m.selRefine, nullptr) << "not before 0.1 s";
  // Goes past the 0.1 s delay with some margin; the check above ran after a single frame.
  rig.advance(0.15f);
  ASSERT_NE(m.selRefine, nullptr);
  EXPECT_EQ(m.selRefine->type, 3);
}

TEST_F(RefinesScreenTest, AnArgumentNamingNoPlacedTypeOrNoNumberOpensNothing) {
  // Only types 3 and 1 are placed, so "5" is a number without a refinery. "3x" starts with a
  // placed type and would open it if trailing characters were ignored.
  for (const char* arg : {"5", "3x", ""}) {
    rig.manager->Enter(UiTag::Refines, {std::int32_t{7}, std::string(arg)});
    rig.advance(0.3f);
    EXPECT_EQ(model().selRefine, nullptr) << arg;
    // Leaves the screen so that the next argument arrives with a fresh show.
    rig.manager->Enter(UiTag::MainScreen);
    rig.advance(0.3f);
  }
}

TEST_F(RefinesScreenTest, HidingDropsTheListenersAndTheStage) {
  rig.manager->Enter(UiTag::Refines, {std::int32_t{7}});
  rig.frame();
  Refines_Model& m = model();
  auto shown = placedRow(2);
  // Heard while the panel shows, which gives the silence after hiding its meaning.
  Messenger::Broadcast(EGameEvent::E_Select_Refine, shown);
  EXPECT_EQ(m.selRefine, shown);
  rig.manager->Enter(UiTag::MainScreen);
  rig.advance(0.5f);
  EXPECT_EQ(stage.back(), "hide");
  // A new row object: the comparison below is by pointer, so a listener still alive would replace
  // the kept selection.
  Messenger::Broadcast(EGameEvent::E_Select_Refine, placedRow(1));
  EXPECT_EQ(m.selRefine, shown) << "kept across shows, not heard while hidden";
}

// Each cell's model camera shows the sky of the screen's preset, taken from the scene's sky box.
TEST_F(RefinesScreenTest, TheModelViewsShowThePresetsSky) {
  plat::GameObject& presets = rig.h.engine().CreateObject("SkyBox");
  // Kept inactive until its materials are filled, so the sky box is complete when it becomes
  // active and is then the instance the screen finds.
  presets.SetActive(false);
  auto& sky = presets.AddComponent<SkyBoxBehaviour>();
  // Two presets with different names, so the check can tell the station's sky from the other one.
  sky.materials = {std::make_shared<plat::Material>("station"), std::make_shared<plat::Material>("pvp")};
  presets.SetActive(true);
  ASSERT_EQ(SkyBoxBehaviour::Instance(), &sky);
  rig.manager->Enter(UiTag::Refines, {std::int32_t{7}});
  rig.frame();
  Refines_Model& m = model();
  ASSERT_EQ(m.RefineList.size(), 2u);
  for (std::size_t i = 0; i < m.RefineList.size(); ++i) {
    plat::Skybox* cellSky = m.RefineList.at(i)->m_skybox.get();
    ASSERT_NE(cellSky, nullptr) << "the model view's camera has a sky box";
    ASSERT_NE(cellSky->material, nullptr);
    EXPECT_EQ(cellSky->material->name, "station");
  }
}

}  // namespace
