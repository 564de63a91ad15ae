// The rankings road through its screens against the stand-in game server on loopback,
// the player "me" (role "Ace"): the leaderboard screen opened as the status bar's rank
// button opens it, on the military page (printed); the players' global list (3017/1 ->
// 1092, 1135), the corps' global list (3017/3 -> 1093), the local lists (3017/2 -> 1092,
// 3017/4 -> 1093), the map war (3017/5 -> 1301), solo (3017/6 -> 1320, 1321), the corps
// boss (3063/2 -> 7074) and the world map war (3017/8 -> 1301), each tab's rows printed;
// the zone (3015/16 -> 3212) and its change (3021/47 -> 1380). Then the arena: the season
// (3043/7 -> 2065), the panel with its four slots (3043/9 -> 2064), a change (3043/10 ->
// 2058), a purchase (3043/3 -> 2059), the section's 51 rows (3043/11 -> 2060) and a
// challenge (3006/41 -> 1545, the battle readied in the arena's mode). Every request is
// printed as "MAIN/SUB" with its bytes, every reply by its id with its body, every panel
// as it becomes current. Each step waits on its applied answers, never on time: two runs
// print the same. Exits 0 when the road finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/social/rankings/RankingsRoadRig.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"
#include "ui/shell/Dialog_View.h"

namespace {

using rank_road_testing::RankingsRoadRig;
using rank_road_testing::UiTag;

struct TabStep {
  const char* title;
  std::int32_t tab;
  std::size_t requests, replies;
};

class RankingsDemo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    if (!step("the rank button", 0, 0, [this] { rig_.manager->Enter(UiTag::Rank); }) || !printMilitary()) return false;
    for (const TabStep& t : {TabStep{"players, global", Rank_Model::TAB_P_GLOBAL, 1, 2},
                             TabStep{"corps, global", Rank_Model::TAB_C_GLOBAL, 1, 1},
                             TabStep{"players, local", Rank_Model::TAB_P_LOCAL, 1, 1},
                             TabStep{"corps, local", Rank_Model::TAB_C_LOCAL, 1, 1},
                             TabStep{"map war", Rank_Model::TAB_C_SLG, 1, 1},
                             TabStep{"solo", Rank_Model::TAB_P_SOLO, 1, 2},
                             TabStep{"corps boss", Rank_Model::TAB_C_BOSS, 1, 1},
                             TabStep{"world map war", Rank_Model::TAB_C_WORLD_SLG, 1, 1}}) {
      if (!step(t.title, t.requests, t.replies, [this, &t] { rig_.rank()->OnclickTap(t.tab); }) || !printRows()) {
        return false;
      }
    }
    return step("the zone", 1, 1, [] { RankViewManager::RefreshPlayerZone_Req(); }) &&
           step("the zone change", 1, 1, [] { RankViewManager::SendApplyChangeZone(); }) &&
           step("back to the main screen", 0, 0, [this] { rig_.manager->Enter(UiTag::MainScreen); }) &&
           step("the arena season", 1, 1, [] { RankChallengeManager::GetSeasonInfo(); }) &&
           step("the arena", 1, 1, [this] { rig_.manager->Enter(UiTag::RankChallenge); }) && printSlots() &&
           step("the change", 1, 1, [this] { rig_.arenaMain()->Change(); }) && printSlots() &&
           step("the purchase", 1, 1, [this] { buy(); }) && printSlots() &&
           step("the section's ranks", 1, 1, [this] { rig_.arenaMain()->ShowRank(); }) && printRanks() &&
           step("back to the main page", 1, 1, [this] { rig_.arena()->back(); }) &&
           step("the challenge", 2, 1, [this] { rig_.arenaMain()->PlayerList.at(0)->Challenge(); }) &&
           printBattle() && step("1.2 s later", 0, 0, [this] { rig_.advance(1.2f); });
  }

 private:
  static bool fail(const char* step) {
    std::fprintf(stderr, "rankings_demo: %s did not finish\n", step);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStep(rig_, shown_, "rankings_demo", title, requests, replies, action);
  }

  void buy() {
    rig_.arenaMain()->Change();
    if (Dialog_View* dialog = Corvane::UI::UITopManager::DialogView()) dialog->model->rightButton();
  }

  bool printMilitary() {
    const Rank_Model* m = rig_.rank();
    if (!m) return fail("the leaderboard screen");
    std::printf("   tab %d, \"%s\", ranks:", m->RankIndex.get(), m->RankCount.get().c_str());
    for (const auto& banner : m->MilitaryList.items()) {
      std::printf(" [%s %s%s]", banner->Title.get().c_str(), banner->Icon.get().c_str(),
                  banner->IsCurrent.get() ? " current" : "");
    }
    std::printf("\n");
    return true;
  }

  bool printRows() {
    const Rank_Model* m = rig_.rank();
    if (!m) return fail("the leaderboard screen");
    std::printf("   tab %d, zone \"%s\", own \"%s\", corps \"%s\", rows:", m->RankIndex.get(), m->ZoneName.get().c_str(),
                m->PlayerRankIndex.get().c_str(), m->CorpsRankIndex.get().c_str());
    for (const auto& r : m->RankList.items()) {
      std::printf(" [%d %s %s %s%s]", r->RankIndex.get(), r->PersonName.get().c_str(), r->Score.get().c_str(),
                  r->TopColor.get().c_str(), r->IsMe.get() ? " me" : "");
    }
    std::printf("\n");
    return true;
  }

  bool printSlots() {
    const ChallengeMainPanel_Model* m = rig_.arenaMain();
    if (!m) return fail("the arena's main page");
    std::printf("   arena rank %s, challenges %s, coins %d, slots:", m->myRank.get().c_str(), m->CurrentTimes.get().c_str(),
                Player::player ? Player::player->Coin() : 0);
    for (const auto& slot : m->PlayerList.items()) {
      std::printf(" [%s %s%s]", slot->Name.get().c_str(), slot->Rank.get().c_str(),
                  slot->CanChallenge.get() ? "" : " (no)");
    }
    std::printf("\n");
    return true;
  }

  bool printRanks() {
    const ChallengeRankPanel_Model* m = rig_.arenaRanks();
    if (!m) return fail("the arena's rank page");
    std::printf("   section %d, %zu rows:", m->RankIndex.get(), m->RankList.size());
    for (const auto& row : m->RankList.items()) {
      std::printf(" [%s %s%s]", row->Index.get().c_str(), row->data ? row->data->userName.c_str() : "?",
                  row->IsMe.get() ? " me" : "");
    }
    std::printf("\n");
    return true;
  }

  static bool printBattle() {
    std::printf("   battle mode %d, state %d\n", static_cast<int>(BattleManager::battleMode),
                static_cast<int>(BattleManager::sceneState));
    return true;
  }

  RankingsRoadRig rig_;
  UiTag shown_ = UiTag::None;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: rankings_demo\n"
    "The leaderboard's tabs and zone, then the arena from its season to a challenge.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"rankings_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  RankingsDemo demo;
  if (!demo.run()) return 1;
  std::printf("rankings_demo: done\n");
  return 0;
}
