// The station's objects in the package's home scene as the orbit camera and the player's
// taps meet them: every camera target carries its view settings, the station takes the
// camera back with its own limits, a new building takes the camera from its slot, and a
// slot answers a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/buildings/BuildingBaseBehaviour.h"
#include "base/buildings/BuildingRules.h"
#include "base/buildings/list/Building_View.h"
#include "base/workers/SCVManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/scene/SceneReference.h"
#include "hub/HubPlatform.h"
#include "hub/SceneWiring.h"
#include "hub/main/MainScreen_View.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "hub/scene/VisualScripts.h"
#include "scene/camera/CameraEffect.h"
#include "platform/core/Engine.h"
#include "platform/gesture/Gesture.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "tests/hub/HubProbe.h"
#include "tests/hub/scene/HomeSceneRig.h"
#include "tests/support/BattleScenario.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::Camera::TBOrbitAdapter;
using hub_testing::HomeSceneRig;

// The object a tap straight down onto the slot picks, or null.
plat::GameObject* pickedAbove(const BuildingBaseBehaviour& slot) {
  plat::phys::RaycastHit hit;
  const plat::Vector3 above = slot.transform().position() + plat::Vector3{0, 50, 0};
  if (!plat::phys::Physics::Raycast(above, plat::Vector3{0, -1, 0}, hit) || !hit.collider) return nullptr;
  return &hit.collider->gameObject();
}

// The names of the shared materials of the first renderer below the object.
std::vector<std::string> rendererMaterials(plat::GameObject& object) {
  std::vector<std::string> out;
  if (auto* renderer = object.GetComponentInChildren<plat::Renderer>()) {
    for (const auto& m : renderer->sharedMaterials()) out.push_back(m ? m->name : "(none)");
  }
  return out;
}

bool hasViewSettings(const plat::GameObject& object) {
  const auto* adapter = object.GetComponent<TBOrbitAdapter>();
  return adapter && adapter->enabled();
}

class HomeStationObjectsTest : public ::testing::Test {
 protected:
  ~HomeStationObjectsTest() override {
    BuildingBaseBehaviour::currentBaseBehaviour.reset();
    BuildingBaseBehaviour::clearHOLO();
    BattleManager::sceneState = BattleState::BATTLE_END;
    HubPlatform::ResetForTests();
  }
  // The package's tables, so that every building row names its template.
  HomeStationObjectsTest() { testing_support::ScenarioTables(); }
  void build() {
    ASSERT_NE(BuildHomeScene(), nullptr);
    rig.h.frames(1);
    orbit = TBOrbit::mainOrbit.get();
    ASSERT_NE(orbit, nullptr);
    station = SpaceStationBehaviour::playerStation.get();
    ASSERT_NE(station, nullptr);
  }
  // The player owns these buildings.
  static void own(std::initializer_list<std::shared_ptr<Building>> buildings) {
    auto owned = std::make_shared<Player::BuildingMap>();
    for (const auto& b : buildings) (*owned)[b->type] = b;
    Player::player->Buildings(owned);
  }
  // The station with the main screen open, which shows the buildings' labels.
  void buildOnTheMainScreen() {
    build();
    HubPlatform::android = false;
    rig.openMain();
    rig.h.frames(1);
  }
  BuildingBaseBehaviour* slot(std::int32_t kind) const {
    for (const auto& base : station->bases) {
      if (base && base->bindType == kind) return base.get();
    }
    return nullptr;
  }
  // What the turret deployment and the colonize equipment views leave on the camera.
  void leaveCloseLimits() {
    orbit->minDistance = 2.5f;
    orbit->maxDistance = 5.0f;
  }
  void expectStationLimits(const char* who) const {
    EXPECT_EQ(orbit->Target(), &station->gameObject()) << who;
    EXPECT_FLOAT_EQ(orbit->minDistance, 1.0f) << who;
    EXPECT_FLOAT_EQ(orbit->maxDistance, 20.0f) << who;
  }

