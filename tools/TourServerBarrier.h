#pragma once
// Waiting for the stand-in game server's answers in place of a fixed time. The server
// answers a connection's requests in order, one at a time, and every heartbeat at once:
// once the answer to a heartbeat sent now is in, so are the answers to every request sent
// before it. A walk that waits on that sees the same screens on a loaded machine as on an
// idle one. Main thread.
#include <functional>
#include <string>
#include <string_view>

#include "net/Protocol.h"
#include "net/pump/Heartbeat.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "tools/ClientBattleRoad.h"

namespace client_road {

class ServerBarrier {
 public:
  // The longest wait for one heartbeat's answer, in seconds of real time.
  static constexpr double kAnswerSeconds = 10.0;
  // How many rounds of answers and the requests they lead to are waited for at most.
  static constexpr int kRounds = 12;

  ServerBarrier() {
    subscription_ = plat::log::subscribe([this](const std::string& text, const std::string&, plat::LogLevel) {
      if (text == kPingSent) {
        ++pingsSent_;
      } else if (text == kPingAnswered) {
        ++pingsAnswered_;
      } else if (text.starts_with(kSent)) {
        ++requestsSent_;
      }
    });
  }
  ~ServerBarrier() { plat::log::unsubscribe(subscription_); }
  ServerBarrier(const ServerBarrier&) = delete;
  ServerBarrier& operator=(const ServerBarrier&) = delete;

  // Requests other than heartbeats sent while it lives.
  int requestsSent() const { return requestsSent_; }

  // Sends a heartbeat and runs frames until it is answered, and with it every request
  // sent before; false when kAnswerSeconds pass first (or the connection is gone).
  bool pass(Runner& run) {
    Corvane::Net::ByteBuffer ping = Corvane::Net::heartbeatPayload();
    GameRequestSender()(ping, 0, 0);
    // Heartbeats are answered in the order sent: ours is answered once as many are.
    const int wanted = pingsSent_;
    return run.runUntil(kAnswerSeconds, [&] { return pingsAnswered_ >= wanted; });
  }

  // Waits for every answer, gives the client settleSeconds to act on them, and again while
  // that sends more requests (kRounds at most).
  void settle(Runner& run, double settleSeconds) {
    settle(run, settleSeconds, [](bool sentMore) { return !sentMore; });
  }

  // The same rounds, ended by quiet(sentMore) once a round is quiet by the caller's measure;
  // false when kRounds passed without one.
  bool settle(Runner& run, double settleSeconds, const std::function<bool(bool sentMore)>& quiet) {
    for (int round = 0; round < kRounds; ++round) {
      const int sent = requestsSent_;
      pass(run);
      run.runFor(settleSeconds);
      if (quiet(requestsSent_ != sent)) return true;
    }
    return false;
  }

 private:
  static constexpr std::string_view kSent = "protocol send ";
  static inline const std::string kPingSent =
      std::string(kSent) + std::to_string(int(Corvane::Net::Protocol::PING)) + " 0";
  static inline const std::string kPingAnswered =
      "protocol receive " + std::to_string(int(Corvane::Net::Protocol::PING_RSP));

  plat::log::SubscriptionId subscription_ = 0;
  int pingsSent_ = 0;
  int pingsAnswered_ = 0;
  int requestsSent_ = 0;
};

}  // namespace client_road
