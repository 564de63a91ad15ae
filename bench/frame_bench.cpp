// The frame runner with many behaviours: time per behaviour per frame.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"

namespace {

class Ticker : public plat::Behaviour {
 public:
  void Update() override { ++ticks; }
  std::uint64_t ticks = 0;
};

class EveryPhase : public plat::Behaviour {
 public:
  void FixedUpdate() override { ++ticks; }
  void Update() override { ++ticks; }
  void LateUpdate() override { ++ticks; }
  std::uint64_t ticks = 0;
};

// Overrides no per-frame call: it is on no list.
class Idle : public plat::Behaviour {};

class Waiter : public plat::Behaviour {
 public:
  void Start() override { StartRoutine(Loop()); }

 private:
  plat::Routine Loop() {
    for (;;) co_await plat::NextFrame{};
  }
};

template <class T>
void runFrames(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  testing_support::Harness h;
  for (int i = 0; i < count; ++i) h.engine().CreateObject("behaviour").AddComponent<T>();
  h.frames(1);
  for (auto _ : state) h.frames(1);
  // Seconds per behaviour per frame (shown with an SI prefix: "2.5n" is 2.5 ns).
  state.counters["per_behaviour"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameUpdateOnly(benchmark::State& state) { runFrames<Ticker>(state); }
void BM_FrameEveryPhase(benchmark::State& state) { runFrames<EveryPhase>(state); }
void BM_FrameIdleBehaviours(benchmark::State& state) { runFrames<Idle>(state); }
void BM_FrameRoutineEachFrame(benchmark::State& state) { runFrames<Waiter>(state); }

BENCHMARK(BM_FrameUpdateOnly)->Arg(10000);
BENCHMARK(BM_FrameEveryPhase)->Arg(10000);
BENCHMARK(BM_FrameIdleBehaviours)->Arg(10000);
BENCHMARK(BM_FrameRoutineEachFrame)->Arg(10000);

}  // namespace
