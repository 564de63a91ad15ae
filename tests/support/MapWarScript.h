#pragma once
// A map war scripted for a stand-in game server: the war state 5500/9 answered
// by 4023 (in war; the player signed up, or after awaitSignUp not until a sign-up),
// the entry 5500/1 by 4001 (a 10 x 10 board with own and enemy cells, the base, a
// corps fortress, a star gate 30 s from finished, a wormhole pair, the first attack
// fleet on the cell beside the base, which a rival's fleet contests, the second on the
// base, and foreign marches),
// each window request 5500/3 by an area push 4012 (an owner change, a radar, a
// re-timed march) and the results 5500/10 by 4024. The player's fleets: the slot
// state 5501/19 by 4520 (three free slots), an added fleet 5501/7 by 4002 (fleet
// 13), a march 5501/8 by 4009 (the asked leg, 2 s) and its check 5501/9 by 4009
// (the leg run out), the defender asked 3006/27 by a refused 4010, and in a 3v3 war
// entered and not left the 3v3 ships 5501/20 by the game's loadout 4530 (two kinds). The
// leave 5500/2 and 5500/12 go unanswered. Before the war (waitForOpening) the war state says the
// war opens in kOpensIn seconds, the sign-up 5500/15 is answered by 1365 and the
// member list 5500/16 by 1367 (three members, two signed up). Once settled, the
// war state answers 4023 settled (the corps ranked kSettledRank, the end pop-up
// asked for) and the award claim 5500/8 is answered by 4021 (the totals
// kClaimedCoin, kClaimedContribution). The reports 5500/5, /6, /7 are answered by
// 4015 (the player's battle on the rival, each side named by its user, and a newer
// collect report, at fixed times or shortly before dateReportsBefore's), 4016 (two corps log entries, one with markup in its text) and 4017
// (two ranking rows, the first the commander's). The same bytes on every run.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class MapWarScript {
 public:
  static constexpr const char* kWarId = "war-1";
  static constexpr const char* kSelf = "A";
  static constexpr const char* kEnemy = "B";
  // The entry's war kinds: the 3v3 drill war unless the corps war is asked.
  static constexpr std::int32_t kDrillWar = 3;
  static constexpr std::int32_t kCorpsWar = 1;
  // The entry's own player, unless the script is told whom it plays for.
  static constexpr const char* kSelfUser = "pilot";
  // The rival corps' player.
  static constexpr const char* kRivalUser = "rival";
  static constexpr std::int32_t kFirstFleet = 11;
  static constexpr std::int32_t kFreeSlots = 3;
  static constexpr std::int32_t kAddedFleet = 13;
  // The colonize ship an entry may give: its station's row (the sample package's) and uid.
  static constexpr std::int16_t kColonizeStationSid = 1101;
  static constexpr std::int32_t kColonizeShip = 77;
  static constexpr std::int32_t kMarchSeconds = 2;
  // The refused defender's reason, shown as the warning.
  static constexpr const char* kDefenderRefused = "target_in_battle";
  static constexpr std::int32_t kSettledRank = 2;
  static constexpr std::int32_t kClaimedCoin = 900;
  static constexpr std::int32_t kClaimedContribution = 60;

  // Before the war: its opening, the text of the next opening and the corps' sign-up counts.
  static constexpr std::int32_t kOpensIn = 600;
  static constexpr const char* kNextOpening = "[ffcc00]Monday[-] 20:00";
  static constexpr std::int32_t kMembers = 30;
  static constexpr std::int32_t kSignedUp = 2;

  // The reports: the personal report's times (the collect report the newer), the corps
  // log's marked-up text and the ranking's commander.
  static constexpr std::int32_t kBattleTime = 1700000000;
  static constexpr std::int32_t kCollectTime = 1700000060;
  // The gap between the two reports, and between the newer and the time they are dated by.
  static constexpr std::int32_t kReportGap = kCollectTime - kBattleTime;
  static constexpr const char* kCorpsLogText = "[ff0000]taken[-]";
  static constexpr const char* kCommander = "Chief";

  explicit MapWarScript(std::int32_t warType = kDrillWar) : warType_(warType) {}

  // The entry lists the user as the own player (the logged-in player's user id).
  void playFor(std::string user) { selfUser_ = std::move(user); }

  // The own side is the corps of that id (the player's corps, as a corps war names it),
  // rather than kSelf.
  void fightFor(std::string corpsId) { selfCorps_ = std::move(corpsId); }

  // The war state answers that the war has not begun.
  void waitForOpening() { opened_ = false; }

  // The entry also gives the player a colonize ship on the base (kColonizeShip).
  void giveColonizeShip() { colonizeShip_ = true; }

  // The player has not signed up for the war: the war state says so until a sign-up.
  void awaitSignUp() { signedUp_ = false; }

  // The personal report's battle and collect fall shortly before the given time (Unix
  // seconds), as a war under way reports them, rather than at kBattleTime and kCollectTime.
  void dateReportsBefore(std::int64_t unixNow) { reportsBefore_ = unixNow; }

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> warState(bool signedUp = true);
  static std::vector<std::uint8_t> warNotBegun();
  static std::vector<std::uint8_t> signedUp();
  static std::vector<std::uint8_t> signUpList();
  static std::vector<std::uint8_t> settledWarState();
  static std::vector<std::uint8_t> awardClaimed();
  static std::vector<std::uint8_t> entry(std::int32_t warType = kDrillWar, const std::string& selfUser = kSelfUser,
                                         bool colonizeShip = false, const std::string& selfCorps = kSelf);
  // The n-th area push (n from 1).
  static std::vector<std::uint8_t> areaPush(std::int32_t n, std::int32_t warType = kDrillWar,
                                            const std::string& selfCorps = kSelf);
  static std::vector<std::uint8_t> endInfo();
  static std::vector<std::uint8_t> attackSlots();
  static std::vector<std::uint8_t> addedFleet();
  static std::vector<std::uint8_t> defenderRefused();
  // The 3v3 game's ships (4530): three of the package's first hull row, fitted with its
  // first hull plate (which has a next level), and one of its sixth, with the points to
  // upgrade them.
  static constexpr std::int16_t kLoadoutShips[] = {5101, 5106};
  static constexpr std::int16_t kLoadoutPiece = 10101;
  static constexpr std::int32_t kLoadoutPoints = 4;
  static std::vector<std::uint8_t> loadout();
  static std::vector<std::uint8_t> personalReport(const std::string& selfUser = kSelfUser,
                                                  std::int32_t collectTime = kCollectTime);
  static std::vector<std::uint8_t> corpsReport();
  static std::vector<std::uint8_t> rankReport();

  // The frames that answer one request; none for a request the war does not script.
  std::vector<Frame> answer(const ServerRequest& request);
  // Scripts every request above on the server.
  void install(ScriptedServer& server);
  // From now on the war is over: the war state answers settled.
  void settle() { settled_ = true; }

 private:
  // A march's 4009: the leg asked for, the server's clock at its start or its end.
  std::vector<Frame> marchLeg(const ServerRequest& request);
  std::vector<Frame> marchCheck(const ServerRequest& request);

  struct Leg {
    std::int32_t x = 0, y = 0, endX = 0, endY = 0;
  };
  std::int32_t warType_;
  std::string selfUser_ = kSelfUser;
  std::string selfCorps_ = kSelf;
  bool opened_ = true;
  bool colonizeShip_ = false;
  bool signedUp_ = true;
  std::int64_t reportsBefore_ = 0;  // 0: the fixed report times
  std::int32_t pushes_ = 0;
  bool settled_ = false;
  bool entered_ = false;  // between an entry and a leave
  // The last leg asked for each fleet, keyed by formation type and uid.
  std::map<std::pair<std::int32_t, std::int32_t>, Leg> legs_;
};

}  // namespace testing_support
