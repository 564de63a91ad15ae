// The corps list's loading on the no-corps screen over a 200-corps list, each beside
// a plain baseline in the same run:
// - one batch of 5 rows (5 rows already listed refreshed with other corps, their bound
//   widgets following), against setting the same 5 corps' values on row models bound
//   to nothing; aim: at most 2x. What a load does before its first batch (the scroll
//   view's reset and the level sort) is timed apart.
// - the whole 200-row load into an empty list, batch by batch to its end (a frame
//   between batches), against adding 200 rows at once (each row model made, its values
//   set and added, its widgets built) followed by one frame; aim: at most 1.5x. A frame
//   of the open screen with nothing loading is timed too, as what the batches' frames
//   cost by themselves.
// Figures: bench/README.md.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/social/corps/NoCorpsRig.h"

namespace {

using testing_support::NoCorpsRig;

constexpr int kCorps = 200;

// The screen open on a list of 200 corps over ten levels, loaded to its end.
class ListStage {
 public:
  ListStage() {
    rig.open(NoCorps_Model::STATE_SEARCH);
    std::vector<testing_support::CorpsRowSpec> rows;
    for (int i = 0; i < kCorps; ++i) {
      rows.push_back({.uid = "c" + std::to_string(i), .level = static_cast<std::int16_t>(1 + i % 10),
                      .condition = static_cast<std::uint8_t>(1 + i % 3)});
    }
    rig.listArrives(rows);
    loadToTheEnd();
  }

  NoCorps_View& view() { return *rig.manager->GetView<NoCorps_View>(Corvane::UI::UiTag::NoCorps); }
  NoCorps_Model& model() { return rig.model(); }
  // Frames until the load has listed every corps.
  void loadToTheEnd() {
    while (model().loadIndex < CorpsManager::corpsMetaList.size()) rig.frame();
  }
  // The list emptied, its widgets gone.
  void empty() {
    view().StopLoadCorpList();
    model().CorpsList.clear();
    rig.frame();
  }

  NoCorpsRig rig;
};

// Each turn the list moves on by 5 corps, so the rows show other values every time.
void nextFive() {
  auto& list = CorpsManager::corpsMetaList;
  std::rotate(list.begin(), list.begin() + 5, list.end());
}

void BM_BatchOfFiveBound(benchmark::State& state) {
  ListStage stage;
  NoCorps_Model& m = stage.model();
  for (auto _ : state) {
    nextFive();
    m.loadIndex = 0;
    m.SortCorpsListByLevel();
  }
  state.counters["rows"] = static_cast<double>(m.CorpsList.size());
}
BENCHMARK(BM_BatchOfFiveBound)->Unit(benchmark::kMicrosecond);

void BM_FivePlainRows(benchmark::State& state) {
  ListStage stage;
  std::vector<std::shared_ptr<CorpsButton>> plain;
  for (int i = 0; i < 5; ++i) plain.push_back(std::make_shared<CorpsButton>());
  const auto& list = CorpsManager::corpsMetaList;
  for (auto _ : state) {
    nextFive();
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i]->Refresh(list[i], {});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FivePlainRows)->Unit(benchmark::kMicrosecond);

// What a load does before its first batch: the scroll view back to its start and the
// list sorted by level.
void BM_LoadStart(benchmark::State& state) {
  ListStage stage;
  for (auto _ : state) stage.model().InitLoadCorpsList();
}
BENCHMARK(BM_LoadStart)->Unit(benchmark::kMicrosecond);

void BM_WholeLoadInBatches(benchmark::State& state) {
  ListStage stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage.empty();
    state.ResumeTiming();
    stage.view().StartLoadCorpList();
    stage.loadToTheEnd();
  }
  state.counters["rows"] = static_cast<double>(stage.model().CorpsList.size());
}
BENCHMARK(BM_WholeLoadInBatches)->Unit(benchmark::kMicrosecond);

void BM_WholeListAtOnce(benchmark::State& state) {
  ListStage stage;
  const auto& list = CorpsManager::corpsMetaList;
  for (auto _ : state) {
    state.PauseTiming();
    stage.empty();
    state.ResumeTiming();
    for (const auto& corps : list) {
      auto row = std::make_shared<CorpsButton>();
      row->Refresh(corps, {});
      stage.model().CorpsList.add(std::move(row));
    }
    stage.rig.frame();
  }
  state.counters["rows"] = static_cast<double>(stage.model().CorpsList.size());
}
BENCHMARK(BM_WholeListAtOnce)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  ListStage stage;
  for (auto _ : state) stage.rig.frame();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
