#pragma once
// The least of the festival and novice activities that the main screen and
// the activity pop-ups read and ask for: the running activity's icon, name and
// time, the novice activity, their claim alerts, the requests and the award
// pop-up. Least form: the activity screens complete it in place.
#include <cstdint>
#include <string>

#include "proto/Object.pb.h"
#include "ui/shell/UIArgs.h"

class FestivalActivityManager {
 public:
  FestivalActivityManager() = delete;

  static inline bool hasActivity = false;
  static inline std::string activityIcon;
  static inline std::string activityName;
  // Seconds left, counted down by the main screen.
  static inline std::int32_t activityTime = 0;
  static inline std::string activityTimeTips;
  static inline bool hasnoviceActivity = false;
  static inline std::string noviceactivityIcon;
  static inline std::string noviceactivityName;
  static inline bool needAlert = false;
  static inline bool noviceNeedAlert = false;

  static bool NeedAlert() { return needAlert; }
  static bool NoviceActivityNeedAlert() { return noviceNeedAlert; }

  // 3060/25 with the state byte, 3060/1 and 3060/4.
  static void SendGetGrowUpTaskInfo(std::int8_t state);
  static void SendGetAllActivity();
  static void SendGetAllNoviceActivity();
  // 3060/3, watched: claims count times the task of the activity.
  static void Send_Get_Award(const std::string& actName, std::int32_t missionSid, std::int32_t count);
  // 3060/24, unwatched: the ship type (as a signed byte) the task aims at.
  static void SendGetBlueMapAward(std::int32_t missionSid, std::int32_t shipType, const std::string& actName);
  // 3060/2, watched: one activity again.
  static void SendGetOneActivity(const std::string& actName);
  // A new award pop-up under the panel manager, shown with (title, awards).
  static void CreateAwardPage(const Corvane::UI::UIArgs& args);

  // The current novice activity; its name goes into its day groups' records.
  static inline Proto::NewPlayerActivityInfo noviceActivityInfo;

  static void ResetForTests();
};
