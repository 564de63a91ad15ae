#pragma once
// The mission manager: keeps the player's mission and achievement maps in step
// with the server's replies, keeps the chapter list and the list of every other
// mission in display order, sends the mission requests, tells the guide when a
// guide mission arrives and answers the chapter awards, a mail's attachments and
// the month card. Registered in place of the core placeholder through
// InstallMissionManager(). The lists share the missions with the map, so an entry
// the map dropped stays valid until the next sort.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "platform/bind/Property.h"
#include "player/Player.h"

// The main screen's mission line, bound by the main screen's model: the title,
// the progress text, the finished flag and its colour, and the mission red dot.
struct MissionMainLine {
  plat::bind::Property<std::string> Missionshow;
  plat::bind::Property<std::string> MissionProgress;
  plat::bind::Property<bool> IsFinish{false};
  plat::bind::Property<std::string> IsFinishColor;
  plat::bind::Property<bool> MissionsAlert{false};
};

class MissionManager final : public IManager {
 public:
  void Initialize() override {}
  // Empties both lists and the local guide missions (the chapter stays).
  void UnInitialize() override;
  // Binds 1090, 1089, 1091, 1206, 1207, 1235, 1081, 1097, 1069, 1071, 1290,
  // 1291 and 2055, and sets the player's chapter and red-dot hooks.
  void RegistNetHandler() override;

  // The overview window's pages.
  static constexpr std::int32_t Page_MainMission = 0, Page_DailyMission = 1, Page_AchieveMission = 2,
                                Page_MatchMission = 3;
  static constexpr std::int16_t Mission_ID_ViewChapter = 2001;

  // The current chapter row (a copy), or none; kept across UnInitialize.
  static inline std::shared_ptr<Chapter> chapter;
  // Sets the chapter from its row id (0 or below leaves it; a missing row empties it).
  static void SetChapter(std::int16_t chapterSid);
  // A mission read finished marks its tab of the overview window: the daily tab for
  // commander and daily missions, the chapter tab for chapter missions.
  static void RaiseReadMissionDot(std::int16_t type);

  // Reads one mission's server record into the map (a copy of its row when new),
  // tells the guide of a guide mission, remembers a local guide mission, then
  // broadcasts E_missionsChange and sorts that mission's list. A row the table
  // lacks has its record read and dropped.
  static void AddMissionAndRefreshTri(std::int16_t sid, Corvane::Net::ByteBuffer& data);
  // The display rank: finished 3, notFinish 2, havemission 1, gotAward 0.
  static int GetMissionState(const Mission& mission);
  // Replaces the entry of the same row id in its list and sorts that list; none, no change.
  static void RefreshMissionList(const std::shared_ptr<Mission>& mission);

  // Asks for another mission in place of this one (3016/2), to tell the server
  // the overview opened (3016/4; "completeGuide" to the host first on channel 27
  // while row 2001 is held), to drop a mission (3016/8), and for the resources of
  // the colonize ship defending the home (3010/11; nothing without one).
  static void RefreshOneMission(std::int16_t missionSid);
  static void EnterMissionView();
  static void SendRemoveMission(std::int16_t missionSid);
  static void sendRefreshRes();

  // Claims one mail's attachments: 3005/3 with the uid, watched.
  static void SendReceiveMailAward(std::int32_t mailUid);
  // Claims a mission's reward: the sound "SE_button_reward", then 3016/1 with the
  // 16-bit row id, watched (answered by 1090).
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

  // The types of commander missions (scaled rewards, no red dot), daily missions
  // and chapter missions (kept out of the daily list).
  static constexpr std::int8_t kCommanderMission = 2;
  static constexpr std::int8_t kDailyMission = 4;
  static constexpr std::int8_t kChapterMission = 5;
  // The match modes' daily missions.
  static constexpr std::int32_t kMatchDailySubType = 1;

  using MissionList = std::vector<std::shared_ptr<Mission>>;
  // The player's non-chapter missions as last sorted.
  static inline MissionList dailyMissionList;
  // The player's chapter missions as last sorted.
  static inline MissionList mainMissionList;

  // Rebuilds the daily list (false) or the chapter list (true) from the
  // player's missions in map order, then orders it by display rank, highest
  // first, ties by ascending row id. Without a player the list is empty.
  static void SortMissionList(bool isChapter);
  // The main screen's mission line.
  static inline MissionMainLine mainLine;
  // Recomputes the red dot, sorts a list that is still empty (a filled one keeps
  // its order, entries the map dropped included), fills the line or shows
  // "TempTask".
  static void ShowMission();
  // Shows the first finished chapter mission (page 0), else the first finished
  // daily mission of type 4 (page 3 for a match mission, else 1), else the first
  // finished achievement (page 2), else the first of those seen; false when there
  // is nothing to show. `showfirst` has no effect.
  static bool ShowMissionState(bool showfirst);
  // Shows one mission or achievement on the line and keeps the page the line leads to.
  static void ShowMissionTips(const Mission& mission, std::int32_t pageindex);
  static void ShowAchieveTips(const Achievement& achieve, std::int32_t pageindex);
  // The red dot: a finished, unclaimed mission of a type other than 2; failing
  // that, a finished, unclaimed achievement.
  static void RefreshMissionAlert();
  // True while the daily list holds a match daily mission finished and not yet rewarded.
  static bool HasMatchMissionAlert();

  static inline std::int32_t needJumpIndex = 0;
  // The local guide missions by row id.
  static inline Player::MissionMap localGuideMissionDic;
};

// Registers MissionManager's factory in place of the placeholder.
bool InstallMissionManager();
