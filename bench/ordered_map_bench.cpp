// OrderedMap against std::unordered_map for the game's list sizes: filling,
// looking up, churn (erase and re-insert) and walking in order.
#include <benchmark/benchmark.h>

#include <unordered_map>

#include "platform/containers/OrderedMap.h"

namespace {

// Runs the same four workloads on both map types through templates, so the two sides differ only
// in the container. All of them fill through this helper, whose keys are multiples of 7919 rather
// than consecutive numbers; BM_Fill does so inside the timed loop, the others before it.
template <typename Map>
void fill(Map& map, int n) {
  for (int i = 0; i < n; ++i) map.insert_or_assign(i * 7919, i);
}

template <typename Map>
void BM_Fill(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A new map each pass, so growth from empty and destruction are both part of the time.
    Map map;
    fill(map, n);
    benchmark::DoNotOptimize(map);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

template <typename Map>
void BM_Find(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Map map;
  fill(map, n);
  int i = 0;
  for (auto _ : state) {
    // The index wraps at n and uses the helper's key formula, so every lookup hits.
    benchmark::DoNotOptimize(map.find((i++ % n) * 7919));
  }
  state.SetItemsProcessed(state.iterations());
}

template <typename Map>
void BM_Churn(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Map map;
  fill(map, n);
  int i = 0;
  for (auto _ : state) {
    const int key = (i++ % n) * 7919;
    // Erasing first makes the next line insert a new entry instead of overwriting one; the size is
    // n again after each pass.
    map.erase(key);
    map.insert_or_assign(key, i);
  }
  state.SetItemsProcessed(state.iterations());
}

template <typename Map>
void BM_Walk(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Map map;
  fill(map, n);
  for (int k = 0; k < n; k += 3) map.erase(k * 7919);  // holes, as after removals
  for (auto _ : state) {
    long sum = 0;
    for (const auto& kv : map) sum += kv.second;
    benchmark::DoNotOptimize(sum);
  }
  // Counts survivors, not n: from 4096 entries the erase loop removes 1366, leaving 2730 to walk.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(map.size()));
}

using Ordered = plat::OrderedMap<int, int>;
using Unordered = std::unordered_map<int, int>;

BENCHMARK_TEMPLATE(BM_Fill, Ordered)->Arg(64)->Arg(4096);
BENCHMARK_TEMPLATE(BM_Fill, Unordered)->Arg(64)->Arg(4096);
BENCHMARK_TEMPLATE(BM_Find, Ordered)->Arg(4096);
BENCHMARK_TEMPLATE(BM_Find, Unordered)->Arg(4096);
BENCHMARK_TEMPLATE(BM_Churn, Ordered)->Arg(4096);
BENCHMARK_TEMPLATE(BM_Churn, Unordered)->Arg(4096);
BENCHMARK_TEMPLATE(BM_Walk, Ordered)->Arg(4096);
BENCHMARK_TEMPLATE(BM_Walk, Unordered)->Arg(4096);

}  // namespace
