#pragma once
// The engine's clocks as game code reads them. Game time and physics time are counted
// in whole microseconds so that sums of frame deltas stay exact.
#include <chrono>
#include <cstdint>

namespace plat {

class Clock;

struct TimeSettings {
  // Length of one fixed (physics) step.
  float fixedDeltaTime = 0.02f;
  // Longest game time one frame may add, however long the frame really took.
  float maximumDeltaTime = 1.0f / 3.0f;
};

class Time {
 public:
  Time(const Clock& clock, const TimeSettings& settings);

  // Game time since start, scaled by timeScale; inside a fixed step, the step's time.
  float time() const;
  // Game time the frame added (capped, scaled); inside a fixed step, fixedDeltaTime.
  float deltaTime() const;
  float unscaledDeltaTime() const;
  float timeScale() const { return timeScale_; }
  // A negative or non-finite scale is refused with a warning.
  void setTimeScale(float scale);

  float fixedDeltaTime() const;
  // A step that is not positive and finite is refused with a warning.
  void setFixedDeltaTime(float seconds);
  float fixedTime() const;
  float maximumDeltaTime() const;
  void setMaximumDeltaTime(float seconds);
  bool inFixedStep() const { return inFixedStep_; }

  // Unscaled seconds since the engine started, read from the clock at each call.
  float realtimeSinceStartup() const;
  std::chrono::system_clock::time_point wallNow() const;

  // The running frame's number: 1 during the first frame, 0 before it.
  std::int64_t frameCount() const { return frameCount_; }
  std::int64_t fixedStepCount() const { return fixedStepCount_; }
  // Exact game time, for waits counted in game seconds.
  std::int64_t timeMicros() const { return timeMicros_; }

 private:
  friend class Engine;
  void beginFrame();
  // Starts the next fixed step when one is due; false when physics time has caught up.
  bool beginFixedStep();
  void endFixedSteps() { inFixedStep_ = false; }

  const Clock& clock_;
  std::int64_t startNanos_;
  std::int64_t lastFrameMicros_;
  std::int64_t timeMicros_ = 0;
  std::int64_t deltaMicros_ = 0;
  std::int64_t unscaledDeltaMicros_ = 0;
  std::int64_t fixedTimeMicros_ = 0;
  std::int64_t fixedDeltaMicros_;
  std::int64_t maximumDeltaMicros_;
  std::int64_t frameCount_ = 0;
  std::int64_t fixedStepCount_ = 0;
  float timeScale_ = 1.0f;
  bool inFixedStep_ = false;
};

// Seconds as whole microseconds, rounded to the nearest.
std::int64_t secondsToMicros(double seconds);

}  // namespace plat
