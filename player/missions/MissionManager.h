#pragma once
// The least of the mission manager that the main hub and the battle screens ask:
// whether the new-player guide runs, the mission page the tip leads to, and whether
// leaving a battle returns to the main screen.
#include <cstdint>
#include <map>
#include <memory>

#include "player/Player.h"

class MissionManager {
 public:
  MissionManager() = delete;

  static constexpr std::int8_t kMainMission = 1;
  static constexpr std::int8_t kSpecialGuideMission = 3;

  // True while the player's level is at most 10 and a main mission is held.
  static bool IsNewPlayerGuide();

  // The missions that lead the player back to the main screen after a battle.
  static constexpr std::int16_t kBattleGuideMissions[] = {290, 230};
  static constexpr std::int16_t kBattleGuideLocalMission = 2025;

  // True while the player holds mission 290 or 230, or the local guide holds 2025.
  static bool BackToMainScreen();

  static inline std::int32_t needJumpIndex = 0;
  // The local guide missions by row id.
  static inline Player::MissionMap localGuideMissionDic;
};
