/*
 * Launches ships out of a group through GroupBehaviour::shipJump and checks what the jump changes
 * on the ship's object, its rigid body and its hull material. Each case makes a ship of its own
 * under one shared group, so no ship starts from what an earlier jump left on it.
 */
#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/GroupBehaviour.h"
#include "tests/support/ShipStage.h"

namespace {

using plat::Vector3;

TEST(GroupBehaviourTest, AJumpFreesColoursUnparentsAndLaunchesTheShip) {
  testing_support::ShipStage stage;
  auto& group = stage.rig.harness().engine().CreateObject("group").AddComponent<GroupBehaviour>();
  group.transform().setPosition({0, 0, 50});
  struct Case {
    BattleCamp side;
    BattleType mode;
    bool blue;
  };
  int index = 0;
  for (Case c : {Case{BattleCamp::Attacker, BattleType::NONE, true}, Case{BattleCamp::Defender, BattleType::NONE, false},
                 Case{BattleCamp::Attacker, BattleType::EVP, false}}) {
    BattleManager::battleMode = c.mode;
    ShipBehaviour& ship = stage.Ship("ship" + std::to_string(index), c.side, {0, 0, 0});
    plat::phys::Rigidbody& body = stage.model(std::size_t(index)).body();
    ++index;
    // Parented without keeping its world position, the ship made at (0, 0, 0) moves to the group's
    // z of 50, which the position check after the jump relies on.
    ship.gameObject().SetParent(&group.gameObject(), false);
    ship.gameObject().SetActive(false);
    body.setIsKinematic(true);
    body.setConstraints(plat::phys::kFreezePosition);
    stage.rig.harness().frames(1);

    group.shipJump(ship, Vector3(0, 0, 10), 25.0f);
    EXPECT_TRUE(ship.gameObject().activeSelf());
    EXPECT_EQ(ship.gameObject().parent(), nullptr);
    EXPECT_EQ(ship.transform().position(), Vector3(0, 0, 50)) << "unparented where it stood";
    // The target's z of 10 less the ship's 50 is negative, so both the forward direction and the
    // launch velocity point down the z axis.
    EXPECT_NEAR(ship.transform().forward().z, -1.0f, 1e-5f) << "turned to the jump target";
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(body.constraints(), plat::phys::kFreezeNone);
    EXPECT_FLOAT_EQ(ship.JumpDistance(), 25.0f);
    EXPECT_NEAR(body.velocity().z, -ShipBehaviour::JumpSpeed(), 1e-3f);
    const auto& blue = testing_support::ShipMaterials::Get().blue;
    EXPECT_EQ(stage.model(std::size_t(index - 1)).hull().sharedMaterial()->baseName() == blue->baseName(), c.blue);
  }
  BattleManager::battleMode = BattleType::NONE;
}

}  // namespace
