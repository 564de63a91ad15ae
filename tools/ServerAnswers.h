#pragma once
// What the client sent the game server and which heartbeats it heard answered, read from
// the ids the connection logs (ProtocolLog.h). The server
// answers a connection's requests in order, one at a time, and every heartbeat at once:
// once the answer to a heartbeat sent now is in, so are the answers to every request sent
// before it. Main thread.
#include "net/pump/Heartbeat.h"
#include "player/GameRequests.h"
#include "tools/ProtocolLog.h"

namespace client_road {

class ServerAnswers {
 public:
  ServerAnswers()
      : log_([this](const ProtocolLine& line) {
          if (!line.sent) {
            if (line.heartbeat) ++pingsAnswered_;
            return;
          }
          ++(line.heartbeat ? pingsSent_ : requestsSent_);
          ++sends_;
        }) {}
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
  int pingsSent_ = 0;
  int pingsAnswered_ = 0;
  int requestsSent_ = 0;
  int sends_ = 0;
  int sendsAtPing_ = 0;
  int lost_ = 0;
  ProtocolLog log_;  // last: it calls into the counts above
};

}  // namespace client_road
