/*
 * Checks where the camera orbit turns when the ship it follows is destroyed: to the battle scene's
 * object during a battle, to nothing otherwise. Each pass builds its own rig, targets the ship and
 * destroys it at once.
 */
#include <gtest/gtest.h>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/core/Engine.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "tests/support/BattleRig.h"

namespace {

using Corvane::Camera::TBOrbitAdapter;

TEST(ColonizeStage, AShipDestroyedInBattleUnderTheCameraHandsItToTheBattleScene) {
  for (bool inBattle : {true, false}) {
    SCOPED_TRACE(inBattle);
    testing_support::BattleRig rig;
    if (inBattle) rig.Start();
    plat::Engine& engine = rig.harness().engine();
    TBOrbit& orbit = engine.CreateObject("Main Camera").AddComponent<TBOrbit>();
    BattleSceneBehaviour* battle = BattleSceneBehaviour::current.get();
    // The battle scene object exists in both passes, so the null target expected outside battle
    // does not come from there being nothing to hand over to.
    ASSERT_NE(battle, nullptr);
    battle->gameObject().AddComponent<TBOrbitAdapter>();
    plat::GameObject& ship = engine.CreateObject("colonizeShip");
    ship.AddComponent<ColonizeShipBehaviour>();
    ship.AddComponent<TBOrbitAdapter>();
    orbit.Target(&ship);
    ASSERT_EQ(orbit.Target(), &ship);

    plat::DestroyImmediate(ship);
    EXPECT_EQ(orbit.Target(), inBattle ? &battle->gameObject() : nullptr);
  }
}

}  // namespace
