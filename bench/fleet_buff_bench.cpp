// One refresh of the fleet row's buff icons: 6 formations of 27 ships, each ship with
// 10 buff classes, over a battle-effect table of R rows (100, 500, 2000). "Indexed"
// looks the rows up in the sort-id index the buff-list routine builds once; "Rebuilt"
// builds that index again for every button, as a walk of the whole table per refresh
// would cost. Time per iteration is one refresh of all six buttons.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/BattleBuffMgr.h"
#include "battle/screens/fight/FleetButton.h"
#include "tests/battle/session/FleetRecords.h"
#include "tests/support/BattleRig.h"

namespace fleet_buff_bench {

class BenchShownBuff : public BattleBuff {
 public:
  CORVANE_BUFF_CLASS(BenchShownBuff, 9101)
};

constexpr int kFormations = 6, kShips = 27, kClasses = 10;

struct FleetRow {
  explicit FleetRow(int tableRows) {
    std::vector<std::shared_ptr<BattleEffect>> rows;
    for (int i = 0; i < tableRows; ++i) {
      BattleEffect row;
      row.sid = std::int16_t(20000 + i);
      row.sortId = std::int8_t(i % 40 - 20);
      row.buffShowIcon = "buff_" + std::to_string(i % 40);
      rig.AddRow(row);
      rows.push_back(rig.Row(row.sid));
    }
    for (int f = 0; f < kFormations; ++f) {
      auto formation = std::make_shared<session_fakes::FakeFormation>();
      for (int s = 0; s < kShips; ++s) {
        auto& ship = rig.Ship("ship", BattleCamp::Attacker);
        for (int c = 0; c < kClasses; ++c) {
          auto buff = std::make_shared<BenchShownBuff>();
          buff->buffData = rows[std::size_t((f * 7 + s * 3 + c * 11) % tableRows)];
          auto list = std::make_unique<BuffList>();
          list->push_back(buff);
          ship.mBuffMgr->mBuffs.push_back({c, std::move(list)});
        }
        formation->m_ships.push_back(plat::Ref<ShipBehaviour>(ship));
      }
      buttons.push_back(std::make_shared<FleetButton>(formation));
    }
  }
  testing_support::BattleRig rig;
  std::vector<std::shared_ptr<FleetButton>> buttons;
};

void Indexed(benchmark::State& state) {
  FleetRow row(int(state.range(0)));
  const BuffSortIndex index = BuffSortIndex::Build();
  for (auto _ : state) {
    for (const auto& button : row.buttons) button->RefreshBuff(index);
    benchmark::DoNotOptimize(row.buttons.front()->BuffList.size());
  }
  state.counters["icons"] = double(row.buttons.front()->BuffList.size());
}

void Rebuilt(benchmark::State& state) {
  FleetRow row(int(state.range(0)));
  for (auto _ : state) {
    for (const auto& button : row.buttons) button->RefreshBuff();
    benchmark::DoNotOptimize(row.buttons.front()->BuffList.size());
  }
}

BENCHMARK(Indexed)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rebuilt)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace fleet_buff_bench
