#pragma once
// The countdown of the boss raid's current phase. Its end does nothing: the
// screens poll its time left.
#include <cstdint>

#include "core/timer/TimeEvent.h"

class BossTimeEvent : public TimeEvent {
 public:
  // Sets the empty completion action, the times and starts.
  TimeEvent& InitEvent(std::int32_t timer, std::int32_t alltime) override {
    timeOverAction = [] {};
    return TimeEvent::InitEvent(timer, alltime);
  }
};
