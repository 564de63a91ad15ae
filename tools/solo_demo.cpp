// The solo road through its screens against the stand-in game server on loopback, the
// player "me" against "rival": the state asked (5500/13 -> 4507, state 0) and the
// matching screen entered; its centre button starting the matching (3050/1 -> 4501,
// 4504, the rival printed) and confirming it (3050/2 -> 4502, 4505, 4506); the five
// seconds to the state asked again (5500/13 -> 4507, state 1) and the join (5500/11 ->
// 4001, 4509, 4508, 1322), the end pop-up printed and closed, the history printed.
// Then the match pop-ups from the matching screen: the season's settlement pushed
// (1374, both pages printed), the season awards (3055/14 -> 1373, the slider printed),
// the match store (5505/1 -> 1371, the goods in order), "Add" held and the exchange
// (5505/3 -> 1372), and the daily missions' rows. Every request is printed as
// "MAIN/SUB" with its bytes, every reply by its id with its body, every panel as it
// becomes current. Each step waits on its applied answers, never on time: two runs
// print the same. Exits 0 when the road finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/ui/ProgressBar.h"
#include "social/matching/MatchScreens.h"
#include "tests/commerce/store/SoloStoreRoadRig.h"
#include "tests/support/ScriptPayloads.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"

namespace {

using match_testing::UiTag;
using solo_road_testing::SoloStoreRoadRig;
using testing_support::SoloScript;

// Walks one player through the whole solo road as a single chain of steps and prints, stopping at
// the first link that returns false. The rig holds the server, the screens and the clock for the
// whole run, and shown_ travels from step to step. Screens are looked up through the rig or
// MatchScreens at each use and not kept, since panels open and close between steps.
class SoloDemo {
 public:
  // The order of the chain is part of the scenario: each action works on the screen or pop-up that
  // an earlier link left open, so a step can't be moved without its neighbours.
  bool run() {
    std::printf("== login\n");
    if (!rig_.loginWithStations()) return fail("the login");
    // The two numbers after a title are the requests and replies expected from that step. The
    // settlement has 0 and 1 because the server pushes it unasked, while the join has 2 and 5
    // because one clock advance of 5.2 s, just past the five seconds, sets off both requests.
    // LookAward, Store and DailyMission are invoked on the matching screen's model, which is why
    // the road goes back to that screen after the history.
    return step("the state", 1, 1, [] { SoloManager::SendGetSoloState(); }) &&
           step("the matching screen", 0, 0, [this] { rig_.manager->Enter(UiTag::MatchingInterface); }) &&
           printMatching() && step("the matching", 1, 2, [this] { matching()->OnclickCenterBtn(); }) &&
           printMatching() && step("the confirm", 1, 3, [this] { matching()->OnclickCenterBtn(); }) &&
           printMatching() && step("the join 5 s later", 2, 5, [this] { rig_.advance(5.2f); }) && printEnd() &&
           step("the end closed", 0, 0, [] { closeEnd(); }) &&
           step("the history", 0, 0, [this] { rig_.manager->Enter(UiTag::SoloHistory); }) && printHistory() &&
           step("back to the matching screen", 0, 0, [this] { rig_.manager->Enter(UiTag::MatchingInterface); }) &&
           step("the season's settlement", 0, 1, [this] { pushSettlement(); }) && printSeason() &&
           step("its first close", 0, 0, [this] { click("POP_MatchSeasonInfo(Clone)/Close"); }) && printSeason() &&
           step("its second close", 0, 0, [this] { click("POP_MatchSeasonInfo(Clone)/Close"); }) && printSeason() &&
           step("the season awards", 1, 1, [this] { matching()->Invoke("LookAward"); }) &&
           step("0.2 s later", 0, 0, [this] { rig_.advance(0.2f); }) && printAwards() &&
           step("the awards closed", 0, 0, [this] { rig_.awards()->ExitPage(); }) &&
           step("the match store", 1, 1, [this] { matching()->Invoke("Store"); }) && printStore() &&
           step("the first goods", 0, 0,
                [this] { click(std::string(SoloStoreRoadRig::kStore) + "(Clone)/StoreItemList/ConStoreItem"); }) &&
           step("\"Add\" held 2 s", 0, 0, [this] { rig_.hold("ExchangePanel/Add", 60); }) && printExchange() &&
           step("the exchange", 1, 1,
                [this] { click(std::string(SoloStoreRoadRig::kStore) + "(Clone)/ExchangePanel/SureExchange"); }) &&
           printStore() && printExchange() && step("the store closed", 0, 0, [this] { rig_.store()->ClosePage(); }) &&
           step("the daily missions", 0, 0, [this] { matching()->Invoke("DailyMission"); }) && printMissions();
  }