  // A running job draws the model with the package's hologram; its end restores the model's own material.
  void expectHologramWhileRunning(plat::GameObject& model, std::int32_t kind) {
    auto* b = model.GetComponent<BuildingBehaviour>();
    ASSERT_NE(b, nullptr);
    const auto names = [&] { return rendererMaterials(model); };
    const std::vector<std::string> own = names();
    ASSERT_FALSE(own.empty()) << kind << ": the model's renderer has a material";
    auto row = std::make_shared<Building>(*slot(kind)->building);
    row->level = 1;
    auto job = std::make_shared<BuildingEvent>();
    job->InitEvent(100, 100);
    row->upgradeEvent = job;
    b->initBuilding(row);
    EXPECT_EQ(names(), std::vector<std::string>(own.size(), "holo")) << kind;
    row->upgradeEvent.reset();
    b->buildOver(row);
    EXPECT_EQ(names(), own) << kind;
  }

  // What the building screen's stand-in was opened with last.
  static const Corvane::UI::UIArgs& buildingScreenArgs() {
    static const Corvane::UI::UIArgs none;
    plat::GameObject* panel = Corvane::UI::UIManager::Instance()->GetUIObject(Corvane::UI::UiTag::Building);
    const auto* screen = panel ? panel->GetComponent<hub_testing::HubProbe_View>() : nullptr;
    return screen ? screen->lastArgs : none;
  }

  HomeSceneRig rig;
  TBOrbit* orbit = nullptr;
  SpaceStationBehaviour* station = nullptr;
};

// The station, every slot and every template the camera is turned to carry view
// settings; each slot stands for one building kind with a row, can be hit by a tap and
// has its build mark.
TEST_F(HomeStationObjectsTest, EveryCameraTargetCarriesItsViewSettingsAndEverySlotItsColliderAndMark) {
  build();
  EXPECT_TRUE(hasViewSettings(station->gameObject()));
  for (std::int32_t kind : {1, 2, 3, 6, 7, 21, 57, 72, 80, 90}) {
    BuildingBaseBehaviour* base = slot(kind);
    ASSERT_NE(base, nullptr) << "a slot for kind " << kind;
    EXPECT_TRUE(hasViewSettings(base->gameObject())) << kind;
    EXPECT_NE(base->baseEffect.get(), nullptr) << kind;
    EXPECT_EQ(pickedAbove(*base), &base->gameObject()) << kind;

    ASSERT_TRUE(base->building) << kind;
    const std::string path = base->building->path;
    plat::Ref<plat::GameObject> model = ResourcesLoader::loadInstance(path);
    ASSERT_TRUE(model) << "kind " << kind << " has its template: '" << path << "'";
    EXPECT_NE(model->GetComponent<BuildingBehaviour>(), nullptr) << path;
    EXPECT_NE(model->GetComponent<plat::phys::Collider>(), nullptr) << path;
    EXPECT_TRUE(hasViewSettings(*model)) << path;
    expectHologramWhileRunning(*model, kind);
    plat::Destroy(*model);
  }
  for (const char* path : {"colonizeShip_1", "scenario_refinery"}) {
    plat::Ref<plat::GameObject> model = ResourcesLoader::loadInstance(path);
    ASSERT_TRUE(model) << path;
    EXPECT_TRUE(hasViewSettings(*model)) << path;
    plat::Destroy(*model);
  }
}

