#pragma once
// The battles the mailbox road reaches, scripted for a stand-in game server: a report's
// replay 3020/2 answered by 1601 (two ship-less fleets, seed 7, a record holding only its
// end marker at frame kReplayEnd), the revenge 3006/17 by 1147 (the opponent's station
// "outpost" to fight) and the look at the opponent's colonize ship 3042/3 by 1299 (the
// same station, a look-over). Small, written here, the same bytes on every run.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class MailBattleScript {
 public:
  static constexpr std::uint32_t kSeed = 7;
  static constexpr std::int32_t kReplayEnd = 300;

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> replay();
  static std::vector<std::uint8_t> revenge();
  static std::vector<std::uint8_t> colonizeShip();

  // Scripts the three requests above on the server.
  static void install(ScriptedServer& server);
};

}  // namespace testing_support
