// The missions road through the overview window against the stand-in game server on
// loopback, the player "me": the login snapshot and the main screen's mission line
// and dot; the overview opened (3016/4, no answer) on its chapter tab; the finished
// chapter mission claimed, the full metal store's dialog confirmed (3016/1 -> 1090,
// 1235: chapter 2) and the page rebuilt 1.5 s
// later; the daily tab, a mission refreshed from its row (3016/2 -> 1091), a progress
// push (1089, 12 of 10) and its claim (3016/1 -> 1090, 1071: an achievement at its
// goal); the achievements tab and that achievement's claim (3014/1 -> 1069, 1071), the
// row shown twice, then re-sorted 1.5 s later; the guide's reward tip pushed (1207);
// the promotion pop-up after a rank change. Every request is printed as "MAIN/SUB"
// with its bytes, every reply by its id with its body, every panel as it becomes
// current, then the rows' bound texts. Each step waits on its applied answers, never
// on time: two runs print the same. Exits 0 when the road finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "guide/missions/POP_Promotion.h"
#include "guide/missions/Pop_RewardTip.h"
#include "platform/ui/Label.h"
#include "player/CommonManager.h"
#include "tests/guide/missions/MissionsRoadRig.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"

namespace {

using missions_road_testing::MissionsRoadRig;
using missions_road_testing::UiTag;
using testing_support::MissionScript;

class MissionsDemo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    return printLine() && step("the overview", 1, 0, [this] { rig_.manager->Enter(UiTag::AllMissions); }) &&
           printChapter() &&
           step("the chapter claim", 0, 0, [this] { chapterRow(MissionScript::kChapterMission, "getAward"); }) &&
           printDialog() && step("the full store confirmed", 1, 2, [this] { confirmDialog(); }) &&
           printChapter() && step("1.5 s later", 0, 0, [this] { rig_.advance(1.6f); }) && printChapter() &&
           step("the daily tab", 0, 0, [this] { invokeOverview("OptionDailyMission"); }) && printDaily() &&
           step("a mission refreshed", 1, 1, [this] { dailyRow(MissionScript::kRefreshedMission, "RefreshClick"); }) &&
           printDaily() && step("progress pushed", 0, 1, [this] { rig_.push(MissionScript::progress()); }) &&
           printDaily() && printLine() &&
           step("the daily claim", 1, 2, [this] { dailyRow(MissionScript::kDailyMission, "getAward"); }) &&
           printDaily() && step("the achievements tab", 0, 0, [this] { invokeOverview("OptionAchievement"); }) &&
           printAchievements() &&
           step("the achievement claim", 1, 2, [this] { achievementRow(MissionScript::kAchievement); }) &&
           printAchievements() && step("1.5 s later", 0, 0, [this] { rig_.advance(1.6f); }) && printAchievements() &&
           step("the guide's reward tip", 0, 1, [this] { rig_.push(MissionScript::rewardTip()); }) && printTip() &&
           step("a battle's result, the rank unchanged", 0, 0, [] { CommonManager::Judge_MilitaryRank(); }) &&
           printPromotion() && step("a battle's result after a promotion", 0, 0, [] {
             Player::player->HonorSid(2);
             CommonManager::Judge_MilitaryRank();
           }) &&
           printPromotion();
  }

 private:
  static bool fail(const char* step) {
    std::fprintf(stderr, "missions_demo: %s did not finish\n", step);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStep(rig_.road, shown_, "missions_demo", title, requests, replies, action);
  }

  void invokeOverview(const char* command) {
    if (AllMissions_View* view = rig_.overview()) view->model->Invoke(command);
  }
  void chapterRow(std::int16_t sid, const char* command) {
    if (MainMission_Model* tab = rig_.chapterTab()) {
      for (const auto& row : tab->MainMissionList.items())
        if (row->mission && row->mission->sid == sid) row->Invoke(command);
    }
  }
  void dailyRow(std::int16_t sid, const char* command) {
    if (DailyMissions_Model* tab = rig_.dailyTab()) {
      for (const auto& row : tab->DailyMissionList.items()) {
        if (row->mission && row->mission->sid == sid) {
          row->Invoke(command);
          return;
        }
      }
    }
  }
  void achievementRow(std::int16_t sid) {
    if (AllAchieves_Model* tab = rig_.achievementsTab()) {
      for (const auto& row : tab->AchieveList.items()) {
        if (row->achievement && row->achievement->sid == sid) {
          row->Invoke("getAward");
          return;
        }
      }
    }
  }

  bool printDialog() {
    std::printf("   dialog \"%s\"\n", rig_.ui.text("UIRoot/Overlay/POP_Dialog(Clone)/Content/Msg").c_str());
    return true;
  }
  void confirmDialog() { rig_.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"); }

  static bool printLine() {
    MissionManager::ShowMission();
    const MissionMainLine& line = MissionManager::mainLine;
    std::printf("   main line \"%s\" \"%s\"%s, dot %s, opens page %d\n", line.Missionshow.get().c_str(),
                line.MissionProgress.get().c_str(), line.IsFinish.get() ? " (finished)" : "",
                line.MissionsAlert.get() ? "on" : "off", MissionManager::needJumpIndex);
    return true;
  }

  bool printChapter() {
    MainMission_Model* tab = rig_.chapterTab();
    if (!tab) return fail("the chapter tab");
    std::printf("   chapter \"%s\"%s, awards:", tab->ChapterName.get().c_str(), tab->IsMask.get() ? " (masked)" : "");
    for (const auto& cell : tab->ChapterAwardList.items())
      std::printf(" [%s %d]", cell->AwardSprite.get().c_str(), cell->Count.get());
    std::printf("\n   rows:");
    for (const auto& row : tab->MainMissionList.items()) {
      std::printf(" [%d \"%s\" %s \"%s\" %s %s]", row->mission ? row->mission->sid : 0, row->MissionTitle.get().c_str(),
                  row->Count.get().c_str(), row->ButtonLabel.get().c_str(), row->ResIcon.get().c_str(),
                  row->MineAward.get().c_str());
    }
    std::printf("\n");
    return true;
  }

  bool printDaily() {
    DailyMissions_Model* tab = rig_.dailyTab();
    if (!tab) return fail("the daily tab");
    std::printf("   daily rows:");
    for (const auto& row : tab->DailyMissionList.items()) {
      std::printf(" [%d \"%s\" %s%s %s %s%s]", row->mission ? row->mission->sid : 0, row->MissionTitle.get().c_str(),
                  row->Count.get().c_str(), row->IsAvaliable.get() ? " claimable" : "", row->ResIcon.get().c_str(),
                  row->IsShowReward.get() ? row->MineAward.get().c_str() : "-", row->CanRefresh.get() ? " refresh" : "");
    }
    std::printf("\n");
    return true;
  }

  bool printAchievements() {
    AllAchieves_Model* tab = rig_.achievementsTab();
    if (!tab) return fail("the achievements tab");
    std::printf("   achievements of kind %d%s:", tab->AchieveIndex.get(), tab->AchievePerson.get() ? " (dot)" : "");
    for (const auto& row : tab->AchieveList.items()) {
      std::printf(" [%d \"%s\" %s%% %s%s%s]", row->achievement ? row->achievement->sid : 0, row->Title.get().c_str(),
                  row->Count.get().c_str(), row->Icon.get().c_str(), row->IsReady.get() ? " ready" : "",
                  row->IsComplete.get() ? " claimed" : "");
    }
    std::printf("\n");
    return true;
  }

  bool printTip() {
    plat::GameObject* made = rig_.h.engine().Find("UIRoot/UIManager/POP_RewardTip(Clone)");
    const auto* tip = made ? made->GetComponentIfAny<Pop_RewardTip>() : nullptr;
    if (!tip || !tip->tip) return fail("the reward tip");
    std::printf("   tip \"%s\"\n", tip->tip->text.c_str());
    return true;
  }

  bool printPromotion() {
    plat::GameObject* made = rig_.h.engine().Find("UIRoot/UIManager/POP_Promotion(Clone)");
    const auto* popup = made ? made->GetComponentIfAny<POP_Promotion>() : nullptr;
    if (!popup || !popup->m_model) {
      std::printf("   no promotion pop-up\n");
      return true;
    }
    const POP_Promotion_Model& m = *popup->m_model;
    std::printf("   promotion page %d: \"%s\" %s, unlocks \"%s\" (%zu)\n", m.GroupProperty.get(),
                m.MilitaryRankProperty.get().c_str(), m.MilitaryRankIconProperty.get().c_str(),
                m.CurrentUnlockTips.get().c_str(), m.UnlockList.size());
    return true;
  }

  MissionsRoadRig rig_;
  UiTag shown_ = UiTag::None;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: missions_demo\n"
    "The missions overview: chapter and daily claims, a refresh, an achievement, the reward\n"
    "tip, the promotion pop-up.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"missions_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  MissionsDemo demo;
  if (!demo.run()) return 1;
  std::printf("missions_demo: done\n");
  return 0;
}
