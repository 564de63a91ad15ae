// The 3v3 road against the stand-in game server on loopback, the player "me": the
// state asked (3055/1 -> 3901, the room printed), the friends (3055/4 -> 3903), an
// invitation (3055/5 -> 3904, 3907), the matching (3055/9 -> 3912, 3914), the ready
// (3055/11 -> 3915, 3916), the join 5 s later (5500/11 -> 4001, 4530, 4531, the loadout
// printed in order), an upgrade (5504/5 -> 4532) and the war's end (3949, the result
// printed), then back (3055/1 -> 3950, the history printed). Every request is printed
// as "main/sub" with its bytes, every reply by its id with its body. Each step waits
// on its applied answers, never on time: two runs print the same. Exits 0 when the
// road finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/social/matching/Match3v3RoadRig.h"

namespace {

using match_testing::Match3v3RoadRig;

class Match3v3Demo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    return step("the state", 1, 1, [] { MatchingManager::SendGet3v3State(); }) && printRoom() &&
           step("the friends", 1, 1, [] { MatchingManager::SendGetFriendList(1); }) &&
           step("an invitation", 1, 2,
                [] { MatchingManager::SendInvatate(1, testing_support::Match3v3Script::kFriend); }) &&
           printRoom() && step("the matching", 1, 2, [] { MatchingManager::SendBegainMatch(); }) && printRoom() &&
           step("ready", 1, 2, [] { MatchingManager::SendReady(true); }) && printRoom() &&
           step("the join 5 s later", 1, 3,
                [this] {
                  rig_.advance(5);
                  SoloManager::JoinSolo();
                }) &&
           printLoadout() && step("an upgrade", 1, 2, [] { Slg3v3Manager::UpgradeShip(1, 3); }) && printHistory("result") &&
           step("back", 1, 1, [] { MatchingManager::SendGet3v3State(); }) && printHistory("history");
  }

 private:
  static bool fail(const char* step) {
    std::fprintf(stderr, "match3v3_demo: %s did not finish\n", step);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    std::printf("== %s\n", title);
    action();
    if (!rig_.settleFor(requests, replies)) return fail(title);
    for (std::size_t i = 0; i < rig_.requests.size(); ++i) {
      std::printf("-> request %s  %s\n", rig_.requests[i].c_str(), rig_.requestHex[i].c_str());
    }
    for (std::size_t i = 0; i < rig_.replies.size(); ++i) {
      std::printf("<- reply %d  %s\n", rig_.replies[i], rig_.replyHex[i].c_str());
    }
    rig_.requests.clear();
    rig_.requestHex.clear();
    rig_.replies.clear();
    rig_.replyHex.clear();
    const std::string warning = rig_.warning();
    if (!warning.empty()) std::printf("   warning \"%s\"\n", warning.c_str());
    return true;
  }

  static bool printRoom() {
    std::printf("   room state %d:", static_cast<int>(MatchingManager::m_curRoomState()));
    for (const auto& m : MatchingManager::match3v3PlayerList) {
      std::printf(" %s%s%s", m->user_name().c_str(), m->ishost() ? " (host)" : "", m->ready() ? " (ready)" : "");
    }
    std::printf("\n");
    return true;
  }

  static bool printLoadout() {
    for (const auto& [type, ship] : Slg3v3Manager::Ships()) std::printf("   ship type %d\n", type);
    std::printf("   buildings %zu, upgrade points %d\n", Slg3v3Manager::Buildings().size(),
                Slg3v3Manager::TotalUpgradePoint());
    return true;
  }

  static bool printHistory(const char* what) {
    const auto& held = MatchingManager::warEndSettleInfo;
    if (!held) return fail(what);
    std::printf("   %s, season \"%s\":", what, held->season_index().c_str());
    for (const auto& war : held->history_list()) std::printf(" %s (%+d)", war.uid().c_str(), war.change_score());
    std::printf("\n");
    return true;
  }

  Match3v3RoadRig rig_;
};

}  // namespace

int main() {
  Match3v3Demo demo;
  if (!demo.run()) return 1;
  std::printf("match3v3_demo: done\n");
  return 0;
}
