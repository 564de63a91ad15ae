#include "player/missions/MissionManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "player/Player.h"

namespace {

// Leaving a battle returns to the main screen while a guide mission that leads there is held.
TEST(MissionManager, BackToMainScreenWhileMission290Or230OrLocalGuide2025IsHeld) {
  struct Case {
    std::int16_t playerMission;  // 0: none
    std::int16_t localMission;   // 0: none
    bool back;
  };
  const Case cases[] = {{0, 0, false}, {290, 0, true}, {230, 0, true}, {231, 0, false},
                        {0, 2025, true}, {0, 290, false}, {2025, 0, false}};
  EXPECT_FALSE(MissionManager::BackToMainScreen()) << "no player";
  for (const Case& c : cases) {
    Player::player = std::make_shared<Player>();
    auto missions = std::make_shared<Player::MissionMap>();
    if (c.playerMission) (*missions)[c.playerMission] = std::make_shared<Mission>();
    Player::player->Missions(missions);
    MissionManager::localGuideMissionDic.clear();
    if (c.localMission) MissionManager::localGuideMissionDic[c.localMission] = std::make_shared<Mission>();
    EXPECT_EQ(MissionManager::BackToMainScreen(), c.back) << c.playerMission << " / " << c.localMission;
  }
  MissionManager::localGuideMissionDic.clear();
  Player::player = nullptr;
}

}  // namespace
