#pragma once
// The game client of the loopback roads (tests and demos): one connection to a stand-in
// game server on 127.0.0.1 through which every request the game sends goes, each
// request and each reply shown to the owner first; the login (3000 -> 1001 and the
// player snapshot); and the pumps that wait, up to `wait` for each reply, until every
// request is out, answered by the server and applied. Main thread only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"
#include "net/GameTcpClient.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "tests/support/AnsweredPump.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/HexBytes.h"

namespace testing_support {

class LoopbackGameClient {
 public:
  // A request as the game sends it (ids first) with its watched ids.
  using RequestSeen = std::function<void(const std::vector<std::uint8_t>& bytes, std::int16_t mainId, std::int32_t subId)>;
  // A reply by its id, its body at the buffer's position, before its handler has it.
  using ReplySeen = std::function<void(std::int16_t id, Corvane::Net::ByteBuffer& body)>;

  LoopbackGameClient(std::chrono::milliseconds wait, RequestSeen requestSeen, ReplySeen replySeen)
      : wait_(wait), replySeen_(std::move(replySeen)), client_(hooks()) {
    SetGameRequestSender(
        [this, seen = std::move(requestSeen)](Corvane::Net::ByteBuffer& b, std::int16_t mainId, std::int32_t subId) {
          if (seen) seen(b.byteArry(), mainId, subId);
          client_.Send(b, mainId, subId);
        });
  }
  ~LoopbackGameClient() {
    client_.DisConnect();
    SetGameRequestSender({});
  }
  LoopbackGameClient(const LoopbackGameClient&) = delete;
  LoopbackGameClient& operator=(const LoopbackGameClient&) = delete;

  // Connects to "127.0.0.1:PORT"; false when it cannot.
  bool connect(const std::string& address) {
    const auto colon = address.rfind(':');
    return colon != std::string::npos && !client_.PreConect(address.substr(0, colon), address.substr(colon + 1)) &&
           !client_.Connect();
  }

  // Sends the login request and waits for the snapshot, read into a new player (the
  // handler of 1001 is this client's from here on); false when none came.
  bool logIn() {
    GeneralManager::RegistProtocal(FakeGameServer::kPlayerLoginRsp, [this](std::int16_t, Corvane::Net::ByteBuffer& b) {
      if (!b.readBool()) return;
      Player::player = std::make_shared<Player>();
      Player::ReadSnapshot(b, SnapshotSource::Login);
      loggedIn_ = true;
    });
    Corvane::Net::ByteBuffer request;
    request.writeShort(FakeGameServer::kPlayerLoginReq);
    client_.Send(request, 0, 0);
    return pumpUntil([this] { return loggedIn_; });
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

  // Pumps until every request sent is written out; false when the wait ran out.
  bool sendAll() {
    return pumpUntil([this] { return !client_.writeInFlight() && client_.queuedRequests() == 0; });
  }

  // Runs one frame, then pumps until the wire is quiet (tests/support/AnsweredPump.h),
  // one frame more after each round that applied answers; false when a wait ran out.
  template <class StepFrame>
  bool settle(const ScriptedServer& server, const StepFrame& frame) {
    for (;;) {
      frame();
      const std::size_t before = applied_;
      if (!pumpUntilQuiet(client_, server, applied_, [this](const auto& done) { return pumpUntil(done); })) return false;
      if (applied_ == before) return true;
    }
  }
  // Settles frame after frame until the condition holds; false when a wait ran out
  // or after `frames` frames.
  template <class StepFrame, class Done>
  bool settleUntil(const ScriptedServer& server, const StepFrame& frame, const Done& done, int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      if (!settle(server, frame)) return false;
      if (done()) return true;
    }
    return false;
  }

  // Settles until the condition holds, then runs one frame more, on which a panel
  // entered by a reply shows; false when a wait ran out.
  template <class StepFrame, class Done>
  bool settleThenShow(const ScriptedServer& server, const StepFrame& frame, const Done& done) {
    if (!settleUntil(server, frame, done)) return false;
    frame();
    return true;
  }

  // The replies handed on so far, the login's included.
  std::size_t replies() const { return applied_; }

  // A request's ids as "main/sub".
  static std::string idsOf(const std::vector<std::uint8_t>& bytes) {
    const int main = bytes.size() > 1 ? bytes[0] | (bytes[1] << 8) : 0;
    return std::to_string(main) + "/" + std::to_string(bytes.size() > 2 ? bytes[2] : 0);
  }
  // The bytes from `from` on in hex; empty when there are none.
  static std::string hex(const std::vector<std::uint8_t>& bytes, std::size_t from = 0) {
    return from < bytes.size() ? hexOf(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end()))
                               : std::string();
  }
  // A reply's body from the buffer's position on in hex.
  static std::string bodyHex(const Corvane::Net::ByteBuffer& body) {
    return hex(body.byteArry(), static_cast<std::size_t>(body.position()));
  }

 private:
  Corvane::Net::NetHooks hooks() {
    Corvane::Net::NetHooks h;
    h.findHandler = [this](std::int16_t id) -> Corvane::Net::ReplyHandler {
      auto handler = GeneralManager::FindHandler(id);
      return [this, id, handler](std::int16_t replyId, Corvane::Net::ByteBuffer& b) {
        ++applied_;
        if (replySeen_) replySeen_(id, b);
        if (handler) handler(replyId, b);
      };
    };
    h.lookupName = [](const std::string&) -> std::vector<Corvane::Net::IpAddress> { return {}; };
    return h;
  }

  std::chrono::milliseconds wait_;
  ReplySeen replySeen_;
  std::size_t applied_ = 0;
  bool loggedIn_ = false;
  Corvane::Net::GameTcpClient client_;  // last: its handlers use the members above
};

}  // namespace testing_support
