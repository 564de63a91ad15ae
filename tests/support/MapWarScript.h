#pragma once
// A map war scripted for a stand-in game server: the war state 5500/9 answered
// by 4023 (in war), the entry 5500/1 by 4001 (a 10 x 10 board with own and
// enemy cells, the base, a corps fortress, a star gate 30 s from finished, a
// wormhole pair, two attack fleets and foreign marches), each window request
// 5500/3 by an area push 4012 (an owner change, a radar, a re-timed march)
// and the results 5500/10 by 4024. The same bytes on every run.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class MapWarScript {
 public:
  static constexpr const char* kWarId = "war-1";
  static constexpr const char* kSelf = "A";
  static constexpr const char* kEnemy = "B";

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> warState();
  static std::vector<std::uint8_t> entry();
  // The n-th area push (n from 1).
  static std::vector<std::uint8_t> areaPush(std::int32_t n);
  static std::vector<std::uint8_t> endInfo();

  // The frames that answer one request; none for a request the war does not script.
  std::vector<Frame> answer(const ServerRequest& request);
  // Scripts the four requests on the server.
  void install(ScriptedServer& server);

 private:
  std::int32_t pushes_ = 0;
};

}  // namespace testing_support
