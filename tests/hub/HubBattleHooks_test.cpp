// What the hub's wiring hands the battle session from the missions and the base.
#include <gtest/gtest.h>

#include <memory>

#include "base/refinery/RefineBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/station/ColonizeFight.h"
#include "core/tables/rows/Refinery.h"
#include "tests/hub/HubRig.h"

namespace {

TEST(HubBattleHooks, LeavingABattleAsksTheMissionsAndABattleRefineryBindsItsRecord) {
  hub_testing::HubRig rig;
  Player& player = rig.makePlayer();
  const auto& back = battleSessionHooks().backToMainScreen;
  ASSERT_TRUE(back);
  auto missions = std::make_shared<Player::MissionMap>();
  player.Missions(missions);
  EXPECT_FALSE(back());
  (*missions)[230] = std::make_shared<Mission>();
  EXPECT_TRUE(back());

  ASSERT_TRUE(ColonizeFightFactory::initRefinery);
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  auto& refinery = rig.h.engine().CreateObject("refinery").AddComponent<RefineBehaviour>();
  auto row = std::make_shared<RefineBuilding>();
  row->type = 3;
  ColonizeFightFactory::initRefinery(refinery, row);
  EXPECT_EQ(refinery.refine(), row);
  EXPECT_EQ(refinery.GetFightable(), row.get());
  BattleManager::sceneState = BattleState::BATTLE_END;
}

}  // namespace
