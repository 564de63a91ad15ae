#pragma once
// The battle's own clock: t = float(E + n * dt) in double, n the battle steps since Reset.
// Read from uptime instead, a timer would last a different number of steps depending on
// how long the process had run; E = 256 s keeps one float spacing for battles under 256 s
// and lies above every cooldown, so first bursts fire at once.
#include <cstdint>

namespace plat::sim {

class BattleClock {
 public:
  static constexpr double kEpoch = 256.0;

  explicit BattleClock(float stepSeconds = 0.02f) : stepSeconds_(stepSeconds) {}

  void Reset() { steps_ = 0; }
  // One battle step; nothing while paused.
  void Advance() {
    if (!paused_) ++steps_;
  }
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  float time() const { return float(kEpoch + double(steps_) * double(stepSeconds_)); }
  std::int64_t steps() const { return steps_; }
  float stepSeconds() const { return stepSeconds_; }

 private:
  float stepSeconds_;
  std::int64_t steps_ = 0;
  bool paused_ = false;
};

}  // namespace plat::sim
