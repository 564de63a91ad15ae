#include "net/telemetry/PingRecord.h"

#include <algorithm>

namespace Corvane::Net {

bool PingRecord::Add(std::int32_t delayMs) {
  samples_.push_back(delayMs < 0 ? kNoAnswerMs : delayMs);
  if (samples_.size() <= kHeld) return false;
  samples_.pop_front();
  const auto high = std::count_if(samples_.begin(), samples_.end(), [](std::int32_t d) { return d > kHighDelayMs; });
  return static_cast<std::size_t>(high) >= samples_.size() / 2;
}

}  // namespace Corvane::Net
