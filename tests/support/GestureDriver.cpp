/*
 * Each gesture puts its touches on the UI runtime's queue in one go, then steps the harness until
 * that queue is idle, so the gesture is fully delivered when the call returns. Finger ids come
 * from one rising counter, so no two gestures of a driver share one.
 */
#include "tests/support/GestureDriver.h"

#include "platform/ui/UiRuntime.h"

namespace testing_support {

GestureDriver::GestureDriver(Harness& harness)
    : harness_(&harness), runtime_(&plat::ui::UiRuntime::Install(harness.engine())) {}

void GestureDriver::runQueued() {
  while (!runtime_->touches().idle()) harness_->frames(1);
}

void GestureDriver::tap(plat::Vector2 point, int count) {
  const int finger = nextFinger_++;
  for (int i = 1; i <= count; ++i) {
    runtime_->touches().Press(finger, point, i);
    runtime_->touches().Release(finger);
  }
  runQueued();
}

void GestureDriver::drag(plat::Vector2 from, plat::Vector2 to, int moves) {
  const int finger = nextFinger_++;
  runtime_->touches().Press(finger, from);
  for (int i = 1; i <= moves; ++i) {
    // Starting at 1 makes the last move land on the end point: four moves give 0.25, 0.5, 0.75 and
    // 1.
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    runtime_->touches().Move(finger, from + (to - from) * t);
  }
  runtime_->touches().Release(finger);
  runQueued();
}

void GestureDriver::pinch(plat::Vector2 centre, float fromGap, float toGap, int moves) {
  const int left = nextFinger_++;
  const int right = nextFinger_++;
  // Each finger sits half the gap from the centre: a gap of 100 puts them 50 to either side.
  auto offset = [](float gap) { return plat::Vector2{gap / 2.0f, 0.0f}; };
  runtime_->touches().Press(left, centre - offset(fromGap));
  runtime_->touches().Press(right, centre + offset(fromGap));
  for (int i = 1; i <= moves; ++i) {
    const float gap = fromGap + (toGap - fromGap) * static_cast<float>(i) / static_cast<float>(moves);
    runtime_->touches().Move(left, centre - offset(gap));
    runtime_->touches().Move(right, centre + offset(gap));
  }
  runtime_->touches().Release(left);
  runtime_->touches().Release(right);
  runQueued();
}

}  // namespace testing_support
