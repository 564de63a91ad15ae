#pragma once
// The missions road scripted for a stand-in game server, for the player "me": a login
// snapshot holding chapter 1's missions 12 (goal 2, reached) and 13, the daily missions
// 120 and 121 (each 3 of 10) and the achievement 801, already claimed, with the refresh
// countdown; every snapshot record is 3 of its goal with a metal reward, and with no
// store built the metal store counts as full. The overview's opening 3016/4 has no
// answer; the first claim 3016/1 (12) is
// answered by 1090 and 1235 (chapter 2 with its mission 14); a mission refresh 3016/2
// (121) by 1091 (122 in its place); the second claim 3016/1 (120, once pushed to 12 of
// 10 by 1089) by 1090 and 1071 (achievement 802 at its goal); the achievement's claim
// 3014/1 by 1069 and 1071 (802 claimed). The progress push and the guide's reward tip
// 1207 are pushed by the road. The same bytes on every run.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tables/SampleFactory.h"
#include "tests/support/FakeGameServer.h"

namespace testing_support {

class MissionScript {
 public:
  static constexpr const char* kUserId = "me";
  static constexpr std::int16_t kChapterMission = 12, kDailyMission = 120, kRefreshedMission = 121,
                                kNewMission = 122, kAchievement = 802, kGuideMission = 2001,
                                kNextGuideMission = 2025,
                                kWarAchievement = 803;

  static SnapshotValues snapshot();
  // The snapshot's mission part: these missions, chapter 1 and the achievement 801.
  static void addRecords(SnapshotValues& s, std::vector<std::int16_t> missions);
  // The rows the road reads: missions, chapters 1 and 2, achievements, props, ranks 1 and 2.
  static void addRows(SampleFactory& tables);

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> chapterClaimed();
  static std::vector<std::uint8_t> nextChapter();
  static std::vector<std::uint8_t> replaced();
  static std::vector<std::uint8_t> progress();
  static std::vector<std::uint8_t> dailyClaimed();
  static std::vector<std::uint8_t> achievementReady();
  static std::vector<std::uint8_t> achievementClaimed();
  static std::vector<std::uint8_t> achievementDone();
  static std::vector<std::uint8_t> rewardTip();
  // The role's rise to level 2 (of 2), 100 experience into it: the experience refresh 1049,
  // then the level-up 1234 with the level's awards (kLevelUp*), which queues its pop-up.
  static constexpr std::int16_t kRaisedLevel = 2;
  static constexpr std::int32_t kLevelUpCrystal = 300, kLevelUpMetal = 500, kLevelUpCoin = 20;
  static std::vector<std::uint8_t> raisedLevel();
  static std::vector<std::uint8_t> levelUp();

  static void install(ScriptedServer& server);
  // The whole-client tour's share: the guide mission's claim 3016/1 answered by 1090,
  // 1089 (the next guide mission under way), 1049 and 1234 (the role at level 2, its
  // level-up pop-up queued for the main screen); the chapter claim 3016/1 by 1090,
  // 1235, 1071 (achievement 802 at its goal) and the guide's reward tip 1207; then the
  // achievement's claim as above.
  static void installTour(ScriptedServer& server);
};

}  // namespace testing_support
