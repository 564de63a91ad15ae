// What the game's wiring hands the battle session from the base.
#include <gtest/gtest.h>

#include <memory>

#include "base/refinery/RefineBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/station/ColonizeFight.h"
#include "core/tables/rows/Refinery.h"
#include "tests/hub/HubRig.h"

namespace {

// Takes the initRefinery hook that is in place once the hub rig is built and runs it on a bare
// RefineBehaviour. The component must then hold the very row it was given, as its refinery and as
// its fightable, so pointers are compared, not fields.
TEST(HubBattleHooks, ABattleRefineryBindsItsRecord) {
  hub_testing::HubRig rig;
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
