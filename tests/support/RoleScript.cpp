/*
 * Turns a login snapshot into a new player's and scripts the two replies role creation needs.
 */
#include "tests/support/RoleScript.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/RequestText.h"

namespace testing_support {

void RoleScript::newPlayer(SnapshotValues& s) {
  s.roleName.clear();
  // A mission already held is not added twice, but its value is set back to 0 either way.
  if (std::find(s.missions.begin(), s.missions.end(), kOpeningMission) == s.missions.end()) {
    s.missions.push_back(kOpeningMission);
  }
  s.missionValues[kOpeningMission] = 0;
}

void RoleScript::install(ScriptedServer& server) {
  server.on(3015, 2, [](const ServerRequest& request) {
    const std::string name = RequestText(request);
    // An empty or unreadable name is answered with false.
    return std::vector<Frame>{FakeGameServer::reply(1108, Bytes().b(!name.empty()).text(name).data())};
  });
  server.on(3002, 5, [](const ServerRequest&) {
    return std::vector<Frame>{FakeGameServer::reply(1095, Bytes().b(true).data())};
  });
}

}  // namespace testing_support
