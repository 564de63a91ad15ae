// Broadcast cost by chain length, and heap allocations per broadcast (the
// bus is meant to make none).
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "core/Messenger.h"

using bench_support::allocations;

namespace {

// Times two uses of the static messenger with a chain of Sink listeners on one event: broadcasting
// to the whole chain, and adding then removing one more listener behind it. Listeners are
// registered with a Sink's address, so each benchmark resets the messenger before its sinks exist
// and again before they are destroyed.
struct Sink {
  long total = 0;
  void onValue(int value, float scale) { total += value + static_cast<long>(scale); }
};

void BM_Broadcast(benchmark::State& state) {
  Messenger::ResetForTests();
  // Sized once and never grown, so the addresses handed to AddListener stay valid.
  std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
  for (auto& sink : sinks) Messenger::AddListener(EGameEvent::E_ShipHpChange, &sink, &Sink::onValue);
  // Read after the listeners are added, so allocations made by registration stay out of the count.
  const long before = allocations.load();
  for (auto _ : state) Messenger::Broadcast(EGameEvent::E_ShipHpChange, 3, 1.5f);
  state.counters["allocs_per_broadcast"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(sinks.front().total);
  Messenger::ResetForTests();
}
BENCHMARK(BM_Broadcast)->Arg(1)->Arg(10)->Arg(100);

void BM_AddRemove(benchmark::State& state) {
  Messenger::ResetForTests();
  std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
  for (auto& sink : sinks) Messenger::AddListener(EGameEvent::E_ShipHpChange, &sink, &Sink::onValue);
  Sink extra;
  for (auto _ : state) {
    // Each pass leaves the chain at its old length, so Arg(100) always times adding a 101st
    // listener.
    Messenger::AddListener(EGameEvent::E_ShipHpChange, &extra, &Sink::onValue);
    Messenger::RemoveListener(EGameEvent::E_ShipHpChange, &extra, &Sink::onValue);
  }
  Messenger::ResetForTests();
}
BENCHMARK(BM_AddRemove)->Arg(1)->Arg(100);

}  // namespace
