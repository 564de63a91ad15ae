// The store screen and the chest stage, each beside a baseline in the same run:
// - RefreshStore over 200 goods of one tab on the open store screen: the first
//   build (cells made) against a second refresh in place (cells refilled; no new
//   cells); aim: at most 0.3x, allocations per refresh counted.
// - 1,000 spawn and park cycles of two chest kinds on the stage against activating
//   and deactivating a plain object as often; aim: at most 3x.
// Recorded in bench/README.md.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/store/Store_View.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "tests/commerce/store/ChestStageRig.h"

namespace {

constexpr int kGoods = 200;
constexpr int kCycles = 1000;

class StoreBench : public store_tests::ChestRig {
 public:
  StoreBench() {
    std::vector<std::shared_ptr<Goods>> rows;
    for (int i = 0; i < kGoods; ++i) {
      rows.push_back(store_tests::goodsRow(static_cast<std::int16_t>(3000 + i), StoreType::OTHER, Goods::SUB_UCOIN));
    }
    cache(StoreType::OTHER, std::move(rows));
    open({StoreType::OTHER});
  }
};

void BM_RefreshStoreFirstBuild(benchmark::State& state) {
  plat::log::setEcho(false);
  StoreBench rig;
  Store_Model& model = rig.model();
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    model.ItemList.clear();
    state.ResumeTiming();
    const long before = bench_support::allocations.load();
    model.RefreshStore(false);
    allocations += bench_support::allocations.load() - before;
  }
  state.counters["cells"] = static_cast<double>(model.ItemList.size());
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RefreshStoreFirstBuild)->Unit(benchmark::kMicrosecond);

void BM_RefreshStoreInPlace(benchmark::State& state) {
  plat::log::setEcho(false);
  StoreBench rig;
  Store_Model& model = rig.model();
  model.RefreshStore(false);
  const StoreItemData* first = model.ItemList.ptrAt(0);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench_support::allocations.load();
    model.RefreshStore(false);
    allocations += bench_support::allocations.load() - before;
  }
  state.counters["cells"] = static_cast<double>(model.ItemList.size());
  state.counters["sameCells"] = model.ItemList.ptrAt(0) == first ? 1.0 : 0.0;
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RefreshStoreInPlace)->Unit(benchmark::kMicrosecond);

void BM_StageSpawnAndPark(benchmark::State& state) {
  plat::log::setEcho(false);
  store_tests::ChestRig rig;
  for (auto _ : state) {
    for (int i = 0; i < kCycles; ++i) rig.stage->SpawnChest(i % 2 ? "Box_1" : "Box_5", {});
  }
  state.counters["parked"] = static_cast<double>(rig.stage->ChestDic.size());
}
BENCHMARK(BM_StageSpawnAndPark)->Unit(benchmark::kMicrosecond);

void BM_PlainActivate(benchmark::State& state) {
  plat::log::setEcho(false);
  store_tests::ChestRig rig;
  plat::GameObject& plain = rig.h.engine().CreateObject("Plain");
  for (auto _ : state) {
    // A cycle: on and off again, as a spawn wakes one chest and parks another.
    for (int i = 0; i < kCycles; ++i) {
      plain.SetActive(true);
      plain.SetActive(false);
    }
  }
}
BENCHMARK(BM_PlainActivate)->Unit(benchmark::kMicrosecond);

}  // namespace
