/*
 * Everything here rests on frames(), which moves the fake clock before stepping the engine; the
 * other methods repeat it until a target read from the engine is reached. The frame limit turns a
 * target that never comes into an exception.
 */
#include "tests/support/Harness.h"

#include <stdexcept>

namespace testing_support {
namespace {
// Far more frames than any test needs: a guard against a loop that never ends.
constexpr long kMaxFrames = 10'000'000;
}  // namespace

Harness::Harness(float frameSeconds, plat::EngineSettings settings)
    : clock_(std::make_shared<FakeClock>()),
      engine_(std::make_unique<plat::Engine>(clock_, settings)),
      frameSeconds_(frameSeconds) {}

// The engine goes first, while the clock and the kept fixtures are still alive.
Harness::~Harness() { engine_.reset(); }

void Harness::frames(int count) {
  for (int i = 0; i < count; ++i) {
    clock_->advanceSeconds(frameSeconds_);
    engine_->Step();
  }
}

void Harness::advance(float seconds) {
  std::int64_t target = engine_->time().timeMicros() + plat::secondsToMicros(seconds);
  for (long frame = 0; engine_->time().timeMicros() < target; ++frame) {
    if (frame >= kMaxFrames) throw std::runtime_error("Harness::advance: game time does not move");
    frames(1);
  }
}

void Harness::fixedSteps(int count) {
  std::int64_t target = engine_->time().fixedStepCount() + count;
  for (long frame = 0; engine_->time().fixedStepCount() < target; ++frame) {
    if (frame >= kMaxFrames) throw std::runtime_error("Harness::fixedSteps: no fixed step runs");
    frames(1);
  }
}

void Harness::pause(float seconds) {
  // The pause is only queued, so a frame must deliver it before the clock jumps. With 0.02 s
  // frames, pause(5) moves the clock by 5.04 s in all.
  engine_->application().QueuePause(true);
  frames(1);
  clock_->advanceSeconds(seconds);
  engine_->application().QueuePause(false);
  frames(1);
}

}  // namespace testing_support
