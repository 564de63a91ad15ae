// The visibility pass with N stars (a renderer and a listener each) before two cameras,
// nothing moving: time per star per frame for the whole frame, against the same stars
// without listeners (the pass then visits nothing). "allocs" counts heap allocations per
// frame (the goal is none).
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/support/Harness.h"

namespace {

using bench_support::allocations;

class Listener : public plat::Behaviour {
 public:
  void OnBecameVisible() override { ++changes; }
  void OnBecameInvisible() override { ++changes; }
  int changes = 0;
};

template <bool withListeners>
void runFrames(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  testing_support::Harness h;
  h.engine().CreateObject("Camera").AddComponent<plat::Camera>();
  h.engine().CreateObject("Second").AddComponent<plat::Camera>().transform().setPosition({0, 0, 50});
  for (int i = 0; i < count; ++i) {
    plat::GameObject& star = h.engine().CreateObject("star");
    star.transform().setPosition({static_cast<float>(i % 100) - 50.0f, 0, static_cast<float>(i / 100) + 1.0f});
    star.AddComponent<plat::Renderer>().localBounds = plat::Bounds({0, 0, 0}, {1, 1, 1});
    if (withListeners) star.AddComponent<Listener>();
  }
  h.frames(2);
  const long before = allocations.load();
  for (auto _ : state) h.frames(1);
  state.counters["allocs"] = benchmark::Counter(double(allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["per_star"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_VisibilityStarsWithListeners(benchmark::State& state) { runFrames<true>(state); }
void BM_VisibilityStarsWithoutListeners(benchmark::State& state) { runFrames<false>(state); }

BENCHMARK(BM_VisibilityStarsWithListeners)->Arg(1000);
BENCHMARK(BM_VisibilityStarsWithoutListeners)->Arg(1000);

}  // namespace
