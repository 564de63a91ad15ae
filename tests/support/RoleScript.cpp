#include "tests/support/RoleScript.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"

namespace testing_support {

namespace {

// The name a check asks for (after its main and sub ids); empty when unreadable.
std::string requestedName(const ServerRequest& request) {
  try {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(request.payload));
    b.readShort();
    b.readByte_();
    return b.readUTF();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void RoleScript::newPlayer(SnapshotValues& s) {
  s.roleName.clear();
  if (std::find(s.missions.begin(), s.missions.end(), kOpeningMission) == s.missions.end()) {
    s.missions.push_back(kOpeningMission);
  }
  s.missionValues[kOpeningMission] = 0;
}

void RoleScript::install(ScriptedServer& server) {
  server.on(3015, 2, [](const ServerRequest& request) {
    const std::string name = requestedName(request);
    return std::vector<Frame>{FakeGameServer::reply(1108, Bytes().b(!name.empty()).text(name).data())};
  });
  server.on(3002, 5, [](const ServerRequest&) {
    return std::vector<Frame>{FakeGameServer::reply(1095, Bytes().b(true).data())};
  });
}

}  // namespace testing_support
