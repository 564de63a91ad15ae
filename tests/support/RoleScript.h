#pragma once
// A new player's role creation scripted for a stand-in game server: the login snapshot
// without a role name and with the opening mission 10 held and under way, so the client's
// first panel is role creation; the name check 3015/2 accepted (1108 with the name asked
// for) and the start 3002/5 answered 1095 (started).
#include <cstdint>

#include "tests/support/FakeGameServer.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

class RoleScript {
 public:
  static constexpr std::int16_t kOpeningMission = 10;

  // The snapshot's player made new: no role name, the opening mission added.
  static void newPlayer(SnapshotValues& s);
  static void install(ScriptedServer& server);
};

}  // namespace testing_support
