#pragma once
// The least of the mission manager that the main hub asks: whether the
// new-player guide runs, and the mission page the tip leads to.
#include <cstdint>

class MissionManager {
 public:
  MissionManager() = delete;

  static constexpr std::int8_t kMainMission = 1;
  static constexpr std::int8_t kSpecialGuideMission = 3;

  // True while the player's level is at most 10 and a main mission is held.
  static bool IsNewPlayerGuide();

  static inline std::int32_t needJumpIndex = 0;
};
