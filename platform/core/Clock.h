#pragma once
// Where the engine reads time: a monotonic clock for frame deltas and real time, and the
// wall clock for thresholds across a pause. Tests inject a fake one and never sleep.
#include <chrono>

namespace plat {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic time from an arbitrary origin; never goes back.
  virtual std::chrono::nanoseconds monotonic() const = 0;
  virtual std::chrono::system_clock::time_point wallNow() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::chrono::nanoseconds monotonic() const override;
  std::chrono::system_clock::time_point wallNow() const override;
};

}  // namespace plat
