#pragma once
// The client's game connection to a stand-in game server over a loopback socket, wired
// as the game wires it and made the sender of every game request; what the server has
// read, by ids. Rigs run their frames and pump it after each, as the network pump does.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "net/GameTcpClient.h"
#include "tests/support/FakeGameServer.h"

namespace hub_testing {

class LoopbackGame {
 public:
  explicit LoopbackGame(testing_support::FakeGameServer& server);
  ~LoopbackGame();
  LoopbackGame(const LoopbackGame&) = delete;
  LoopbackGame& operator=(const LoopbackGame&) = delete;

  // The replies read so far to their handlers.
  void pump() { connection->Update(); }
  // Runs `step` (a frame and a pump) until `done`, waiting on the connection between
  // steps; false after about 5 s.
  template <class Step, class Done>
  bool until(Step step, Done done) {
    for (int i = 0; i < 100; ++i) {
      step();
      if (done()) return true;
      connection->waitForIncoming(std::chrono::milliseconds(50), 1);
    }
    return false;
  }
  // Waits for the server to have read that many requests with these ids and answered
  // them: the script's own record of a request is written while it answers.
  bool arrived(std::int16_t mainId, std::int32_t subId, std::size_t count = 1);
  // Requests with these ids the client has handed to its connection so far: counted on
  // the client's side, so a frame-stepping wait on it does not race the server's thread.
  std::size_t handedCount(std::int16_t mainId, std::int32_t subId) const;
  // Requests with these ids the server has read so far.
  std::size_t sentCount(std::int16_t mainId, std::int32_t subId) const;
  // The last such request's body after its ids; empty without one.
  std::vector<std::uint8_t> lastBody(std::int16_t mainId, std::int32_t subId) const;

  std::shared_ptr<Corvane::Net::GameTcpClient> connection = std::make_shared<Corvane::Net::GameTcpClient>();
  bool connected = false;

 private:
  testing_support::FakeGameServer& server_;
  std::vector<std::pair<std::int16_t, std::int32_t>> handed_;
};

}  // namespace hub_testing
