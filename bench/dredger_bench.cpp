// Battle steps per second with 0, 15, 30 and 60 repairing dredgers among 50, 200 and 500
// colliders (defending ships spread over a grid, every third one damaged). The 0-dredger
// rows are the baseline of the same run: the dredgers' share of a step at D dredgers and
// C colliders is 1 - time(0, C) / time(D, C).
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "tests/base/refinery/DredgerStage.h"

namespace {

void BattleStep(benchmark::State& state) {
  const int dredgers = int(state.range(0));
  const int colliders = int(state.range(1));
  testing_support::DredgerStage stage;
  stage.rig().Start();
  const int side = 1 + int(std::sqrt(double(colliders)));
  for (int i = 0; i < colliders; ++i) {
    const plat::Vector3 at{0.5f * float(i % side), 0.0f, 0.5f * float(i / side)};
    auto& ship = stage.FightShip("ship" + std::to_string(i), at, i % 3 == 0 ? 0.2f : 1.0f);
    ship.record->life = 1e6f;
    ship.record->setCurrentLife(i % 3 == 0 ? 2e5f : 1e6f);
  }
  for (int i = 0; i < dredgers; ++i) {
    // Homes spread over the grid, so each has damaged ships within reach.
    auto& home = stage.harness().engine().CreateObject("home" + std::to_string(i));
    const int cell = (i * 7) % colliders;
    home.transform().setPosition({0.5f * float(cell % side) + 0.1f, 0.0f, 0.5f * float(cell / side)});
    DredgerBehaviour* dredger = DredgerBehaviour::loadDredger(home);
    if (!dredger) {
      state.SkipWithError("no dredger template");
      return;
    }
    dredger->gameObject().setName("Dredger_" + std::to_string(i));
    dredger->transform().setPosition(home.transform().position());
    dredger->fixCountPerSec = 1;
  }
  stage.Steps(50);  // the dredgers start and settle on their first targets
  for (auto _ : state) stage.Steps(1);
  state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BattleStep)
    ->ArgNames({"dredgers", "colliders"})
    ->ArgsProduct({{0, 15, 30, 60}, {50, 200, 500}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