 private:
  // Returns false in every case, so a caller can report and break the chain in one statement. The
  // message goes to stderr, which leaves the printed road on stdout unmixed.
  static bool fail(const char* step) {
    std::fprintf(stderr, "solo_demo: %s did not finish\n", step);
    return false;
  }

  // Asked again on every call, so no step holds a model pointer across a change of screen.
  // printMatching checks the result for null before each press of the centre button.
  MatchingInterface_Model* matching() { return rig_.screen<MatchingInterface_View>(UiTag::MatchingInterface); }

  // Binds the rig, the last shown panel and the tool's name, so that run() gives only what differs
  // between steps.
  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStep(rig_, shown_, "solo_demo", title, requests, replies, action);
  }

  // Paths are given below the root: "POP_MatchSeasonInfo(Clone)/Close" becomes
  // "UIRoot/POP_MatchSeasonInfo(Clone)/Close".
  void click(const std::string& path) { rig_.ui.click("UIRoot/" + path); }
  void pushSettlement() { rig_.server.push({testing_support::framedPayload(SoloScript::seasonSettled())}); }
  static void closeEnd() {
    // The cast gives null both when no end pop-up is open and when it is of another type, and then
    // nothing is closed.
    if (auto* end = dynamic_cast<SoloEnd_View*>(MatchScreens::instance().soloEnd())) end->Close();
  }

  // Runs after entering the screen, after the matching and after the confirm, so the three lines
  // show how the same fields change. A missing screen ends the road.
  bool printMatching() {
    const MatchingInterface_Model* m = matching();
    if (!m) return fail("the matching screen");
    std::printf("   solo state %d, centre \"%s\", me \"%s\" (%s), rival \"%s\" \"%s\"%s, countdown %d\n",
                SoloManager::curState(), m->CenterButtonState.get().c_str(), m->PlayerName.get().c_str(),
                m->PlayerReady.get() ? "ready" : "not ready", m->OtherName.get().c_str(), m->OtherScore.get().c_str(),
                m->OtherReady.get() ? " (ready)" : "", m->BattleCountdown.get());
    return true;
  }

  bool printEnd() {
    auto* end = dynamic_cast<SoloEnd_View*>(MatchScreens::instance().soloEnd());
    // The view is tested before its model, as the second test dereferences the first.
    if (!end || !end->model) return fail("the end pop-up");
    const SoloEnd_Model& m = *end->model;
    std::printf("   end %d: \"%s\" %s vs \"%s\" %s, mine %d, ub %d%s, awards:", m.EndIndex.get(),
                m.Selfname.get().c_str(), m.SelfSocre.get().c_str(), m.Enemyname.get().c_str(),
                m.EnemySocre.get().c_str(), m.SelfMine.get(), m.SelfUb.get(), m.IsDouble.get() ? " (double)" : "");
    // The line is left open above so that the awards follow on it; with no awards it ends after
    // "awards:".
    for (const auto& award : m.AwardList.items()) {
      std::printf(" [%s %s]", award->AwardIcon.get().c_str(), award->AwardNumber.get().c_str());
    }
    std::printf("\n");
    return true;
  }

  bool printHistory() {
    const SoloHistory_Model* history = rig_.history();
    if (!history) return fail("the history screen");
    std::printf("   history \"%s\", rank \"%s\", won/joined \"%s\":", history->Selfname.get().c_str(),
                history->SelfRank.get().c_str(), history->SoloCount.get().c_str());
    for (const auto& row : history->SoloList.items()) {
      std::printf(" [%s %d %d]", row->Enemyname.get().c_str(), row->IsWin.get(), row->EnemyScore.get());
    }
    std::printf("\n");
    return true;
  }

