// The activity rows: a second identical refresh of 200 task rows with four
// reward icons each, in place, against building the 200 rows the first time;
// aim: at most 0.2x (a property notifies only on a change, the icon cells are
// kept). Recorded in bench/README.md.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "commerce/activity/TaskItem.h"
#include "platform/bind/Collection.h"

namespace {

constexpr int kRows = 200, kIcons = 4;

std::vector<Proto::ActivityTask> taskRows() {
  std::vector<Proto::ActivityTask> rows;
  for (int i = 0; i < kRows; ++i) {
    Proto::ActivityTask row;
    row.set_sid(i);
    row.set_sub_type("1");
    row.set_title("task_title_" + std::to_string(i));
    row.set_des("a description long enough to leave the short-string buffer " + std::to_string(i));
    row.set_progress(std::to_string(i % 7) + "/7");
    row.set_state(i % 3);
    row.set_finish_task(i % 3 == 1 ? "Shipyard|3|1" : "");
    for (int k = 0; k < kIcons; ++k) {
      Proto::Icon* icon = row.add_award_prop();
      icon->set_path("IC_reward_icon_" + std::to_string(k));
      icon->set_name("reward_name_" + std::to_string(k));
      icon->set_counttip("x" + std::to_string(100 * (k + 1)));
      icon->set_quality(k);
      icon->set_tip("a tooltip of the reward " + std::to_string(k));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void fill(plat::bind::ObservableList<TaskItem>& list, const std::vector<Proto::ActivityTask>& rows) {
  std::size_t used = 0;
  for (const Proto::ActivityTask& row : rows) {
    if (TaskItem* item = list.ptrAt(used)) {
      item->Refresh(row, "FestivalAct_bench", false, true);
    } else {
      list.add(std::make_shared<TaskItem>(row, "FestivalAct_bench", false, true));
    }
    ++used;
  }
}

void TaskRowsFirstRefresh(benchmark::State& state) {
  const auto rows = taskRows();
  for (auto _ : state) {
    plat::bind::ObservableList<TaskItem> list;
    fill(list, rows);
    benchmark::DoNotOptimize(list.size());
    state.PauseTiming();
    list.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(TaskRowsFirstRefresh);

void TaskRowsSecondIdenticalRefresh(benchmark::State& state) {
  const auto rows = taskRows();
  plat::bind::ObservableList<TaskItem> list;
  fill(list, rows);
  for (auto _ : state) {
    fill(list, rows);
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(TaskRowsSecondIdenticalRefresh);

}  // namespace
