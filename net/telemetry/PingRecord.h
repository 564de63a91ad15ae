#pragma once
// The last ten network delays, and when they are high enough to report.
#include <cstddef>
#include <cstdint>
#include <deque>

namespace Corvane::Net {

class PingRecord {
 public:
  static constexpr std::size_t kHeld = 10;
  // A probe that got no answer arrives as a negative delay and is kept as this.
  static constexpr std::int32_t kNoAnswerMs = 999;
  static constexpr std::int32_t kHighDelayMs = 100;

  // Keeps the sample; from the eleventh on, drops the oldest and returns true
  // when at least half of the ten then held exceed kHighDelayMs, which is
  // when a ping warning with samples() is due.
  bool Add(std::int32_t delayMs);

  // Oldest first.
  const std::deque<std::int32_t>& samples() const { return samples_; }

 private:
  std::deque<std::int32_t> samples_;
};

}  // namespace Corvane::Net
