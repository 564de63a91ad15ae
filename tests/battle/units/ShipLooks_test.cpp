/*
 * Checks how ships look as they change side, hide, flash, jump in, speed up or take a blueprint
 * effect. The fixture points the resource loader at the package's templates, and the stage builds
 * model ships whose hull, trails and flames the tests read back. Most tests run a frame after
 * creating a ship, so that it has started before its effects are called. The side materials are
 * shared by all ships, so a test that recolours one must restore it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/behaviours/Kestrion_Thruster.h"
#include "battle/session/BattleManager.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/ShipStage.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using plat::Color;
using plat::Vector3;
using testing_support::ShipModelSetup;
using testing_support::ShipStage;
using testing_support::ShipMaterials;

// The package's flames ("shine", "new_shine").
std::shared_ptr<const plat::ui::Template> lookTemplate(std::string_view path) {
  return testing_support::PackageTemplateOrNone(path);
}

class ShipLooksTest : public ::testing::Test {
 protected:
  // The stage member is already built when this body runs, so the hooks are in place before a test
  // adds its first ship.
  ShipLooksTest() {
    ResourcesLoader::Hooks hooks;
    hooks.source = lookTemplate;
    // Reads the state at each call, so a test enters or leaves a battle scene just by setting
    // sceneState.
    hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
    ResourcesLoader::SetHooks(hooks);
  }

  ShipStage stage;
};

// A material without an emission colour counts as black, the same as no glow.
Color emission(const plat::Renderer& hull) {
  return hull.sharedMaterial()->GetColor("_EmissionColor").value_or(Color::black);
}

// Two ships share the blue material, but only one has the gold blueprint. The glow must therefore
// sit on a copy for that ship, or the plain ship would glow too.
TEST_F(ShipLooksTest, SideColoursAndTheGoldGlowOnlyOnBlue) {
  auto& gold = stage.Ship("gold", BattleCamp::Attacker, {});
  auto& plain = stage.Ship("plain", BattleCamp::Attacker, {2, 0, 0});
  auto blueprint = std::make_shared<Blueprint>();
  blueprint->level = 7;
  blueprint->researchLevel = 1;  // real level 8: gold
  gold.ship()->EquipedBPData = blueprint;
  stage.rig.harness().frames(1);
  gold.InitEngine();
  plat::Renderer& hull = stage.model(0).hull();
  const ShipMaterials& m = ShipMaterials::Get();

  gold.changeCampColor(false);
  EXPECT_EQ(hull.sharedMaterial(), m.red);
  EXPECT_EQ(emission(hull), Color::black) << "no glow on red";
  for (auto* trail : stage.model(0).trails()) EXPECT_EQ(trail->sharedMaterial(), m.trackRed);
  for (auto* flame : stage.model(0).flames()) EXPECT_EQ(flame->startColor, gold.redColor);

  gold.changeCampColor(true);
  // Compared by base name and not by pointer, because the glowing hull carries its own instance of
  // the blue material.
  EXPECT_EQ(hull.sharedMaterial()->baseName(), "ship_blue");
  EXPECT_EQ(emission(hull), gold.goldColor);
  EXPECT_EQ(m.blue->GetColor("_EmissionColor"), Color::black) << "the shared blue stays as it was";
  plain.changeCampColor(true);
  EXPECT_EQ(emission(stage.model(1).hull()), Color::black) << "a plain ship sharing the blue material";
  // The trails are still red from the earlier switch, which shows that turning blue does not touch
  // them.
  for (auto* trail : stage.model(0).trails()) EXPECT_EQ(trail->sharedMaterial(), m.trackRed) << "blue keeps trails";
}

TEST_F(ShipLooksTest, RedWithoutTrackRedKeepsTheTrails) {
  auto& ship = stage.Ship("ship", BattleCamp::Defender, {});
  stage.rig.harness().frames(1);
  // Only the trail material is taken away, so the hull and the flames must still turn red while
  // the trails stay blue.
  ship.track_red = nullptr;
  ship.InitEngine();
  ship.changeCampColor(false);
  EXPECT_EQ(stage.model(0).hull().sharedMaterial(), ShipMaterials::Get().red);
  for (auto* trail : stage.model(0).trails()) EXPECT_EQ(trail->sharedMaterial(), ShipMaterials::Get().trackBlue);
  for (auto* flame : stage.model(0).flames()) EXPECT_EQ(flame->startColor, ship.redColor);
}

// A model that gives no material for a side keeps its hull's material on that side; the
// red side's particle colours still change.
TEST_F(ShipLooksTest, ASideWithoutItsMaterialKeepsTheHull) {
  // Both ships stay on the stage, so the second pass has to read the newest model from the back of
  // the list.
  for (const bool blue : {false, true}) {
    auto& ship = stage.Ship(blue ? "blue" : "red", BattleCamp::Defender, {});
    stage.rig.harness().frames(1);
    plat::Renderer& hull = stage.models.back()->hull();
    const std::shared_ptr<plat::Material> before = hull.sharedMaterial();
    // Two null materials would also compare equal, so the hull must start with one.
    ASSERT_NE(before, nullptr);
    ship.redMaterial = nullptr;
    ship.blueMaterial = nullptr;
    ship.changeCampColor(blue);
    EXPECT_EQ(hull.sharedMaterial(), before) << (blue ? "blue" : "red");
    if (!blue) {
      for (auto* flame : stage.models.back()->flames()) EXPECT_EQ(flame->startColor, ship.redColor);
    }
  }
}

TEST_F(ShipLooksTest, HidingSwapsToOwnMaterialsKeepingTheColour) {
  auto& ship = stage.Ship("ship", BattleCamp::Defender, {});
  stage.rig.harness().frames(1);
  plat::Renderer& hull = stage.model(0).hull();
  EXPECT_EQ(ShipMaterials::Get().hide->GetTexture("_MainTex"), "tex_blue") << "set when the ship started";
  // A colour other than white, so that carrying it over can be told from a default. The material
  // is shared, hence the reset to white at the end.
  ShipMaterials::Get().blue->setColor(Color(0.5f, 0.6f, 0.7f, 1.0f));

  ship.AddHideEffect(false);
  EXPECT_EQ(hull.sharedMaterial()->name, "ship_hide (Instance)");
  // The colour carries over; its transparency is the fade's (at once outside a battle).
  Color hidden = hull.sharedMaterial()->color().value();
  EXPECT_EQ(Color(hidden.r, hidden.g, hidden.b, 1.0f), Color(0.5f, 0.6f, 0.7f, 1.0f));
  EXPECT_EQ(hidden.a, 0.0f);
  EXPECT_FALSE(stage.model(0).effect()->activeSelf());

  // Shown in a battle scene on the red side: red, with the blue material's texture.
  BattleManager::sceneState = BattleState::BATTLE_READY;
  // The same defender shows red in a battle scene but blue outside one, so the scene state decides
  // the material here as well as the side.
  ship.AddHideEffect(true);
  EXPECT_EQ(hull.sharedMaterial()->name, "ship_red (Instance)");
  EXPECT_EQ(hull.sharedMaterial()->GetTexture("_MainTex"), "tex_blue");
  EXPECT_TRUE(stage.model(0).effect()->activeSelf());
  BattleManager::sceneState = BattleState::BATTLE_END;
  ship.ReplaceMaterial(true);
  EXPECT_EQ(hull.sharedMaterial()->name, "ship_blue (Instance)") << "outside a battle scene";
  ShipMaterials::Get().blue->setColor(Color::white);
}

TEST_F(ShipLooksTest, TheWarningFlashAndItsEnd) {
  auto& ship = stage.Ship("ship", BattleCamp::Defender, {});
  stage.rig.harness().frames(1);
  plat::Renderer& hull = stage.model(0).hull();
  ship.setPlayWarningEffect(true);
  stage.rig.harness().advance(0.5f);
  // The flash changes over time, so the green value is only held between 0.1 and 0.9: away from
  // plain white, yet not fully red.
  Color flashed = hull.materials().front()->color().value();
  EXPECT_LT(flashed.g, 0.9f) << "blended toward red";
  EXPECT_GT(flashed.g, 0.1f);
  ship.setPlayWarningEffect(false);
  // No frame runs between the call and this check, so the reset cannot be a fade.
  EXPECT_EQ(hull.materials().front()->color(), Color::white) << "white at once";
}

TEST_F(ShipLooksTest, TheGlideEndsNearItsEndPoint) {
  auto& ship = stage.Ship("ship", BattleCamp::Attacker, {});
  stage.rig.harness().frames(1);
  ship.InitEngine();
  // Turns the trails off first, so that finding them on after the next call proves the jump
  // switched them on.
  ship.setEngineEffect(false);
  ship.playJumpInEffect({0, 0, -5}, {0, 0, 0}, 5.0f);
  for (auto* trail : stage.model(0).trails()) EXPECT_TRUE(trail->enabled());
  EXPECT_EQ(ship.transform().position(), Vector3(0, 0, -5));
  stage.rig.harness().fixedSteps(1);
  // Five units away, the first step covers 0.5 and leaves the ship at z = -4.5.
  EXPECT_NEAR(ship.transform().position().z, -5.0f * 0.9f, 1e-4f) << "a tenth of the way per step at speed 5";
  int steps = 1;
  // At a tenth of the remaining way per step the ship never quite arrives: 5 * 0.9^38 is about
  // 0.09, so it comes within 0.1 after some 38 steps. The limit of 1000 keeps a glide that does
  // not end from hanging the test.
  while (ship.startJumpInEffect && steps < 1000) {
    stage.rig.harness().fixedSteps(1);
    ++steps;
  }
  EXPECT_LT(ship.transform().position().magnitude(), 0.1f);
  Vector3 stopped = ship.transform().position();
  stage.rig.harness().fixedSteps(3);
  // The glide ends short of the exact point and leaves the ship there; stopJumpEffect then sets
  // the local position to zero and turns the trails off.
  EXPECT_EQ(ship.transform().position(), stopped);
  ship.stopJumpEffect();
  EXPECT_EQ(ship.transform().localPosition(), Vector3::zero);
  for (auto* trail : stage.model(0).trails()) EXPECT_FALSE(trail->enabled());
}

TEST_F(ShipLooksTest, SpeedUpFlamesReplaceTheEngineFlames) {
  auto& ship = stage.Ship("ship", BattleCamp::Attacker, {});
  stage.rig.harness().frames(1);
  plat::Ref<plat::GameObject> container = ship.SpeedUPEffect();
  ASSERT_TRUE(container);
  // One shine flame for each of the model's two engine flames, placed where that flame is.
  ASSERT_EQ(container->childCount(), 2u);
  EXPECT_EQ(container->GetChild(0)->transform().position(), stage.model(0).flames()[0]->transform().position());
  EXPECT_FALSE(stage.model(0).effect()->activeSelf());
  // The container is the caller's handle: passing it back removes it and turns the engine flames
  // on again.
  ship.StopSpeedUPEffect(container);
  stage.rig.harness().frames(1);
  EXPECT_FALSE(container) << "every shine flame went with its container";
  EXPECT_TRUE(stage.model(0).effect()->activeSelf());

  // A model without flames gets an empty container.
  ShipModelSetup noFlames;
  noFlames.withEffect = false;
  auto& bare = stage.Ship("bare", BattleCamp::Attacker, {}, {}, noFlames);
  stage.rig.harness().frames(1);
  plat::Ref<plat::GameObject> empty = bare.SpeedUPEffect();
  // Even without flames the result is a real object, so a caller can pass it to StopSpeedUPEffect
  // without a special case.
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->childCount(), 0u);
  bare.StopSpeedUPEffect(empty);
}

TEST_F(ShipLooksTest, TheBlueprintEffectReplacesEachFlame) {
  auto& ship = stage.Ship("ship", BattleCamp::Attacker, {});
  stage.rig.harness().frames(1);
  ship.ChangeBlueMapEffect();
  // Gives the replaced flames a frame to disappear, so the count below covers the new ones alone.
  stage.rig.harness().frames(1);
  plat::GameObject& flames = *stage.model(0).effect();
  ASSERT_EQ(flames.childCount(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(flames.GetChild(i)->name(), "new_shine(Clone)");
    EXPECT_EQ(flames.GetChild(i)->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
  }
  // The old flames are gone, so the ship's engine list has to be built anew from their
  // replacements.
  EXPECT_EQ(ship.engines.size(), 2u) << "engines collected again";
}

TEST_F(ShipLooksTest, ThrustersAreFoundOnceAndSwitched) {
  auto& ship = stage.Ship("ship", BattleCamp::Attacker, {});
  auto& engine = stage.rig.harness().engine();
  // Placed under the model's root, where the ship searches for thrusters. The switch acts on the
  // nozzle's child named "effect".
  auto& nozzle = engine.CreateObject("nozzle", &stage.model(0).root());
  nozzle.AddComponent<Kestrion_Thruster>();
  auto& flame = engine.CreateObject("effect", &nozzle);
  stage.rig.harness().frames(1);
  ship.startThruster(false);
  EXPECT_FALSE(flame.activeSelf());
  ship.startThruster(true);
  EXPECT_TRUE(flame.activeSelf());
  // Two calls to startThruster still leave one entry, so the second did not add the nozzle again.
  EXPECT_EQ(ship.thrusters().size(), 1u);
  ship.HideLinker();
  for (auto* trail : stage.model(0).trails()) EXPECT_FALSE(trail->enabled());
}

}  // namespace
