// A shot still flying when the battle scene is cleared goes back to its pool as an ending
// shot does, and so goes with the battle's idle copies: left in the scene, its collider
// would live on into the next battle or replay and shift the numbering the state hash
// names the units by.
#include <gtest/gtest.h>

#include "battle/ammo/AmmoAble.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "tests/battle/ammo/ShotRig.h"

namespace {

using shot_tests::ShotFamily;
using shot_tests::ShotRig;
using shot_tests::ShotWeapon;

TEST(ShotClearing, AShotStillFlyingIsGoneOnceTheSceneIsCleared) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {0, 0, 0});
  auto& target = s.Ship("target", BattleCamp::Defender, {0, 0, 200});
  AmmoAble* shot = s.Fire(ShotWeapon(ShotFamily::Missile), shooter, &target);
  ASSERT_NE(shot, nullptr);
  plat::Ref<AmmoAble> flying(*shot);
  s.rig.Steps(2);
  ASSERT_TRUE(flying && flying->isActive()) << "still on its way";
  ASSERT_TRUE(BattleSceneBehaviour::current);
  BattleSceneBehaviour::current->clearBattleScene();
  s.rig.harness().frames(1);
  EXPECT_FALSE(flying) << "returned, then cleared with the battle's idle copies";
}

}  // namespace
