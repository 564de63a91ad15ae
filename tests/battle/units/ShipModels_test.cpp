// The package's ship models carry the parts the ship looks, the colonize factory and
// the pilot controller look for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/behaviours/Kestrion_Thruster.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/factories/UnitComponents.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/StarShip.h"
#include "battle/units/TurretBehaviour.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/GameObject.h"
#include "platform/phys/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/res/Package.h"
#include "tests/support/BattleRig.h"
#include "tests/support/ColonizeShipModel.h"
#include "tests/support/PackageMaterials.h"
#include "tests/support/UnitTables.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// Loads models from the test package into a running battle rig. The members' order matters:
// materials exist before the rig, and the model reference, declared last, is released before
// either.
class ShipModelsTest : public ::testing::Test {
 protected:
  // The package service and the unit components are registered before any template is loaded,
  // because a template is read from the package and its unit scripts must be known by then.
  ShipModelsTest() {
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
    setProcessServices(std::move(services));
    RegisterUnitComponents();
    rig.AddTemplates([](std::string_view path) { return LoadTemplateFromPackage(path); });
    rig.Start();
  }
  ~ShipModelsTest() override { setProcessServices({}); }

  // Loads a template and runs one frame, so that its components have started before a test looks
  // at them. A missing template throws, which lets callers use the returned reference without a
  // null check. The fixture's model member keeps just the latest instance, so a test that loads in
  // a loop should finish with one model before loading the next.
  plat::GameObject& load(const char* name) {
    model = ResourcesLoader::loadInstance(name);
    if (!model) throw std::runtime_error(std::string("no template ") + name);
    rig.harness().frames(1);
    return *model;
  }

  // The package's materials, which its models name.
  testing_support::PackageMaterials materials;
  testing_support::BattleRig rig;
  plat::Ref<plat::GameObject> model;
};

TEST_F(ShipModelsTest, EveryShipModelHasAThrusterFlameToSwitch) {
  for (const char* name : {"scenario_hull_01", "colonizeShip_1", "starship_01"}) {
    SCOPED_TRACE(name);
    plat::GameObject& ship = load(name);
    auto* thruster = ship.GetComponentInChildren<Kestrion_Thruster>(true);
    ASSERT_NE(thruster, nullptr);
    // Stopping first and starting afterwards makes both changes visible, whichever state the flame
    // has in the model.
    thruster->StopThruster();
    ASSERT_NE(thruster->Frame(), nullptr) << "the flame is the thruster's \"effect\" child";
    EXPECT_FALSE(thruster->Frame()->activeSelf());
    thruster->StartThruster();
    EXPECT_TRUE(thruster->Frame()->activeSelf());
  }
}

TEST_F(ShipModelsTest, TheHullsLooksSwitchItsThruster) {
  plat::GameObject& hull = load("scenario_hull_01");
  auto* ship = hull.GetComponent<ShipBehaviour>();
  ASSERT_NE(ship, nullptr);
  // The size is asserted because the lines below index the first thruster directly. Here the flame
  // is switched through the ship's startThruster, not on the thruster itself as in the test above.
  ASSERT_EQ(ship->thrusters().size(), 1u);
  ship->startThruster(false);
  EXPECT_FALSE(ship->thrusters()[0]->Frame()->activeSelf());
  ship->startThruster(true);
  EXPECT_TRUE(ship->thrusters()[0]->Frame()->activeSelf());
}

// The colonize ship's flame is its engine's "effect", not the shape flames under its own "effect".
TEST_F(ShipModelsTest, TheColonizeShipSwitchesItsEngineFlame) {
  // The colonize ship's model has to be registered before load() makes an instance of it.
  testing_support::RegisterColonizeShipModel();
  plat::GameObject& hull = load("colonizeShip_1");
  auto* ship = hull.GetComponent<ColonizeShipBehaviour>();
  ASSERT_NE(ship, nullptr);
  // Two children are called "effect", so the path through "engine" is what picks the flame; the
  // root's own "effect" must stay active while the engine is off.
  plat::GameObject* flame = hull.FindChild("engine/effect");
  ASSERT_NE(flame, nullptr);
  ship->startThruster(false);
  EXPECT_FALSE(flame->activeSelf());
  EXPECT_TRUE(hull.FindChild("effect")->activeSelf()) << "the shape flames are the shape's";
  ship->startThruster(true);
  EXPECT_TRUE(flame->activeSelf());
}

TEST_F(ShipModelsTest, TheStarShipsPilotFindsItsShipBodyAndEngines) {
  plat::GameObject& model = load("starship_01");
  auto* star = model.GetComponent<StarShipBehavior>();
  auto* pilot = model.GetComponent<VX_Spaceship>();
  ASSERT_NE(star, nullptr);
  ASSERT_NE(pilot, nullptr);
  // The link is checked from the pilot's side: it must hold the star ship component of this same
  // model.
  EXPECT_EQ(pilot->shipBehaviour.get(), star);
  EXPECT_TRUE(pilot->body);
  // The count also protects the loops below, which would pass without checking anything if the
  // list were empty.
  ASSERT_EQ(pilot->thrusters.size(), 2u);
  pilot->Engine(true);
  for (const auto& kit : pilot->thrusters) EXPECT_TRUE(kit->enabled());
  pilot->Engine(false);
  for (const auto& kit : pilot->thrusters) EXPECT_FALSE(kit->enabled());
  EXPECT_FALSE(star->InFlyMode()) << "no model starts in fly mode";
}