// The main screen and the station screen point the camera through the station's view
// settings, so the limits another view left do not stay.
TEST_F(HomeStationObjectsTest, TheStationTakesTheCameraBackWithItsOwnLimits) {
  build();
  leaveCloseLimits();
  orbit->smoothLookAt = true;
  HubPlatform::android = false;
  MainScreen_View& main = rig.openMain();
  expectStationLimits("show");
  EXPECT_TRUE(orbit->IsLockCamera());
  EXPECT_FALSE(orbit->smoothLookAt);

  // A building picked on the main screen unlocks the camera; back turns it to the station.
  orbit->IsLockCamera(false);
  orbit->Target(&slot(6)->gameObject());
  leaveCloseLimits();
  main.back();
  expectStationLimits("back");

  leaveCloseLimits();
  Building_View::Hooks().focusStation();
  expectStationLimits("the station screen");
}

// A building started on the slot the camera looks at takes the camera; lost in a battle
// it hands the camera to the battle scene.
TEST_F(HomeStationObjectsTest, ANewBuildingTakesTheCameraFromItsSlotAndHandsItToTheBattleWhenLost) {
  build();
  plat::GameObject* battleScene = BuildBattleScene();
  ASSERT_NE(battleScene, nullptr);
  rig.h.frames(1);
  ASSERT_EQ(BattleSceneBehaviour::current.get() ? &BattleSceneBehaviour::current->gameObject() : nullptr, battleScene);
  BuildingBaseBehaviour* base = slot(6);
  orbit->Target(&base->gameObject());
  ASSERT_EQ(orbit->Target(), &base->gameObject());

  std::shared_ptr<Building> store = BuildingRules::findFirstBuilding(6);
  ASSERT_TRUE(store);
  store->level = 1;
  base->buildStart(store);
  plat::GameObject* building = base->buildingObject.get();
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(orbit->Target(), building);

  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  plat::Destroy(*building);
  rig.h.frames(1);
  EXPECT_EQ(orbit->Target(), battleScene);
}

// A finger's tap on a buildable slot, picked by its collider, previews the kind's hologram
// from its template and opens the building screen on its upgrade panel; the centre's too.
TEST_F(HomeStationObjectsTest, ATapOnABuildableSlotPreviewsItsHologramAndOpensTheUpgradePanel) {
  build();
  rig.openMain();
  for (std::int32_t kind : {1, 3, 7, 57, 80}) {
    BuildingBaseBehaviour* base = slot(kind);
    ASSERT_NE(base, nullptr);
    plat::Camera* eye = plat::Camera::main();
    ASSERT_NE(eye, nullptr);
    const plat::Vector3 at = eye->WorldToScreenPoint(base->transform().position());
    rig.ui.tap({at.x, at.y});
    EXPECT_EQ(BuildingBaseBehaviour::currentBaseBehaviour.get(), base) << kind;
    plat::GameObject* preview = BuildingBaseBehaviour::holoObj.get();
    ASSERT_NE(preview, nullptr) << kind;
    EXPECT_EQ(preview->GetComponent<BuildingBehaviour>()->buildingType, kind);
    EXPECT_EQ(preview->transform().position(), base->transform().position());
    const std::vector<std::string> look = rendererMaterials(*preview);
    EXPECT_TRUE(!look.empty() && std::ranges::all_of(look, [](const std::string& m) { return m == "holo"; })) << kind;
    Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->currentTag, Corvane::UI::UiTag::Building) << kind;
    const Corvane::UI::UIArgs& args = buildingScreenArgs();
    ASSERT_EQ(args.size(), 2u) << kind;
    EXPECT_TRUE(std::any_cast<bool>(args[1])) << kind << ": straight into the upgrade panel";
    ui->BackDefault(Corvane::UI::UiTag::MainScreen);
    rig.h.frames(1);
  }
}

