#pragma once
// A clock that moves only when told to.
#include <chrono>

#include "platform/core/Clock.h"

namespace testing_support {

class FakeClock final : public plat::Clock {
 public:
  std::chrono::nanoseconds monotonic() const override { return monotonic_; }
  std::chrono::system_clock::time_point wallNow() const override { return wall_; }

  // Moves the monotonic and the wall clock together.
  void advance(std::chrono::nanoseconds by) {
    monotonic_ += by;
    wall_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
  }
  void advanceSeconds(double seconds) { advance(std::chrono::nanoseconds(static_cast<long long>(seconds * 1e9 + 0.5))); }
  // Sets the wall clock alone, as when the phone's clock is changed.
  void setWall(std::chrono::system_clock::time_point wall) { wall_ = wall; }

 private:
  std::chrono::nanoseconds monotonic_{0};
  // A fixed start, so that tests print the same dates on every run.
  std::chrono::system_clock::time_point wall_{std::chrono::seconds(1700000000)};
};

}  // namespace testing_support
