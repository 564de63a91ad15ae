#pragma once
// The least of the festival and novice activities that the main screen reads
// and asks for: the running activity's icon, name and time, the novice
// activity, their claim alerts and three requests.
#include <cstdint>
#include <string>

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

  static void ResetForTests();
};
