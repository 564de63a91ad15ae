/*
 * Reads the steady clock for deltas, which changes to the wall time cannot move, and the system
 * clock for wall time.
 */
#include "platform/core/Clock.h"

namespace plat {

std::chrono::nanoseconds SystemClock::monotonic() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::system_clock::time_point SystemClock::wallNow() const { return std::chrono::system_clock::now(); }

}  // namespace plat
