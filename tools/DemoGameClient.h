#pragma once
// What the station demos share: the loopback road client to the stand-in game
// server with the base services installed, every request and reply printed (by
// ids, or with their bytes), the login (3000 -> 1001 and the player snapshot) and a
// pump that waits for a condition. Main thread only.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseWiring.h"
#include "core/GeneralManager.h"
#include "tests/support/BaseFeatures.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LoopbackGameClient.h"

namespace demo_support {

// The longest wait for one reply from the arguments "[--seconds S]" (10 s by default);
// none, with the usage on stderr, for other arguments.
inline std::optional<std::chrono::milliseconds> WaitArgument(int argc, char** argv, const char* demo) {
  double seconds = 10;
  if (argc == 3 && std::string(argv[1]) == "--seconds") seconds = std::atof(argv[2]);
  if (argc != 1 && argc != 3) {
    std::fprintf(stderr, "usage: %s [--seconds S]\n", demo);
    return std::nullopt;
  }
  return std::chrono::milliseconds(static_cast<long>(seconds > 0 ? seconds * 1000 : 10000));
}

class DemoGameClient {
 public:
  // withBytes: requests and replies are printed with their bytes.
  DemoGameClient(std::chrono::milliseconds wait, bool withBytes)
      : client_(wait, printRequest(withBytes), printReply(withBytes)) {
    // A demo over a rig that made the managers installed the base with them.
    const auto& names = GeneralManager::ManagerOrder();
    if (std::none_of(names.begin(), names.end(), [](std::string_view n) { return GeneralManager::FindManager(n); })) {
      InstallBase();
      testing_support::fillBaseFeatures(baseFeatures_.emplace());
      GeneralManager::InitManager();
    }
    GeneralManager::RegistNetHandler();
  }
  DemoGameClient(const DemoGameClient&) = delete;
  DemoGameClient& operator=(const DemoGameClient&) = delete;

  // Connects and logs in; false (with the reason on stderr) when either fails.
  bool login(const testing_support::FakeGameServer& server, const char* demo) {
    if (!client_.connect(server.address())) {
      std::fprintf(stderr, "%s: cannot connect to the stand-in game server\n", demo);
      return false;
    }
    std::printf("-> request %d\n", testing_support::FakeGameServer::kPlayerLoginReq);
    if (client_.logIn()) return true;
    std::fprintf(stderr, "%s: no snapshot came\n", demo);
    return false;
  }

  // Pumps the connection until the condition holds; false when the wait ran out.
  template <class Done>
  bool pumpUntil(const Done& done) {
    return client_.pumpUntil(done);
  }

  // Pumps until every request sent is written out (each write in turn waits for
  // the one before it); false when the wait ran out.
  bool sendAll() { return client_.sendAll(); }

  // Runs one frame, then pumps until every request is out, the server has answered
  // each and each answer was applied, one frame more after each round of answers;
  // returns early when a wait ran out.
  template <class StepFrame>
  void settle(const testing_support::ScriptedServer& server, const StepFrame& frame) {
    client_.settle(server, frame);
  }
  // Settles frame after frame until the condition holds; false after `frames` frames.
  template <class StepFrame, class Done>
  bool settleUntil(const testing_support::ScriptedServer& server, const StepFrame& frame, const Done& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      settle(server, frame);
      if (done()) return true;
    }
    return false;
  }

  // The replies handed to their handlers so far, the login's included.
  std::size_t replies() const { return client_.replies(); }

  static std::string hex(const std::vector<std::uint8_t>& bytes, std::size_t from = 0) {
    return testing_support::LoopbackGameClient::hex(bytes, from);
  }

 private:
  static testing_support::LoopbackGameClient::RequestSeen printRequest(bool withBytes) {
    return [withBytes](const std::vector<std::uint8_t>& bytes, std::int16_t mainId, std::int32_t subId) {
      const int main = bytes.size() > 1 ? bytes[0] | (bytes[1] << 8) : 0;
      std::printf("-> request %d/%d%s%s%s\n", main, bytes.size() > 2 ? bytes[2] : 0, withBytes ? "  " : "",
                  withBytes ? hex(bytes).c_str() : "", mainId != 0 || subId != 0 ? " (watched)" : "");
    };
  }
  static testing_support::LoopbackGameClient::ReplySeen printReply(bool withBytes) {
    return [withBytes](std::int16_t id, Corvane::Net::ByteBuffer& b) {
      if (!withBytes) {
        std::printf("<- reply %d\n", id);
      } else if (id == testing_support::FakeGameServer::kPlayerLoginRsp) {
        std::printf("<- reply %d (snapshot, %d bytes)\n", id, b.remaining());
      } else {
        std::printf("<- reply %d  %s\n", id, testing_support::LoopbackGameClient::bodyHex(b).c_str());
      }
    };
  }

  testing_support::LoopbackGameClient client_;
  // The base's feature calls, registered when this client installs the base.
  std::optional<testing_support::PlayerFeaturesStub> baseFeatures_;
};

}  // namespace demo_support