// The floating labels of the package's templates: a building's label shows its name and,
// while its job runs, the highlighted circle that opens the upgrade panel; a slot's label
// offers the kind to build and opens the upgrade panel too.
TEST_F(HomeStationObjectsTest, TheFloatingLabelsShowTheBuildingAndTheirCircleOpensTheUpgradePanel) {
  std::shared_ptr<Building> store = BuildingRules::findFirstBuilding(6);
  ASSERT_TRUE(store);
  store->level = 1;
  auto job = std::make_shared<BuildingEvent>();
  job->InitEvent(100, 100);
  store->upgradeEvent = job;
  own({store});
  buildOnTheMainScreen();

  BuildingBehaviour* building = slot(6)->model();
  ASSERT_NE(building, nullptr);
  ASSERT_TRUE(building->animator);
  EXPECT_EQ(building->animator->GetInteger("level"), 1) << "the model follows the level";
  ASSERT_NE(building->workingEffect.get(), nullptr);
  EXPECT_EQ(building->workingEffect->parent(), &building->gameObject()) << "its own effect";
  ASSERT_NE(building->overEffect.get(), nullptr);
  EXPECT_EQ(building->overEffect->parent(), &building->gameObject());
  auto* adapter = building->gameObject().GetComponent<DUIAdapter>();
  ASSERT_NE(adapter, nullptr);
  plat::GameObject* copy = adapter->uiObj.get();
  ASSERT_NE(copy, nullptr) << "the main screen shows the label";
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->FindChild("Name")->GetComponent<plat::ui::Label>()->text, plat::ui::Localization::Get("CrystalStore_name"));
  plat::GameObject* circle = copy->FindChild("Circle1");
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(circle->activeSelf()) << "a job runs";
  EXPECT_EQ(copy->GetComponent<plat::ui::Sprite>()->color, BuildingLabelParts::kHighlight);
  EXPECT_TRUE(copy->FindChild("Circle1/Sprite")->GetComponent<PLEXOSpriteAnimate>()->m_isPlay);
  circle->GetComponent<plat::ui::Button>()->OnUiClick();
  EXPECT_EQ(Corvane::UI::UIManager::Instance()->currentTag, Corvane::UI::UiTag::Building);
  Corvane::UI::UIManager::Instance()->BackDefault(Corvane::UI::UiTag::MainScreen);
  rig.h.frames(1);

  BuildingBaseBehaviour* centre = slot(1);
  centre->showBaseDui(true);
  plat::GameObject* offer = centre->gameObject().GetComponent<DUIAdapter>()->uiObj.get();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_EQ(offer->FindChild("Name")->GetComponent<plat::ui::Label>()->text, plat::ui::Localization::Get("CommandCenter_name"));
  EXPECT_EQ(offer->FindChild("State")->GetComponent<plat::ui::Label>()->text, plat::ui::Localization::Get("SideBar_build"));
  offer->FindChild("Circle1")->GetComponent<plat::ui::Button>()->OnUiClick();
  EXPECT_EQ(Corvane::UI::UIManager::Instance()->currentTag, Corvane::UI::UiTag::Building);
}

// An owned hangar stands on the station's main hangar slot, named after it, and keeps
// its floating label.
TEST_F(HomeStationObjectsTest, AnOwnedHangarStandsOnTheMainHangarSlotWithItsLabel) {
  std::shared_ptr<Building> hangar = BuildingRules::findFirstBuilding(Building::BLD_HANGAR);
  ASSERT_TRUE(hangar);
  hangar->level = 1;
  own({hangar});
  build();
  BuildingBaseBehaviour* base = slot(Building::BLD_HANGAR);
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->gameObject().activeSelf());
  plat::GameObject* placed = base->buildingObject.get();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->name(), "hangar" + base->gameObject().name());
  EXPECT_EQ(placed->GetComponent<BuildingBehaviour>()->m_building, hangar);
  auto* label = placed->GetComponent<DUIAdapter>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->enabled());
}

// The home planet takes taps on the main screen only while a colonize station defends
// home, and none once the main screen hides.
TEST_F(HomeStationObjectsTest, TheHomePlanetsColliderFollowsTheMainScreen) {
  rig.ownStation(7, Player::CS_DEFEND_HOME);
  buildOnTheMainScreen();
  plat::GameObject* planet = MainScreen_View::HomePlanet();
  ASSERT_NE(planet, nullptr);
  auto* collider = planet->GetComponent<plat::phys::Collider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->enabled());
  rig.manager->Enter(Corvane::UI::UiTag::Commander);
  EXPECT_FALSE(collider->enabled());
}

