#pragma once
// The least of the mission manager that the main hub, the battle screens and the
// mailbox ask: whether the new-player guide runs, the mission page the tip leads
// to, whether leaving a battle returns to the main screen, and the claim of one
// mail's attachments (3005/3, answered by 1291). Registered in place of the core
// placeholder through InstallMissionManager().
#include <cstdint>
#include <map>
#include <memory>

#include "core/IManager.h"
#include "player/Player.h"

class MissionManager final : public IManager {
 public:
  void Initialize() override {}
  void UnInitialize() override {}
  // Binds 1291: bool success; on failure the server's text as a warning, on
  // success the int32 mail uid, whose first mail becomes received and is
  // announced with E_RECEIVEMAIL_RSP.
  void RegistNetHandler() override;

  // Claims one mail's attachments: 3005/3 with the uid, watched.
  static void SendReceiveMailAward(std::int32_t mailUid);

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

// Registers MissionManager's factory in place of the placeholder.
bool InstallMissionManager();
