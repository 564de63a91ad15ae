// The buff manager's step for one unit holding K = 0, 5 and 20 buffs of mixed classes
// and stacking modes, with a HasBuff and a getBuff per step, against a plain loop over
// a vector of the same buffs calling their step. Time per iteration is one unit-step;
// "allocs" counts heap allocations per step (the goal is none).
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/DamageBuffs.h"
#include "bench/AllocationCount.h"
#include "tests/support/BattleRig.h"

namespace {

using bench_support::allocations;

struct Holder {
  explicit Holder(int count) {
    ship = &rig.Ship("ship", BattleCamp::Attacker);
    auto& enemy = rig.Ship("enemy", BattleCamp::Defender);
    rig.Start();
    // (row, mode): priority attack, shuttle, core excitation, shield, vulnerability.
    const std::pair<std::int16_t, int> kinds[] = {{1, 2}, {21, 2}, {7, 1}, {9, 2}, {37, 0}};
    for (int i = 0; i < count; ++i) {
      auto row = rig.Row(kinds[i % 5].first);
      row->sameHanle = kinds[i % 5].second;
      row->level = i;
      if (BattleBuff* buff = ship->AddBattleBuff(row, &enemy)) buffs.push_back(buff);
    }
  }
  testing_support::BattleRig rig;
  testing_support::TestShip* ship = nullptr;
  std::vector<BattleBuff*> buffs;
};

void ManagerStep(benchmark::State& state) {
  Holder holder(int(state.range(0)));
  BattleBuffMgr& manager = *holder.ship->mBuffMgr;
  manager.Step();  // the walk's buffers reach their size
  long before = allocations.load();
  for (auto _ : state) {
    manager.Step();
    benchmark::DoNotOptimize(manager.HasBuff<ShuttleBuff>());
    benchmark::DoNotOptimize(manager.getBuff<CoreExcitationBuff>());
  }
  state.counters["allocs"] = benchmark::Counter(double(allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["buffs"] = double(holder.buffs.size());
}

void PlainLoop(benchmark::State& state) {
  Holder holder(int(state.range(0)));
  for (auto _ : state) {
    for (BattleBuff* buff : holder.buffs) buff->Step();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(ManagerStep)->Arg(0)->Arg(5)->Arg(20);
BENCHMARK(PlainLoop)->Arg(0)->Arg(5)->Arg(20);

}  // namespace
