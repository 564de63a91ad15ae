#pragma once
// A hub rig whose game requests go to a stand-in game server over a loopback socket:
// a frame runs on the fake clock and the connection is pumped after it, as the network
// pump does. End-to-end rigs derive from it and install their scripts on `server`.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/hub/HubRig.h"
#include "tests/hub/LoopbackGame.h"
#include "tests/support/FakeGameServer.h"

namespace hub_testing {

class LoopbackHubRig : public HubRig {
 public:
  // One frame, then the connection pumped.
  void step() {
    frame();
    wire.pump();
  }
  // Steps for that long on the fake clock, a frame at a time.
  void stepFor(float seconds) {
    const int frames = static_cast<int>(seconds / h.frameSeconds() + 0.5f);
    for (int i = 0; i < frames; ++i) step();
  }
  // Steps until `done`, waiting on the connection between steps; false after about 5 s.
  template <class Done>
  bool until(Done done) {
    return wire.until([this] { step(); }, done);
  }
  bool arrived(std::int16_t mainId, std::int32_t subId, std::size_t count = 1) {
    return wire.arrived(mainId, subId, count);
  }
  std::size_t sentCount(std::int16_t mainId, std::int32_t subId) const { return wire.sentCount(mainId, subId); }
  std::vector<std::uint8_t> lastBody(std::int16_t mainId, std::int32_t subId) const {
    return wire.lastBody(mainId, subId);
  }

  testing_support::FakeGameServer server;
  LoopbackGame wire{server};

 protected:
  // Derived rigs call this first in their destructors: the connection closed and what
  // the server was answering answered, no script of theirs is asked again once their
  // members go.
  void hangUp() {
    wire.connection->DisConnect();
    server.waitIdle();
  }
};

}  // namespace hub_testing
