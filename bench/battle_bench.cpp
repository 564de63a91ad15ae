// Whole battle steps of the skirmish scenario (mixed cannon, laser and missile ships, the
// AI with its physics queries, shots and soft touch) at 50, 200 and 400 ships per side.
// Counters: "steps_per_s", and "x_real_time", the multiple of real time at the battle's
// 0.02 s step (50 steps a second).
#include <benchmark/benchmark.h>

#include "tests/support/Skirmish.h"

namespace {

constexpr double kRealTimeStepsPerSecond = 50.0;
// Steps run before timing: the jump-in is over and the sides are engaged.
constexpr int kWarmUpSteps = 150;

void BM_BattleStep(benchmark::State& state) {
  testing_support::BattleRig rig;
  testing_support::Skirmish skirmish(rig);
  skirmish.Build({7, int(state.range(0))});
  for (int i = 0; i < kWarmUpSteps; ++i) skirmish.Step();
  for (auto _ : state) skirmish.Step();
  const double steps = double(state.iterations());
  state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["x_real_time"] = benchmark::Counter(steps / kRealTimeStepsPerSecond, benchmark::Counter::kIsRate);
  state.counters["units_left"] = double(BattleSceneBehaviour::Attackers.size() + BattleSceneBehaviour::Defenders.size());
  skirmish.Clear();
}

}  // namespace

BENCHMARK(BM_BattleStep)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();
