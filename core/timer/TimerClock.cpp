/*
 * Supplies the timer's current time, from a replacement clock if one is set. Swapping clocks does
 * not adjust end times that were already computed.
 */
#include "core/timer/TimerClock.h"

#include <utility>

#include "platform/core/Engine.h"

namespace {

std::function<float()>& clockOverride() {
  static std::function<float()> clock;
  return clock;
}

}  // namespace

float timerNow() {
  if (const auto& clock = clockOverride()) return clock();
  plat::Engine* engine = plat::Engine::currentOrNull();
  return engine ? engine->time().realtimeSinceStartup() : 0.0f;
}

void setTimerClock(std::function<float()> clock) { clockOverride() = std::move(clock); }
