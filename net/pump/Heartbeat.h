#pragma once
// The heartbeat of the connection, on the real-time clock. In "universe" a
// heartbeat left unanswered holds back the next one and raises the drop-line
// screen; in "login" one goes out every period, answered or not.
#include <string_view>

#include "net/ByteBuffer.h"

namespace Corvane::Net {

class Heartbeat {
 public:
  static constexpr float kPeriodSeconds = 30.0f;

  enum class Step { None, ShowDropLine, Send };

  // What is due at real time `now`, when a frame finds the pump idle.
  Step due(float now, std::string_view scene, bool waitingShown) const;
  // The heartbeat went out at `now`.
  void markSent(float now);
  // Answered (or restarted) at `now`: the next one is due a period later.
  void reset(float now);

  // Real time from which the next heartbeat is due.
  float lastPing = 0.0f;
  // Real time at which the last heartbeat was sent.
  float realPingTime = 0.0f;
  // A heartbeat was sent and not yet answered.
  bool isPing = false;
};

// The heartbeat request: the main id PING alone.
ByteBuffer heartbeatPayload();

}  // namespace Corvane::Net