  bool printSeason() {
    const POP_MatchSeasonInfo* season = rig_.seasonInfo();
    // A missing pop-up is an expected result here, not a failure: the same print follows the
    // opening and both closes, so the output itself tells a turned page from a closed pop-up.
    if (!season) {
      std::printf("   settlement closed\n");
      return true;
    }
    const POP_MatchSeasonInfo_Model& page = *season->m_model;
    std::printf("   settlement page %d \"%s\" icon \"%s\", rewards:", page.PageTypeProperty.get(),
                page.TitleProperty.get().c_str(), page.IconProperty.get().c_str());
    for (const auto& reward : page.AwardList.items()) {
      std::printf(" [%s %s]", reward->IconProperty.get().c_str(), reward->CountProperty.get().c_str());
    }
    std::printf("\n");
    return true;
  }

  bool printAwards() {
    POP_MatchAward_View* awards = rig_.awards();
    // Both the pop-up and its slider must exist, because the slider's value is read directly
    // below.
    if (!awards || !awards->m_slider.get()) return fail("the season awards");
    // The segment comes from the player's own data, while the season text and the rows come from
    // the pop-up's model.
    std::printf("   awards \"%s\", segment %d:", awards->m_model->SeasonInfoProperty.get().c_str(),
                Player::player->SoloSegmentSid());
    for (const auto& row : awards->m_model->SegmentList.items()) {
      std::printf(" [%s %s]", row->TitleProperty.get().c_str(), row->ScoreProperty.get().c_str());
    }
    // The leading newline ends the row of segments. The value is read after the 0.2 s step, so it
    // depends on how far that step moves the clock.
    std::printf("\n   slider %.2f\n", awards->m_slider.get()->value());
    return true;
  }

  // Printed before and after the exchange, so the crystal and the goods left can be compared
  // between the two lines.
  bool printStore() {
    const POP_MatchStore_Model* store = rig_.store();
    if (!store) return fail("the match store");
    std::printf("   store \"%s\", crystal %d:", store->TitleTxtProperty.get().c_str(), store->HaveCountProperty.get());
    for (const auto& cell : store->StoreItemList.items()) {
      const auto& goods = *cell->m_corpsStore;
      // A locked item with 3 left prints as its name followed by " (locked) 3 left".
      std::printf(" [%s%s %d left]", goods.name().c_str(), goods.unlocked() ? "" : " (locked)", goods.count());
    }
    std::printf("\n");
    return true;
  }

  bool printExchange() {
    const POP_MatchStore_Model* store = rig_.store();
    // Needs goods to have been picked, so it can only follow the click on the first store item. A
    // hidden exchange panel doesn't fail; it adds " (closed)" to the line.
    if (!store || !store->curGoods) return fail("the exchange page");
    // The price is cast to long long to match %lld whatever integer type the property holds.
    std::printf("   exchange \"%s\"%s: count %d, price %lld \"%s\"\n", store->curGoods->name().c_str(),
                store->ShowExchangeProperty.get() ? "" : " (closed)", store->ExchangeCountProperty.get(),
                static_cast<long long>(store->NeedCountProperty.get()), store->RemingCountProperty.get().c_str());
    return true;
  }

  bool printMissions() {
    const POP_MatchMission_Model* missions = rig_.missions();
    if (!missions) return fail("the daily missions");
    std::printf("   daily missions:");
    for (const auto& row : missions->DailyMissionList.items()) {
      // The bracket stays open here so that the mission's awards land inside it; it is closed
      // after the inner loop.
      std::printf(" [%d \"%s\" %s \"%s\"", row->m_mission->sid, row->MissionTitle.get().c_str(),
                  row->Count.get().c_str(), row->ButtonLabel.get().c_str());
      for (const auto& cell : row->AwardList.items()) {
        std::printf(" %s %s", cell->ResIconProperty.get().c_str(), cell->ResCountProperty.get().c_str());
      }
      std::printf("]");
    }
    std::printf("\n");
    return true;
  }

  // Declared first, so it is built before the other member and destroyed after it.
  SoloStoreRoadRig rig_;
  UiTag shown_ = UiTag::None;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: solo_demo\n"
    "The solo road: matching, confirm, the war, the end pop-up, the history, the season's\n"
    "pop-ups, the match store, the daily missions.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"solo_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  // Help is answered before the demo object exists, so asking for it builds no rig.
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  SoloDemo demo;
  // The closing "done" line is printed only when every link of the chain held; otherwise the exit
  // code is 1.
  if (!demo.run()) return 1;
  std::printf("solo_demo: done\n");
  return 0;
}
