// The display lists of turrets (GetForts) and guard satellites (GetGuads) with 50,
// 500 and 5000 owned units, half idle and half spread over 1 or 5 stations, against
// copying the same pointers and stable-sorting each part on the same keys
// (sortId, uid) in the same run. Time per iteration is one whole list; a station
// holds at most 127 turrets, so "units" counts the turrets actually held. Last,
// the turret tab's first page filled from the list.
#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/guards/GuardManager.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/tabs/StorageCells.h"
#include "base/turrets/tabs/UnitTab_Model.h"
#include "player/Player.h"

namespace {

struct Units {
  Units(int count, int stations) {
    Player::player = std::make_shared<Player>();
    auto list = std::make_shared<Player::StationList>();
    for (int s = 0; s < stations; ++s) {
      auto station = std::make_shared<ColonizeStation>();
      station->uid = 100 + s;
      list->push_back(station);
    }
    for (int i = 0; i < count; ++i) {
      auto fort = std::make_shared<Fort>();
      fort->uid = count - i;
      fort->sortId = (i * 7) % 13;
      auto guard = std::make_shared<GuardSatellite>();
      guard->uid = fort->uid;
      guard->sortId = fort->sortId;
      if (i % 2 == 0) {
        turrets.FortList().push_back(fort);
        guards.GuardList().push_back(guard);
      } else {
        auto& station = (*list)[static_cast<std::size_t>(i / 2) % list->size()];
        station->forts->insert_or_assign(static_cast<std::int8_t>(i % 127), fort);
        station->guards.push_back(guard);
      }
    }
    Player::player->ColonizeStationList(list);
  }
  ~Units() { Player::player.reset(); }
  TurretManager turrets;
  GuardManager guards;
};

template <class T>
void sortPart(std::vector<std::shared_ptr<T>>& v, std::size_t from) {
  std::stable_sort(v.begin() + static_cast<std::ptrdiff_t>(from), v.end(), [](const auto& a, const auto& b) {
    return a->sortId != b->sortId ? a->sortId < b->sortId : a->uid < b->uid;
  });
}

void GetForts(benchmark::State& state) {
  Units units(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(units.turrets.GetForts());
  // A station has at most 127 slots: the held turrets may be fewer than asked.
  state.counters["units"] = double(units.turrets.GetForts().size());
}

void CopyAndSortForts(benchmark::State& state) {
  Units units(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    std::vector<std::shared_ptr<Fort>> list(units.turrets.FortList().begin(), units.turrets.FortList().end());
    sortPart(list, 0);
    for (const auto& station : Player::player->ColonizeStationList()) {
      const std::size_t from = list.size();
      for (const auto& [slot, fort] : *station->forts) list.push_back(fort);
      sortPart(list, from);
    }
    benchmark::DoNotOptimize(list);
  }
}

void GetGuads(benchmark::State& state) {
  Units units(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(units.guards.GetGuads());
}

void CopyAndSortGuards(benchmark::State& state) {
  Units units(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    std::vector<std::shared_ptr<GuardSatellite>> list(units.guards.GuardList().begin(), units.guards.GuardList().end());
    sortPart(list, 0);
    for (const auto& station : Player::player->ColonizeStationList()) {
      const std::size_t from = list.size();
      list.insert(list.end(), station->guards.begin(), station->guards.end());
      sortPart(list, from);
    }
    benchmark::DoNotOptimize(list);
  }
}

// The turret tab's first page: the display list, then its 29 cells filled (unit,
// level text, icon, install status, timer), the rest emptied.
void FillTurretPage(benchmark::State& state) {
  Units units(int(state.range(0)), int(state.range(1)));
  std::vector<std::shared_ptr<TurretStorageButton>> cells;
  for (int i = 0; i < UnitTab_Model<TurretStorageButton>::BGridNum; ++i) cells.push_back(std::make_shared<TurretStorageButton>());
  for (auto _ : state) {
    const std::vector<std::shared_ptr<Fort>> list = units.turrets.GetForts();
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->SetTurret(i < list.size() ? list[i] : nullptr);
    benchmark::DoNotOptimize(cells);
  }
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : {50, 500, 5000}) {
    for (int s : {1, 5}) b->Args({n, s});
  }
}

BENCHMARK(GetForts)->Apply(Sizes);
BENCHMARK(CopyAndSortForts)->Apply(Sizes);
BENCHMARK(GetGuads)->Apply(Sizes);
BENCHMARK(CopyAndSortGuards)->Apply(Sizes);
BENCHMARK(FillTurretPage)->Apply(Sizes);

}  // namespace
