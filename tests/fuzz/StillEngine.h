#pragma once
// The engine of a fuzz target: one per process, on a clock that never moves,
// so frames run the same way for every input.
#include <chrono>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

namespace fuzz_support {

class StillClock final : public plat::Clock {
 public:
  std::chrono::nanoseconds monotonic() const override { return {}; }
  std::chrono::system_clock::time_point wallNow() const override {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
  }
};

inline plat::Engine& stillEngine() {
  static plat::Engine engine(std::make_shared<StillClock>());
  return engine;
}

}  // namespace fuzz_support
