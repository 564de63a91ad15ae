// A push 3214 of 50 changed tasks merged into a pass state of 20 challenge
// pages × 50 tasks and every list sorted again (the pass manager's merge),
// against putting the same 50 changes in place by sid in plain vectors (the page
// known) and a plain std::stable_sort of each; aim: at most 2x.
// Two pushes alternate, so each round moves entries. And the pass screen's
// daily list of 20 missions refilled in place against 20 fresh cells; aim: at
// most 0.5x. Recorded in bench/README.md.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/battlepass/BattlePass_Model.h"
#include "player/missions/MissionManager.h"
#include "tests/support/PassWire.h"

namespace {

constexpr int kPages = 20, kTasks = 50, kChanged = 50;

Proto::ClienGetBattlePass bigState() {
  Proto::ClienGetBattlePass state;
  for (int p = 0; p < kPages; ++p) {
    auto* page = state.mutable_channengetaskmsg()->add_indextask();
    page->set_index(p);
    for (int t = 0; t < kTasks; ++t) *page->add_task() = testing_support::passTask(p * 1000 + t, (t * 7) % 3, p);
  }
  return state;
}

// Change i: page i % 20, task (i * 13) % 50, to state round % 3.
std::pair<int, int> changeAt(int i) { return {i % kPages, (i * 13) % kTasks}; }

Proto::UpdateMissions push(int round) {
  Proto::UpdateMissions changes;
  for (int i = 0; i < kChanged; ++i) {
    const auto [p, t] = changeAt(i);
    *changes.add_task() = testing_support::passTask(p * 1000 + t, (round + i) % 3, p);
  }
  return changes;
}

void PushMergedIntoThePassState(benchmark::State& state) {
  BattlePassManager pass;
  pass.cachBattlePassData = bigState();
  pass.SortTaskList();
  const Proto::UpdateMissions pushes[2] = {push(0), push(1)};
  int round = 0;
  for (auto _ : state) {
    pass.RefreshActivityTask(pushes[round++ & 1]);
    benchmark::DoNotOptimize(pass.cachBattlePassData->channengetaskmsg().indextask(0).task(0).sid());
  }
}
BENCHMARK(PushMergedIntoThePassState);

void PlainStableSortOfTheSameEntries(benchmark::State& state) {
  const Proto::ClienGetBattlePass source = bigState();
  std::vector<std::vector<Proto::BattlePassTask>> pages;
  for (const auto& page : source.channengetaskmsg().indextask()) pages.emplace_back(page.task().begin(), page.task().end());
  const auto before = [](const Proto::BattlePassTask& a, const Proto::BattlePassTask& b) {
    return std::make_tuple(a.state(), a.sid()) < std::make_tuple(b.state(), b.sid());
  };
  const Proto::UpdateMissions pushes[2] = {push(0), push(1)};
  int round = 0;
  for (auto _ : state) {
    const Proto::UpdateMissions& changes = pushes[round++ & 1];
    for (int i = 0; i < kChanged; ++i) {
      const auto& change = changes.task(i);
      auto& page = pages[static_cast<std::size_t>(change.leftindex())];
      const auto at = std::find_if(page.begin(), page.end(), [&](const auto& t) { return t.sid() == change.sid(); });
      *at = change;
    }
    for (auto& page : pages) std::stable_sort(page.begin(), page.end(), before);
    benchmark::DoNotOptimize(pages[0][0].sid());
  }
}
BENCHMARK(PlainStableSortOfTheSameEntries);

std::vector<std::shared_ptr<Mission>> dailyMissions() {
  std::vector<std::shared_ptr<Mission>> list;
  for (std::int16_t sid = 0; sid < 20; ++sid) {
    auto m = std::make_shared<Mission>();
    m->sid = sid;
    m->type = 2;
    m->name = "mission_name";
    m->info = "mission_info";
    m->resType = 3;
    m->coin = 50;
    m->battlePassCoin = 5;
    m->needValue = 3;
    m->value = sid % 4;
    list.push_back(m);
  }
  return list;
}

void DailyListRefilledInPlace(benchmark::State& state) {
  MissionManager::dailyMissionList = dailyMissions();
  BattlePass_Model model;
  for (auto _ : state) {
    model.RefreshDailyQuest(model.DailyQuestList);
    benchmark::DoNotOptimize(model.DailyQuestList.size());
  }
  MissionManager::dailyMissionList.clear();
}
BENCHMARK(DailyListRefilledInPlace);

void DailyListOfFreshCells(benchmark::State& state) {
  const auto missions = dailyMissions();
  plat::bind::ObservableList<QuestItem> list;
  for (auto _ : state) {
    list.clear();
    for (const auto& m : missions) list.add(std::make_shared<QuestItem>(m));
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(DailyListOfFreshCells);

}  // namespace
