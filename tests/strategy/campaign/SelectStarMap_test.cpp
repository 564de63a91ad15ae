#include "strategy/campaign/SelectStarMap_View.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/session/BattleManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/missions/MissionManager.h"
#include "tests/support/Harness.h"

namespace {

class SelectStarMapTest : public ::testing::Test {
 protected:
  ~SelectStarMapTest() override {
    MissionManager::localGuideMissionDic.clear();
    SelectStarMap_View::hideStarMapStars = {};
    BattleManager::sceneState = BattleState::BATTLE_END;
  }
  SelectStarMap_View& panel() { return h.engine().CreateObject("SelectStarMap").AddComponent<SelectStarMap_View>(); }

  testing_support::Harness h;
};

TEST_F(SelectStarMapTest, ShowingHidesTheStarMapsRegionsAndLeavingEndsOnlyTheRegionGuideMission) {
  int hidden = 0;
  SelectStarMap_View::hideStarMapStars = [&] { ++hidden; };
  MissionManager::localGuideMissionDic[SelectStarMap_View::kRegionGuideMission] = nullptr;
  MissionManager::localGuideMissionDic[2025] = nullptr;
  SelectStarMap_View& view = panel();
  ASSERT_TRUE(view.m_model);
  view.show({});
  EXPECT_EQ(hidden, 1);
  view.hide();
  EXPECT_FALSE(MissionManager::localGuideMissionDic.contains(SelectStarMap_View::kRegionGuideMission));
  EXPECT_TRUE(MissionManager::localGuideMissionDic.contains(2025));
}

TEST_F(SelectStarMapTest, BackEndsTheBattleState) {
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  panel().back();
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
}

}  // namespace
