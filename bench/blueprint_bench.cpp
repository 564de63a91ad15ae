// The blueprint card panel over many owned blueprints:
//  - grade-filter marking (a sale-mode filter toggled on or off, marking every owned
//    blueprint of its grade across the ship types, with the running total and the
//    marks' events) over 100, 1,000 and 5,000 owned blueprints, against a raw walk
//    setting the same flags in the same run; one iteration is one toggle;
//  - a card panel refresh of 200 cards of one ship type (sorted by grade, dealt onto
//    the cards) against the stable sort alone on the same keys.
// Recorded (RelWithDebInfo, a shared 15-core machine under load): grade-filter marking
// over 5,000 was 4.16 ms against a 15 µs walk while every toggle refilled every shown
// card; with only the shown cards' marks written again it is 0.23 ms against 11-15 µs
// (linear, 47 ns a blueprint). The rest is the two events each mark broadcasts and the
// marks of the 2,500 cards the bench shows. Card panel refresh of 200: 178 µs against
// a 6 µs sort.
#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "strategy/blueprints/GetBlueMapPanel.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/support/UiRig.h"

namespace {

// The card panel on the test tables with `count` owned blueprints: ship types 1 and 2
// in turn, grades 1 to 7 in turn.
class Owned : public testing_support::UiRig {
 public:
  explicit Owned(int count, int types = 2) {
    start();
    panel = &h.engine().CreateObject("BlueMapContext", &ui.root()).AddComponent<GetBlueMapPanel>();
    auto ship = ShipFactoryManager::Find()->GetShipByShipType(1);
    ship->isLocked = false;
    panel->m_model->selectShip = ship;
    for (int i = 0; i < count; ++i) {
      const int type = 1 + i % types;
      auto copy = blueprints.tables->blueMapsSample.getInstance(static_cast<std::int16_t>(type * 100 + 1 + (i / types) % 7));
      copy->uid = 1000 + i;
      blueprints.manager->AddBlueMap(copy);
    }
  }
  ~Owned() { stop(); }

  GetBlueMapPanel_Model& model() { return *panel->m_model; }

  blueprint_tests::BlueprintRig blueprints;
  GetBlueMapPanel* panel = nullptr;
};

constexpr std::int32_t kGrade = 3;

void BM_GradeFilterMarking(benchmark::State& state) {
  Owned owned(int(state.range(0)));
  owned.model().Sell();
  for (auto _ : state) {
    owned.model().SelectDesColor(kGrade);
    benchmark::DoNotOptimize(owned.model().selledDarkmatter);
  }
  state.SetComplexityN(state.range(0));
}

void BM_RawFlagWalk(benchmark::State& state) {
  Owned owned(int(state.range(0)));
  bool marking = false;
  for (auto _ : state) {
    marking = !marking;
    for (const auto& [type, list] : owned.blueprints.manager->hasAllBluemap()) {
      for (const auto& blueprint : list) {
        if (blueprint->RealLevel() != kGrade || blueprint->isEquiped || blueprint->isSelect == marking) continue;
        blueprint->isSelect = marking;
        blueprint->Selled = marking;
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
}

void BM_CardPanelRefresh(benchmark::State& state) {
  Owned owned(int(state.range(0)), 1);
  for (auto _ : state) {
    owned.model().RefreshBlueMap();
    benchmark::DoNotOptimize(owned.model().BlueMapList.size());
  }
}

void BM_StableSortAlone(benchmark::State& state) {
  Owned owned(int(state.range(0)), 1);
  const auto& list = *owned.blueprints.manager->hasAllBluemap().find(1);
  for (auto _ : state) {
    BlueMapManager::BlueprintList sorted(list.begin(), list.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->RealLevel() > b->RealLevel(); });
    benchmark::DoNotOptimize(sorted);
  }
}

}  // namespace

BENCHMARK(BM_GradeFilterMarking)->Arg(100)->Arg(1000)->Arg(5000)->Complexity(benchmark::oN);
BENCHMARK(BM_RawFlagWalk)->Arg(100)->Arg(1000)->Arg(5000)->Complexity(benchmark::oN);
BENCHMARK(BM_CardPanelRefresh)->Arg(200);
BENCHMARK(BM_StableSortAlone)->Arg(200);
