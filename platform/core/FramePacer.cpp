/*
 * Paces a loop against due times rather than wake times, so oversleeping does not add up.
 */
#include "platform/core/FramePacer.h"

#include "platform/core/Clock.h"

namespace plat {

FramePacer::FramePacer(const Clock& clock, Sleep sleep)
    : clock_(clock), sleep_(std::move(sleep)), frameBegan_(clock.monotonic()) {}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
  std::chrono::nanoseconds now = clock_.monotonic();
  if (framesPerSecond <= 0) {
    frameBegan_ = now;
    return;
  }
  std::chrono::nanoseconds period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
  std::chrono::nanoseconds due = frameBegan_ + period;
  if (now < due) {
    sleep_(due - now);
    frameBegan_ = due;
  } else if (now - due > period) {
    frameBegan_ = now;
  } else {
    // At 50 frames a second (20 ms), a frame ending at 25 ms counts as begun at 20, so the next is
    // due at 40.
    frameBegan_ = due;
  }
}

}  // namespace plat
