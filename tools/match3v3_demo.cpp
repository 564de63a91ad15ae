// The 3v3 road through its screens against the stand-in game server on loopback, the
// player "me": the state asked (3055/1 -> 3901), which enters the room screen (its
// seats printed); its invitation button opening the invitation panel (3055/4 -> 3903,
// the friends printed) and a friend invited from his row (3055/5 -> 3904, 3907); the
// room screen's matching button (3055/9 -> 3912, 3914), which opens the ready check
// (both teams printed); its ready button (3055/11 -> 3915, 3916) and its five seconds
// to the join (5500/11 -> 4001, 4530, 4531), the map's entry taking the room screen
// into the real map panel "SLG", which asks its view window (5500/3) and lets go of
// the entry's two fleets without ships (5501/6 each), and closing the ready check (the
// loadout printed in order);
// an upgrade (5504/5 -> 4532) and the war's end (3949), which enters the result screen
// (printed); its back (3055/1 -> 3950) and the room screen's history button, which
// shows the held history on the history screen (printed). Then an invitation pushed
// by "f2" (3905) opens the invitation pop-up, accepted (3055/6 -> 3906) into his room.
// Every request is printed as "main/sub" with its bytes, every reply by its id with its
// body, every panel as it becomes current. Each step waits on its applied answers,
// never on time: two runs print the same. Exits 0 when the road finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/social/matching/Match3v3RoadRig.h"
#include "tests/support/ScriptPayloads.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"

namespace {

using match_testing::Match3v3RoadRig;
using match_testing::UiTag;
using testing_support::Match3v3Script;

class Match3v3Demo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    return step("the state", 1, 1, [] { MatchingManager::SendGet3v3State(); }) && printRoom() &&
           step("the invitation panel", 1, 1, [this] { rig_.room()->Invoke("InvitationToJoin"); }) &&
           printFriends() && step("an invitation", 1, 2, [this] { inviteFriend(); }) && printRoom() &&
           step("the matching", 1, 2, [this] { rig_.room()->Invoke("BegainMatch"); }) && printRoom() &&
           printReadyCheck() && step("ready", 1, 2, [this] { rig_.readyCheck()->Invoke("Ready"); }) &&
           printReadyCheck() && step("the join 5 s later", 4, 3, [this] { rig_.advance(5); }) && printLoadout() &&
           step("an upgrade", 1, 2, [] { Slg3v3Manager::UpgradeShip(1, 3); }) && printResult() &&
           step("back", 1, 1, [this] { rig_.manager->currentUI()->back(); }) &&
           step("the history", 0, 0, [this] { openHistory(); }) && printHistory() &&
           step("an invitation from f2", 0, 1,
                [this] { rig_.server.push({testing_support::framedPayload(Match3v3Script::invitationReceived())}); }) &&
           printInvitation() && step("accepted", 1, 1, [this] { rig_.invitation()->Invoke("Sure"); }) && printRoom();
  }

 private:
  static bool fail(const char* step) {
    std::fprintf(stderr, "match3v3_demo: %s did not finish\n", step);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStep(rig_, shown_, "match3v3_demo", title, requests, replies, action);
  }

  void inviteFriend() {
    if (auto row = rig_.friendRow(Match3v3Script::kFriend)) row->Invoke("Invatation");
  }
  void openHistory() {
    rig_.manager->Enter(UiTag::Matching3V3_View);
    rig_.frame();
    if (Matching3V3_Model* room = rig_.room()) room->Invoke("HistoricalRecord");
  }

  bool printRoom() {
    const Matching3V3_Model* room = rig_.room();
    if (!room || rig_.manager->currentTag != UiTag::Matching3V3_View) return fail("the room screen");
    std::printf("   room state %d:", static_cast<int>(MatchingManager::m_curRoomState()));
    for (const auto& m : MatchingManager::match3v3PlayerList) {
      std::printf(" %s%s%s", m->user_name().c_str(), m->ishost() ? " (host)" : "", m->ready() ? " (ready)" : "");
    }
    std::printf("\n   seats: \"%s\"%s, \"%s\", \"%s\"\n", room->MinePlayerName.get().c_str(),
                room->IsHost.get() ? " (host)" : "", room->LeftPlayerPlayerName.get().c_str(),
                room->RightPlayerPlayerName.get().c_str());
    return true;
  }

  bool printFriends() {
    InvatationPanel_Model* panel = rig_.invitations();
    if (!panel) return fail("the invitation panel");
    std::printf("   invitation panel page %d:", panel->PageIndex.get());
    for (const auto& row : panel->FriendsList.items()) {
      std::printf(" \"%s\"%s", row->PlayerName.get().c_str(), row->CanInvatation.get() ? "" : " (invited)");
    }
    std::printf("\n");
    return true;
  }

  bool printReadyCheck() {
    POP_MatchingSuccess_Model* check = rig_.readyCheck();
    if (!check) return fail("the ready check");
    std::printf("   ready check, state %d:", check->CurStateProperty.get());
    for (const auto* list : {&check->OurPlayerList, &check->OtherPlayerList}) {
      for (const auto& row : list->items()) {
        std::printf(" %s%s", row->m_info->user_name().c_str(), row->IsReadyProperty.get() ? " (ready)" : "");
      }
      std::printf(list == &check->OurPlayerList ? " vs" : "\n");
    }
    return true;
  }

  bool printLoadout() {
    if (rig_.readyCheck()) return fail("the ready check's close");
    std::printf("   room state %d\n", static_cast<int>(MatchingManager::m_curRoomState()));
    for (const auto& [type, ship] : Slg3v3Manager::Ships()) std::printf("   ship type %d\n", type);
    std::printf("   buildings %zu, upgrade points %d\n", Slg3v3Manager::Buildings().size(),
                Slg3v3Manager::TotalUpgradePoint());
    return true;
  }

  bool printResult() {
    const Matching3v3Result_Model* result = rig_.result();
    if (!result) return fail("the result screen");
    std::printf("   result %d, score \"%s\", name \"%s\"\n", result->ResultProperty.get(),
                result->ScoreProperty.get().c_str(), result->NameProperty.get().c_str());
    return true;
  }

  bool printHistory() {
    const Matching3V3History_Model* history = rig_.history();
    if (!history) return fail("the history screen");
    std::printf("   history \"%s\", score \"%s\":", history->SelfnameProperty.get().c_str(),
                history->SelfSocreProperty.get().c_str());
    for (const auto& row : history->HistoryList.items()) {
      std::printf(" [%d \"%s\"]", row->IsWinProperty.get(), row->ScoreProperty.get().c_str());
    }
    std::printf("\n");
    return true;
  }

  bool printInvitation() {
    const Pop_Invatation_Model* invitation = rig_.invitation();
    if (!invitation) return fail("the invitation pop-up");
    std::printf("   invitation from \"%s\" into \"%s\"\n", invitation->PlayerName.get().c_str(),
                invitation->m_view.get() ? invitation->m_view.get()->roomId.c_str() : "?");
    return true;
  }

  Match3v3RoadRig rig_;
  UiTag shown_ = UiTag::None;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: match3v3_demo\n"
    "The 3v3 road: room, invitation, matching, ready check, the war's entry and loadout, an\n"
    "upgrade, the result, the history, an invitation accepted.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"match3v3_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  Match3v3Demo demo;
  if (!demo.run()) return 1;
  std::printf("match3v3_demo: done\n");
  return 0;
}
