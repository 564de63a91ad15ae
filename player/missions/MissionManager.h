#pragma once
// The least of the mission manager that the main hub, the battle screens, the
// mailbox and the match screens ask: whether the new-player guide runs, the
// mission page the tip leads to, whether leaving a battle returns to the main
// screen, the claim of one mail's attachments (3005/3, answered by 1291), and
// the daily mission list sorted from the player's missions with the match
// screens' alert over it. Registered in place of the core placeholder through
// InstallMissionManager().
// Least form: the mission replies that broadcast E_MISSION_GET_AWARD_RSP (bool
// success, int16 mission row id), E_MISSION_REFRESH, E_MISSION_REPLACE (bool
// success, int16 old row id, the new std::shared_ptr<Mission>) and
// E_DAILYMISSION_REFRESH come with the mission screens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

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
  // Claims a mission's reward: the sound "SE_button_reward", then 3016/1 with the
  // 16-bit row id, watched. Least form: its answer 1090 comes with the mission screens.
  static void GetAward(std::int16_t missionSid);

  static constexpr std::int8_t kMainMission = 1;
  static constexpr std::int8_t kSpecialGuideMission = 3;

  // True while the player's level is at most 10 and a main mission is held.
  static bool IsNewPlayerGuide();

  // The missions that lead the player back to the main screen after a battle.
  static constexpr std::int16_t kBattleGuideMissions[] = {290, 230};
  static constexpr std::int16_t kBattleGuideLocalMission = 2025;

  // True while the player holds mission 290 or 230, or the local guide holds 2025.
  static bool BackToMainScreen();

  // The type of chapter missions, kept out of the daily list.
  static constexpr std::int8_t kChapterMission = 5;
  // The match modes' daily missions.
  static constexpr std::int32_t kMatchDailySubType = 1;

  using MissionList = std::vector<std::shared_ptr<Mission>>;
  // The player's non-chapter missions as last sorted.
  static inline MissionList dailyMissionList;
  // The player's chapter missions as last sorted.
  static inline MissionList chapterMissionList;

  // Rebuilds the daily list (false) or the chapter list (true) from the
  // player's missions: finished first, then unfinished, then those rewarded,
  // each by ascending row id. Without a player the list is empty.
  static void SortMissionList(bool chapter);
  // Refreshes the main screen's mission alert and tip, through the hook the hub installs.
  static void ShowMission();
  static inline std::function<void()> showMissionHook;
  // True while the daily list holds a match daily mission finished and not yet rewarded.
  static bool HasMatchMissionAlert();

  static inline std::int32_t needJumpIndex = 0;
  // The local guide missions by row id.
  static inline Player::MissionMap localGuideMissionDic;
};

// Registers MissionManager's factory in place of the placeholder.
bool InstallMissionManager();
