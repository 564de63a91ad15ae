// The store screen and the chest stage, each beside a baseline in the same run:
// - RefreshStore over 200 goods of one tab on the open store screen: the first
//   build (cells made) against a second refresh in place (cells refilled; no new
//   cells); aim: at most 0.3x, allocations per refresh counted.
// - 1,000 spawn and park cycles of two chest kinds on the stage against activating
//   and deactivating a plain object as often; aim: at most 3x.
// - The floor of that cycle: the steps a spawn and a park must take, alone, on a
//   plain object with a rigid body (activate and deactivate, re-parent under the
//   anchor and the pool, the local pose, the layer over the tree, the body made
//   kinematic and not, one entry in and out of a parked map).
// Recorded in bench/README.md.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/store/Store_View.h"
#include "platform/containers/OrderedMap.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/phys/Rigidbody.h"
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
  state.counters["stageActive"] = rig.stage->gameObject().activeInHierarchy() ? 1.0 : 0.0;
}
BENCHMARK(BM_StageSpawnAndPark)->Unit(benchmark::kMicrosecond);

// A cycle: on and off again, as a spawn wakes one chest and parks another (out of
// line, to be counted alone under callgrind).
[[gnu::noinline]] void plainCycle(plat::GameObject& plain) {
  plain.SetActive(true);
  plain.SetActive(false);
}

void BM_PlainActivate(benchmark::State& state) {
  plat::log::setEcho(false);
  store_tests::ChestRig rig;
  plat::GameObject& plain = rig.h.engine().CreateObject("Plain");
  for (auto _ : state) {
    for (int i = 0; i < kCycles; ++i) plainCycle(plain);
  }
}
BENCHMARK(BM_PlainActivate)->Unit(benchmark::kMicrosecond);

// A plain chest with a rigid body parked under the pool of a plain stage. One cycle
// (out of line, to be counted alone under callgrind) takes it and parks it again.
class StepsAlone {
 public:
  explicit StepsAlone(plat::Engine& engine)
      : stage_(engine.CreateObject("Stage")),
        anchor_(engine.CreateObject("Anchor", &stage_)),
        pool_(engine.CreateObject("Pool", &stage_)),
        chest_(engine.CreateObject("Box_1", &pool_)),
        body_(chest_.AddComponent<plat::phys::Rigidbody>()) {
    stage_.transform().setLocalPosition({0.0f, 1000.0f, 0.0f});
    chest_.SetActive(false);
    body_.setIsKinematic(true);
    parked_.insert(chest_.name(), plat::Ref<plat::GameObject>(chest_));
  }

  [[gnu::noinline]] void cycle() {
    // Taken: out of the map, active, falling, on the chests' layer under the anchor.
    plat::Ref<plat::GameObject> taken = std::move(*parked_.find(chest_.name()));
    parked_.erase(chest_.name());
    chest_.SetActive(true);
    body_.setIsKinematic(false);
    plat::SetLayerOverTree(chest_, ChestStageBehavior::chestLayer);
    chest_.SetParent(&anchor_, false);
    chest_.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    chest_.transform().setLocalPosition({0.0f, 3.0f, 0.0f});
    chest_.transform().setLocalRotation(tilt_);
    // Parked: under the pool, inactive, kinematic, back in the map.
    chest_.SetParent(&pool_, false);
    chest_.SetActive(false);
    body_.setIsKinematic(true);
    parked_.insert_or_assign(chest_.name(), std::move(taken));
  }
  std::size_t parked() const { return parked_.size(); }

 private:
  plat::GameObject& stage_;
  plat::GameObject& anchor_;
  plat::GameObject& pool_;
  plat::GameObject& chest_;
  plat::phys::Rigidbody& body_;
  const plat::Quaternion tilt_ = plat::Quaternion::Euler({2.0f, 0.0f, 3.0f});
  plat::OrderedMap<std::string, plat::Ref<plat::GameObject>, ChestNameHash> parked_;
};

void BM_StageStepsAlone(benchmark::State& state) {
  plat::log::setEcho(false);
  store_tests::ChestRig rig;
  StepsAlone steps(rig.h.engine());
  for (auto _ : state) {
    for (int i = 0; i < kCycles; ++i) steps.cycle();
  }
  state.counters["parked"] = static_cast<double>(steps.parked());
}
BENCHMARK(BM_StageStepsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
