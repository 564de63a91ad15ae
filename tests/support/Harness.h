#pragma once
// An engine on a fake clock, stepped by tests: no test sleeps.
//
//   testing_support::Harness h;              // 0.02 s frames, 0.02 s fixed steps
//   auto& boot = h.engine().CreateObject("Boot");
//   boot.AddComponent<Client>();
//   h.frames(1);                             // Start, then the first Update
//   h.advance(30.0f);                        // frames until 30 s of game time passed
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "tests/support/FakeClock.h"

namespace testing_support {

class Harness {
 public:
  explicit Harness(float frameSeconds = 0.02f, plat::EngineSettings settings = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  plat::Engine& engine() { return *engine_; }
  FakeClock& clock() { return *clock_; }
  float frameSeconds() const { return frameSeconds_; }
  void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }

  // Each frame first moves the clock by one frame length.
  void frames(int count);
  // Frames until at least that much game time has passed (throws when the time scale
  // keeps game time from moving).
  void advance(float seconds);
  // Frames until that many more fixed steps have run.
  void fixedSteps(int count);
  // One frame delivers the pause, the clocks move by seconds with no frame, and one frame
  // delivers the resume.
  void pause(float seconds);

  // Fixtures that must outlive the engine's teardown (stored settings, data folders):
  // made here, destroyed after the engine.
  template <class T, class... Args>
  T& keep(Args&&... args) {
    auto owned = std::make_shared<T>(std::forward<Args>(args)...);
    T& kept = *owned;
    kept_.push_back(std::move(owned));
    return kept;
  }

 private:
  std::vector<std::shared_ptr<void>> kept_;
  std::shared_ptr<FakeClock> clock_;
  std::unique_ptr<plat::Engine> engine_;
  float frameSeconds_;
};

}  // namespace testing_support
