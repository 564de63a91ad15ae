#pragma once
// What the station demos share: the client's connection to the stand-in game
// server on loopback with the base services installed, every request and reply
// printed (by ids, or with their bytes), the login (3000 -> 1001 and the player
// snapshot) and a pump that waits for a condition. Main thread only.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseWiring.h"
#include "core/GeneralManager.h"
#include "net/GameTcpClient.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/HexBytes.h"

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
  DemoGameClient(std::chrono::milliseconds wait, bool withBytes) : wait_(wait), client_(hooks(withBytes, replies_)) {
    SetGameRequestSender([this, withBytes](Corvane::Net::ByteBuffer& b, std::int16_t mainId, std::int32_t subId) {
      const auto bytes = b.byteArry();
      const int main = bytes.size() > 1 ? bytes[0] | (bytes[1] << 8) : 0;
      std::printf("-> request %d/%d%s%s%s\n", main, bytes.size() > 2 ? bytes[2] : 0, withBytes ? "  " : "",
                  withBytes ? hex(bytes).c_str() : "", mainId != 0 || subId != 0 ? " (watched)" : "");
      client_.Send(b, mainId, subId);
    });
    // A demo over a rig that made the managers installed the base with them.
    if (!GeneralManager::FindManager(GeneralManager::ManagerOrder().front())) {
      InstallBase();
      GeneralManager::InitManager();
    }
    GeneralManager::RegistNetHandler();
    GeneralManager::RegistProtocal(testing_support::FakeGameServer::kPlayerLoginRsp,
                                   [this](std::int16_t, Corvane::Net::ByteBuffer& b) {
                                     if (!b.readBool()) return;
                                     Player::player = std::make_shared<Player>();
                                     Player::ReadSnapshot(b, SnapshotSource::Login);
                                     loggedIn_ = true;
                                   });
  }
  ~DemoGameClient() {
    client_.DisConnect();
    SetGameRequestSender({});
  }
  DemoGameClient(const DemoGameClient&) = delete;
  DemoGameClient& operator=(const DemoGameClient&) = delete;

  // Connects and logs in; false (with the reason on stderr) when either fails.
  bool login(const testing_support::FakeGameServer& server, const char* demo) {
    const std::string address = server.address();
    const auto colon = address.rfind(':');
    if (client_.PreConect(address.substr(0, colon), address.substr(colon + 1)) || client_.Connect()) {
      std::fprintf(stderr, "%s: cannot connect to the stand-in game server\n", demo);
      return false;
    }
    std::printf("-> request %d\n", testing_support::FakeGameServer::kPlayerLoginReq);
    Corvane::Net::ByteBuffer request;
    request.writeShort(testing_support::FakeGameServer::kPlayerLoginReq);
    client_.Send(request, 0, 0);
    if (pumpUntil([this] { return loggedIn_; })) return true;
    std::fprintf(stderr, "%s: no snapshot came\n", demo);
    return false;
  }

  // Pumps the connection until the condition holds; false when the wait ran out.
  template <class Done>
  bool pumpUntil(const Done& done) {
    const auto deadline = std::chrono::steady_clock::now() + wait_;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      client_.waitForIncoming(std::chrono::milliseconds(20));
      client_.Update();
    }
    return true;
  }

  // Pumps until every request sent is written out (each write in turn waits for
  // the one before it); false when the wait ran out.
  bool sendAll() {
    return pumpUntil([this] { return !client_.writeInFlight() && client_.queuedRequests() == 0; });
  }

  // Runs one frame, then pumps until every request is out, the server has answered
  // each and each answer was applied, one frame more after each round of answers;
  // returns early when a wait ran out.
  template <class StepFrame>
  void settle(const testing_support::ScriptedServer& server, const StepFrame& frame) {
    for (;;) {
      frame();
      if (!sendAll() || !server.waitIdle()) return;
      const std::size_t answered = server.framesSent();
      if (replies_ == answered) return;
      if (!pumpUntil([&] { return replies_ == answered; })) return;
    }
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
  std::size_t replies() const { return replies_; }

  static std::string hex(const std::vector<std::uint8_t>& bytes, std::size_t from = 0) {
    return from < bytes.size() ? testing_support::hexOf(std::string(bytes.begin() + from, bytes.end())) : std::string();
  }

 private:
  static Corvane::Net::NetHooks hooks(bool withBytes, std::size_t& replies) {
    Corvane::Net::NetHooks h;
    h.findHandler = [withBytes, &replies](std::int16_t id) -> Corvane::Net::ReplyHandler {
      auto handler = GeneralManager::FindHandler(id);
      return [id, handler, withBytes, &replies](std::int16_t replyId, Corvane::Net::ByteBuffer& b) {
        ++replies;
        if (!withBytes) {
          std::printf("<- reply %d\n", id);
        } else if (id == testing_support::FakeGameServer::kPlayerLoginRsp) {
          std::printf("<- reply %d (snapshot, %d bytes)\n", id, b.remaining());
        } else {
          std::printf("<- reply %d  %s\n", id, hex(b.byteArry(), static_cast<std::size_t>(b.position())).c_str());
        }
        if (handler) handler(replyId, b);
      };
    };
    h.lookupName = [](const std::string&) -> std::vector<Corvane::Net::IpAddress> { return {}; };
    return h;
  }

  std::chrono::milliseconds wait_;
  std::size_t replies_ = 0;  // before the connection, whose handlers count into it
  Corvane::Net::GameTcpClient client_;
  bool loggedIn_ = false;
};

}  // namespace demo_support