TEST_F(ShipModelsTest, EveryBattleUnitModelBindsItsHpBarAndNamePanel) {
  std::vector<std::string> names{"scenario_turret", "scenario_guard", "guard_01"};
  // A ship's model by its stage, as the factory picks it.
  for (std::uint8_t level : {1, 2}) {
    // The row gives a base path and a model level, and ModelPath joins them into a template name
    // such as "scenario_hull_02" for level 2.
    auto row = testing_support::unitShip(5101, Ship::KIND_NORMAL, 1);
    row->path = "scenario_hull";
    row->modelLevel(level);
    names.push_back(ShipBehaviorFactory::ModelPath(*row));
  }
  // Index 4 is the level 2 hull: three fixed names fill 0 to 2, and levels 1 and 2 follow at 3 and
  // 4.
  EXPECT_EQ(names[4], "scenario_hull_02");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    plat::GameObject& model = load(name.c_str());
    auto* unit = model.GetComponent<FightBehavior>();
    ASSERT_NE(unit, nullptr);
    // These are asserts because the lines after them use the bar and the panel; a model without
    // them stops the test at its name, given by SCOPED_TRACE.
    ASSERT_TRUE(unit->hpTag) << "the HP bar's copy";
    EXPECT_TRUE(unit->hpBar && unit->hpProgress);
    EXPECT_FALSE(unit->hpBarVisible()) << "hidden until the unit is hit";
    ASSERT_TRUE(unit->unitInfo) << "the name panel's copy";
    EXPECT_TRUE(unit->nameLabel && unit->level);
  }
}

// Every ship model wears the package's side materials as its side changes, and its
// hiding material while hidden.
TEST_F(ShipModelsTest, EveryShipModelWearsThePackagesSideAndHidingMaterials) {
  // Returns "none" when the renderer or its material is missing, so a broken model fails as a
  // readable mismatch instead of a null access.
  const auto hullMaterial = [](const ShipBehaviour& ship) {
    const plat::Renderer* hull = ship.Render().get();
    return hull && hull->sharedMaterial() ? std::string(hull->sharedMaterial()->baseName()) : std::string("none");
  };
  for (const char* name : {"scenario_hull_01", "scenario_hull_02", "starship_01"}) {
    SCOPED_TRACE(name);
    auto* ship = load(name).GetComponent<ShipBehaviour>();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->blueMaterial, plat::MaterialLibrary::Load("ship_blue"));
    EXPECT_EQ(ship->redMaterial, plat::MaterialLibrary::Load("ship_red"));
    EXPECT_EQ(ship->hideMaterial, plat::MaterialLibrary::Load("ship_hide"));
    EXPECT_EQ(ship->track_red, plat::MaterialLibrary::Load("track_red"));
    // The argument says whether the side is blue: false gives red and true gives blue. Blue comes
    // last on purpose for the check on showing the ship again below.
    ship->changeCampColor(false);
    EXPECT_EQ(hullMaterial(*ship), "ship_red");
    ship->changeCampColor(true);
    EXPECT_EQ(hullMaterial(*ship), "ship_blue");
    ship->ReplaceMaterial(false);
    EXPECT_EQ(hullMaterial(*ship), "ship_hide");
    // The hull was blue just before it was hidden, so red here means that showing the ship picks
    // the colour anew from its side and does not restore the last one worn.
    ship->ReplaceMaterial(true);
    EXPECT_EQ(hullMaterial(*ship), "ship_red") << "shown again in a battle, a ship that does not attack is red";
  }
}

// The home guard's model hides behind the package's hiding material.
TEST_F(ShipModelsTest, TheGuardModelsNameThePackagesHidingMaterial) {
  // Both guard templates must name the same material, which differs from the "ship_hide" that the
  // ships use.
  for (const char* name : {"guard_01", "scenario_guard"}) {
    SCOPED_TRACE(name);
    auto* guard = load(name).GetComponent<GuardBehaviour>();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->hideMaterial, plat::MaterialLibrary::Load("guard_hide"));
  }
}

TEST_F(ShipModelsTest, TheTurretModelAimsByItsPivotYawAndBarrel) {
  plat::GameObject& model = load("scenario_turret");
  auto* turret = model.GetComponent<TurretBehaviour>();
  ASSERT_NE(turret, nullptr);
  ASSERT_TRUE(turret->pivot && turret->yaw && turret->pitch);
  // The parts must form a chain, pivot then yaw then barrel, so that a turn of the yaw carries the
  // barrel with it. If the barrel hung directly from the pivot, it would stay behind when the
  // turret turns.
  EXPECT_EQ(turret->yaw->transform().parent(), &turret->pivot->transform());
  EXPECT_EQ(turret->pitch->transform().parent(), &turret->yaw->transform());
  // A point 10 up and 10 ahead gives atan(10 / 10) = 45 degrees.
  EXPECT_NEAR(turret->Elevation(model.transform().position() + plat::Vector3{0, 10, 10}), 45.0f, 0.01f)
      << "elevations are measured from the pivot's up";
}

}  // namespace
