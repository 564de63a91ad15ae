#pragma once
// The rankings road scripted for a stand-in game server, for the player "me" (role "Ace",
// zone 0, honour row 2, the arena station 77 of row 702): the leaderboard lists 3017/1 to
// 3017/6 and 3017/8 (players global 1092 with the own places 1135, local 1092 with its
// label, corps global and local 1093, the map war 1301 with its tip, solo 1320 with its
// place 1321, the world map war 1301), the corps boss ranking 3063/2 by 7074, the zone
// 3015/16 by 3212 and the zone change 3021/47 by 1380; then the arena: the season 3043/7
// by 2065 (running, 600 s), the player 3043/9 by 2064 (rank 20 of section 2, four
// challengers, one a computer), a change 3043/10 by 2058 (none left, four others), a
// purchase 3043/3 by 2059 (5 left), the section's list 3043/11 by 2060 (four ranks held,
// the rest the computer's) and a challenge 3006/41 by 1545 (two fleets, mode RANK). Small,
// written here, the same bytes on every run.
// The tour's arena (installTour), for the tour's player with its home station: a season
// running (kTourSeasonSeconds, whose text stays "29d23h" for the hour after each reply)
// asked by 3043/7; the player 3043/9 at rank 60 of section 2 (below the 51 ranks listed),
// five challenges and none coming back, four players offered, people of the friends'
// script whose profiles the stand-in answers, the first ranked below the player; a
// change 3043/10 (four others, four challenges left) and the asked section's list
// 3043/11 (ranks 1 to 3 held by players, the rest the computer's, kTourRobot).
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class RankScript {
 public:
  static constexpr const char* kUserId = "me";
  static constexpr const char* kRole = "Ace";
  static constexpr std::int16_t kHonorSid = 2;
  static constexpr std::int16_t kScore = 1500;
  static constexpr std::int16_t kArenaStation = 702;
  static constexpr std::int32_t kArenaShip = 77;
  static constexpr std::int32_t kSection = 2;
  static constexpr std::int32_t kArenaRank = 20;
  static constexpr std::int32_t kBattleMode = 9;  // the arena's battle mode
  static constexpr std::uint32_t kSeed = 11;

  // The login snapshot: the player above with the arena station and 500 coins.
  static SnapshotValues snapshot();

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> players(std::uint8_t subType);
  static std::vector<std::uint8_t> ownPlaces();
  static std::vector<std::uint8_t> corps(std::uint8_t subType);
  static std::vector<std::uint8_t> mapWar(bool world);
  static std::vector<std::uint8_t> solo();
  static std::vector<std::uint8_t> soloPlace();
  static std::vector<std::uint8_t> corpsBoss();
  static std::vector<std::uint8_t> zone();
  static std::vector<std::uint8_t> zoneChange();
  static std::vector<std::uint8_t> arenaSeason();
  static std::vector<std::uint8_t> arenaPlayer();
  static std::vector<std::uint8_t> arenaChanged();
  static std::vector<std::uint8_t> arenaBought();
  static std::vector<std::uint8_t> arenaRanks();
  static std::vector<std::uint8_t> arenaBattle();

  static void install(ScriptedServer& server);

  static constexpr std::int32_t kTourSeasonSeconds = 29 * 86400 + 23 * 3600 + 3599;
  static constexpr std::int32_t kTourArenaRank = 60;
  static constexpr const char* kTourRobot = "Arena_Robot";
  static std::vector<std::uint8_t> tourSeason();
  static std::vector<std::uint8_t> tourPlayer(std::int32_t stationUid);
  static std::vector<std::uint8_t> tourChanged();
  static std::vector<std::uint8_t> tourRanks(std::int32_t section);
  static void installTour(ScriptedServer& server, std::int32_t stationUid);
};

}  // namespace testing_support
