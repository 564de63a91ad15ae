#pragma once
// What the map demos share: the map manager as the game installs it, on the scene
// harness's fake clock, with the requests queued as the client sends them and the
// player "pilot"; the matching screens, whose calls (the 3v3 room in game as the drill
// war is entered) are printed; and the wire's printing (ids "main/sub" and reply ids,
// bodies in hex).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/timer/TimerClock.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/Harness.h"
#include "tests/support/HexBytes.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MatchViewStub.h"

namespace map_demo {

inline std::string hexOf(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  if (bytes.size() <= from) return "(none)";
  return testing_support::hexOf(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end()));
}

inline std::int16_t idOf(const std::vector<std::uint8_t>& payload) {
  return static_cast<std::int16_t>(payload[0] | (payload[1] << 8));
}

// Prints a request as sent: its ids and its body after them.
inline void printRequest(const std::vector<std::uint8_t>& request) {
  const std::uint8_t sub = request.size() > 2 ? request[2] : 0;
  std::printf("-> %d/%d body %s\n", idOf(request), sub, hexOf(request, 3).c_str());
}

// Prints a reply (its id first) and hands it to its handler.
inline void deliver(std::vector<std::uint8_t> payload) {
  std::printf("<- %d body %s\n", idOf(payload), hexOf(payload, 2).c_str());
  testing_support::deliverMapReply(std::move(payload));
}

class MapDemoSession {
 public:
  explicit MapDemoSession(testing_support::Harness& h) {
    setTimerClock([&h] { return static_cast<float>(h.clock().monotonic().count() / 1e9); });
    testing_support::installMapManager();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      sent.push_back(payload.byteArry());
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("pilot");
    matchScreens_.roomInGame = [] { std::printf("   match screens: RoomInGame\n"); };
  }
  ~MapDemoSession() {
    SetGameRequestSender({});
    setTimerClock({});
    Player::player.reset();
    testing_support::uninstallMapManager();
  }
  MapDemoSession(const MapDemoSession&) = delete;
  MapDemoSession& operator=(const MapDemoSession&) = delete;

  // The oldest request not yet taken, printed as it is taken; none when all are.
  std::optional<testing_support::ServerRequest> next() {
    if (sent.empty()) return std::nullopt;
    testing_support::ServerRequest request;
    request.payload = std::move(sent.front());
    sent.pop_front();
    printRequest(request.payload);
    request.mainId = idOf(request.payload);
    request.subId = request.payload.size() > 2 ? request.payload[2] : 0;
    return request;
  }

  // The frames of a stand-in server's answer, each printed and handed to its handler.
  static void deliverFrames(const std::vector<testing_support::Frame>& frames) {
    for (const auto& frame : frames) deliver(std::vector<std::uint8_t>(frame.begin() + 4, frame.end()));
  }

  // The requests sent and not yet taken, oldest first.
  std::deque<std::vector<std::uint8_t>> sent;

 private:
  testing_support::MatchViewStub matchScreens_;
};

}  // namespace map_demo
