/*
 * Keeps game time and physics time as integer microseconds, fed by a monotonic clock. beginFrame
 * measures the frame, caps and scales it and advances game time; beginFixedStep then moves physics
 * time on by whole steps until another would pass game time. While inFixedStep_ is set, time() and
 * deltaTime() answer with the physics values.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/log/Log.h"

namespace plat {
namespace {
constexpr std::int64_t kMinimumStepMicros = 100;

float toSeconds(std::int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

std::int64_t monotonicMicros(const Clock& clock) { return clock.monotonic().count() / 1000; }

// The finite test comes first because rounding an infinity or NaN to an integer gives no defined
// value. The length is compared after rounding, as it will be stored.
bool validLength(float seconds, const char* what) {
  if (std::isfinite(seconds) && secondsToMicros(seconds) >= kMinimumStepMicros) return true;
  log::warning(fmt::format("{} of {} s refused: it must be at least 0.0001 s", what, seconds));
  return false;
}
}  // namespace

std::int64_t secondsToMicros(double seconds) { return std::llround(seconds * 1e6); }

Time::Time(const Clock& clock, const TimeSettings& settings)
    : clock_(clock),
      startNanos_(clock.monotonic().count()),
      lastFrameMicros_(monotonicMicros(clock)),
      fixedDeltaMicros_(secondsToMicros(0.02)),
      maximumDeltaMicros_(secondsToMicros(1.0 / 3.0)) {
  // The initialisers have already set usable lengths, so a refused setting leaves 0.02 s or a
  // third of a second in force.
  setFixedDeltaTime(settings.fixedDeltaTime);
  setMaximumDeltaTime(settings.maximumDeltaTime);
}

float Time::time() const { return toSeconds(inFixedStep_ ? fixedTimeMicros_ : timeMicros_); }
float Time::deltaTime() const { return toSeconds(inFixedStep_ ? fixedDeltaMicros_ : deltaMicros_); }
float Time::unscaledDeltaTime() const { return toSeconds(unscaledDeltaMicros_); }
float Time::fixedDeltaTime() const { return toSeconds(fixedDeltaMicros_); }
float Time::fixedTime() const { return toSeconds(fixedTimeMicros_); }
float Time::maximumDeltaTime() const { return toSeconds(maximumDeltaMicros_); }

void Time::setTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    log::warning(fmt::format("time scale {} refused: it must be zero or more", scale));
    return;
  }
  timeScale_ = scale;
}

void Time::setFixedDeltaTime(float seconds) {
  if (validLength(seconds, "fixed step")) fixedDeltaMicros_ = secondsToMicros(seconds);
}

void Time::setMaximumDeltaTime(float seconds) {
  if (validLength(seconds, "maximum frame time")) maximumDeltaMicros_ = secondsToMicros(seconds);
}

float Time::realtimeSinceStartup() const {
  return static_cast<float>(static_cast<double>(clock_.monotonic().count() - startNanos_) / 1e9);
}

std::chrono::system_clock::time_point Time::wallNow() const { return clock_.wallNow(); }

void Time::beginFrame() {
  std::int64_t now = monotonicMicros(clock_);
  unscaledDeltaMicros_ = std::max<std::int64_t>(0, now - lastFrameMicros_);
  lastFrameMicros_ = now;
  std::int64_t capped = std::min(unscaledDeltaMicros_, maximumDeltaMicros_);
  // The cap applies before the scale: a 500 ms frame with a cap of 333333 and a scale of 0.5 adds
  // 166667 microseconds.
  deltaMicros_ = std::llround(static_cast<double>(capped) * timeScale_);
  timeMicros_ += deltaMicros_;
  ++frameCount_;
}

bool Time::beginFixedStep() {
  // What is left over waits for later frames: with game time at 50000 and steps of 20000, two
  // steps run and 10000 remains.
  if (fixedTimeMicros_ + fixedDeltaMicros_ > timeMicros_) {
    inFixedStep_ = false;
    return false;
  }
  fixedTimeMicros_ += fixedDeltaMicros_;
  ++fixedStepCount_;
  inFixedStep_ = true;
  return true;
}

}  // namespace plat
