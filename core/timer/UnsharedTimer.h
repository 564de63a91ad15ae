#pragma once
// A record's own timer handle: a copy of the record starts without a timer, so two
// records never stop or restart each other's countdown.
#include <memory>

template <class T>
struct UnsharedTimer {
  UnsharedTimer() = default;
  UnsharedTimer(const UnsharedTimer&) noexcept {}
  UnsharedTimer& operator=(const UnsharedTimer&) noexcept {
    timer.reset();
    return *this;
  }
  std::shared_ptr<T> timer;
};
