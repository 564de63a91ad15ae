#pragma once
// The ranking arena's manager, least form: the two requests the colonize
// screens send (entering a season with a station, and the end of the arena
// guide). The rest of the arena comes with its own screens. Main thread only.
#include <cstdint>

#include "core/GeneralManager.h"

class RankChallengeManager final : public IManager {
 public:
  static constexpr std::int16_t RANK_CHALLENGE = 3043;
  static constexpr std::uint8_t SUB_ENTER_SEASON = 1, SUB_GUIDE_OVER = 8;
  // The mission row the player holds while the arena guide runs.
  static constexpr std::int16_t ArenaGuideMission = 2019;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override {}

  // 3043/1 with the int32 station uid, no ids named.
  static void EnterSeason(std::int32_t uid);
  // 3043/8 with no body, not watched.
  static void GuideOver();
  // The player holds the arena guide's mission row; false without a player.
  static bool InArenaGuide();
};
