#pragma once
// Paces a run loop to a target frame rate on a real clock, sleeping no more than needed.
#include <chrono>
#include <functional>

namespace plat {

class Clock;

class FramePacer {
 public:
  using Sleep = std::function<void(std::chrono::nanoseconds)>;
  // The first frame is taken to begin now.
  FramePacer(const Clock& clock, Sleep sleep);

  // Call after each frame: waits until the next frame is due. A late frame does not wait;
  // one more than a whole period late restarts the schedule from now, so that a stall is
  // not followed by a burst of frames. A rate of 0 or less does not wait.
  void WaitForNextFrame(int framesPerSecond);

 private:
  const Clock& clock_;
  Sleep sleep_;
  std::chrono::nanoseconds frameBegan_;
};

}  // namespace plat