// A selected building lights its model's own outline.
TEST_F(HomeStationObjectsTest, ASelectedBuildingLightsTheOutlineItsModelCarries) {
  std::shared_ptr<Building> store = BuildingRules::findFirstBuilding(6);
  ASSERT_TRUE(store);
  store->level = 1;
  own({store});
  build();
  BuildingBaseBehaviour* base = slot(6);
  ASSERT_NE(base, nullptr);
  plat::GameObject* placed = base->buildingObject.get();
  ASSERT_NE(placed, nullptr);
  auto* outline = placed->GetComponent<HighlighterColor>();
  ASSERT_NE(outline, nullptr);
  CameraEffect* effect = CameraEffect::m_mainCameraEffect.get();
  ASSERT_NE(effect, nullptr);
  BuildingBehaviour::OnSelectEffect(store, placed);
  ASSERT_EQ(effect->m_highlighters.size(), 1u);
  EXPECT_EQ(effect->m_highlighters[0].get(), outline);
  EXPECT_TRUE(outline->m_h && outline->m_h->highlighted());
}

// A building that can be upgraded offers it on its label; a finger on the label's circle
// opens the building screen straight on the upgrade panel.
TEST_F(HomeStationObjectsTest, AnUpgradableBuildingsLabelOffersTheUpgradeAndItsCircleOpensTheUpgradePanel) {
  std::shared_ptr<Building> store = BuildingRules::findFirstBuilding(6);
  ASSERT_TRUE(store);
  store->level = 1;
  store->nextLevelSid = 602;  // a next level, free of cost
  std::shared_ptr<Building> centre = BuildingRules::findFirstBuilding(Building::BLD_COMMAND_CENTER);
  ASSERT_TRUE(centre);
  centre->level = 1;
  own({store, centre});
  SCVManager::TotalCount(1);
  SCVManager::AvaliableCount(1);
  ASSERT_EQ(BuildingRules::CanUpgrade(*store), UpgradeError::NONE);
  buildOnTheMainScreen();

  BuildingBehaviour* building = slot(6)->model();
  ASSERT_NE(building, nullptr);
  plat::GameObject* copy = building->gameObject().GetComponent<DUIAdapter>()->uiObj.get();
  ASSERT_NE(copy, nullptr) << "the main screen shows the label";
  EXPECT_EQ(copy->FindChild("Name")->GetComponent<plat::ui::Label>()->text, plat::ui::Localization::Get("CrystalStore_name"));
  EXPECT_EQ(copy->FindChild("State")->GetComponent<plat::ui::Label>()->text, plat::ui::Localization::Get("can_upgrade"));
  EXPECT_EQ(copy->FindChild("Circle1/Sprite")->GetComponent<plat::ui::Sprite>()->spriteName(), "ANI_upgrade_01");
  EXPECT_EQ(copy->GetComponent<plat::ui::Sprite>()->color, BuildingLabelParts::kHighlight);
  plat::GameObject* circle = copy->FindChild("Circle1");
  ASSERT_NE(circle, nullptr);
  ASSERT_TRUE(rig.ui.click(*circle));
  ASSERT_EQ(Corvane::UI::UIManager::Instance()->currentTag, Corvane::UI::UiTag::Building);
  const Corvane::UI::UIArgs& args = buildingScreenArgs();
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(std::any_cast<std::shared_ptr<Building>>(args[0]), store);
  EXPECT_TRUE(std::any_cast<bool>(args[1])) << "straight into the upgrade panel";
  EXPECT_EQ(std::any_cast<Corvane::UI::UiTag>(args[2]), Corvane::UI::UiTag::MainScreen);
}

}  // namespace
