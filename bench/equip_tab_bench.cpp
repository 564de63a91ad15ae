// The warehouse equipment tab with 100, 1,000 and 10,000 pieces held: its rebuild
// (the pieces sorted by level descending, type and uid and dealt into pages of 29)
// followed by filling page 1's 29 cells and selecting the first, against copying
// the same pointers and stable-sorting them on the same keys in the same run. Time
// per iteration is one rebuild and fill, or one copy and sort.
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/storage/equip/EquipPanel.h"
#include "player/Player.h"

namespace {

struct Held {
  explicit Held(int count) {
    Player::player = std::make_shared<Player>();
    auto map = std::make_shared<Player::EquipMap>();
    for (int i = 0; i < count; ++i) {
      auto piece = std::make_shared<Equipment>();
      piece->sid = static_cast<std::int16_t>(10701 + i % 40);
      piece->UID = 100000 + (i * 7919) % (count * 3 + 1);
      piece->level = (i * 13) % 10;
      piece->type = (i * 5) % 12;
      piece->pos = "1,2,3";
      piece->name = "eq_shield";
      piece->path = "IC_eq_1";
      (*map)[piece->UID] = piece;
    }
    Player::player->EquipDic(map);
  }
  ~Held() { Player::player.reset(); }
};

void RebuildAndFillPage(benchmark::State& state) {
  Held held(int(state.range(0)));
  EquipPanel_Model tab;
  for (auto _ : state) {
    tab.RefreshEquipList();
    tab.ShowEquipPage(1);
    benchmark::DoNotOptimize(tab.EquipTempDic);
  }
  state.counters["pages"] = double(tab.totalEquipPage);
}

void CopyAndStableSort(benchmark::State& state) {
  Held held(int(state.range(0)));
  const auto& map = *Player::player->EquipDic();
  for (auto _ : state) {
    std::vector<std::shared_ptr<Equipment>> list;
    list.reserve(map.size());
    for (const auto& [uid, piece] : map) list.push_back(piece);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      return std::make_tuple(-static_cast<std::int64_t>(a->level), a->type, a->UID) <
             std::make_tuple(-static_cast<std::int64_t>(b->level), b->type, b->UID);
    });
    benchmark::DoNotOptimize(list);
  }
}

BENCHMARK(RebuildAndFillPage)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(CopyAndStableSort)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
