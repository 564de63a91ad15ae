#pragma once
// What the client sent the game server and which heartbeats it heard answered, read from
// the ids the connection logs (the settings' switch that logs every id is on). The server
// answers a connection's requests in order, one at a time, and every heartbeat at once:
// once the answer to a heartbeat sent now is in, so are the answers to every request sent
// before it. Main thread.
#include <string>
#include <string_view>

#include "net/Protocol.h"
#include "net/pump/Heartbeat.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"

namespace client_road {

class ServerAnswers {
 public:
  ServerAnswers() {
    subscription_ = plat::log::subscribe([this](const std::string& text, const std::string&, plat::LogLevel) {
      if (text == kPingSent) {
        ++pingsSent_;
        ++sends_;
      } else if (text == kPingAnswered) {
        ++pingsAnswered_;
      } else if (text.starts_with(kSent)) {
        ++requestsSent_;
        ++sends_;
      }
    });
  }
  ~ServerAnswers() { plat::log::unsubscribe(subscription_); }
  ServerAnswers(const ServerAnswers&) = delete;
  ServerAnswers& operator=(const ServerAnswers&) = delete;

  // Requests other than heartbeats sent while it lives.
  int requestsSent() const { return requestsSent_; }

  // Sends a heartbeat; what answered() waits for.
  int ping() {
    Corvane::Net::ByteBuffer payload = Corvane::Net::heartbeatPayload();
    GameRequestSender()(payload, 0, 0);
    // Heartbeats are answered in the order sent: ours is answered once as many are.
    sendsAtPing_ = sends_;
    return pingsSent_;
  }
  bool answered(int ping) const { return pingsAnswered_ + lost_ >= ping; }
  // Something (a request, the client's own heartbeat) went out after the last ping().
  bool sentSincePing() const { return sends_ != sendsAtPing_; }
  // What was sent is not waited for any more: the heartbeats unanswered now count as
  // answered (a connection that dropped them, a server that stopped).
  void forget() {
    lost_ = pingsSent_ - pingsAnswered_;
    sendsAtPing_ = sends_;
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
  int sends_ = 0;
  int sendsAtPing_ = 0;
  int lost_ = 0;
};

}  // namespace client_road
