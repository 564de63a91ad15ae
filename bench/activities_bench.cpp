// The activities manager's two busiest replies and the activity rows, each beside
// a baseline in the same run:
// - a row push (3203) of 50 task rows into a festival list of 20 activities of
//   200 task rows each, against parsing the push alone; aim: at most 3x.
// - the festival list (3201) of 20 activities of 200 task rows built into its
//   entries, against parsing the reply alone; aim: at most 2x.
// - a second identical refresh of 200 task rows with four reward icons each, in
//   place, against building the 200 rows the first time; aim: at most 0.2x (a
//   property notifies only on a change, the icon cells are kept).
// Repeated 5 times (min, mean and median); recorded in bench/README.md.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/TaskItem.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "platform/bind/Collection.h"
#include "proto/Client.pb.h"
#include "tests/support/ActivityWire.h"

namespace {

constexpr int kActivities = 20;
constexpr int kRows = 200;
constexpr int kPushed = 50;

std::string activityName(int a) { return "festival_" + std::to_string(a); }

// 20 activities of 200 task rows in every state, sub-tabs by tens.
std::vector<std::uint8_t> bigList() {
  Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO m;
  *m.mutable_result() = testing_support::resultOf(true);
  m.mutable_act_info()->set_index(3000);
  for (int a = 0; a < kActivities; ++a) {
    std::vector<Proto::ActivityTask> tasks;
    for (int r = 0; r < kRows; ++r) tasks.push_back(testing_support::actTask(r, (r * 7) % 3, std::to_string(r / 10)));
    *m.mutable_act_info()->add_activaty() = testing_support::festivalActivity(a * 10, activityName(a), tasks);
  }
  m.set_activity_showname("Festival");
  return testing_support::sizedBody(m).data();
}

// 50 rows spread over the activities, each to another state.
std::vector<std::uint8_t> bigPush() {
  std::vector<std::pair<std::string, Proto::ActivityTask>> rows;
  for (int i = 0; i < kPushed; ++i) {
    const int row = (i * 37) % kRows;
    rows.emplace_back(activityName((i * 7) % kActivities), testing_support::actTask(row, ((row * 7) % 3 + 1) % 3));
  }
  return testing_support::sizedBody(testing_support::taskPush(rows)).data();
}

template <class Message>
void parseOnly(benchmark::State& state, const std::vector<std::uint8_t>& body) {
  for (auto _ : state) {
    Corvane::Net::ByteBuffer b{std::vector<std::uint8_t>(body)};
    auto message = Corvane::Net::ProtoBody::read<Message>(b);
    benchmark::DoNotOptimize(message);
  }
}

void BM_ListParseOnly(benchmark::State& state) {
  parseOnly<Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO>(state, bigList());
}

void BM_ListBuild(benchmark::State& state) {
  const auto body = bigList();
  for (auto _ : state) {
    Corvane::Net::ByteBuffer b{std::vector<std::uint8_t>(body)};
    FestivalActivityManager::GetAllActivity_Rsp(b);
    benchmark::DoNotOptimize(FestivalActivityManager::allActivitys.data());
  }
  FestivalActivityManager::ResetForTests();
}

void BM_PushParseOnly(benchmark::State& state) { parseOnly<Proto::UpdateTask>(state, bigPush()); }

void BM_PushApply(benchmark::State& state) {
  {
    const auto list = bigList();
    Corvane::Net::ByteBuffer b{std::vector<std::uint8_t>(list)};
    FestivalActivityManager::GetAllActivity_Rsp(b);
  }
  const auto body = bigPush();
  for (auto _ : state) {
    Corvane::Net::ByteBuffer b{std::vector<std::uint8_t>(body)};
    FestivalActivityManager::PushActivityTask(b);
  }
  FestivalActivityManager::ResetForTests();
}

constexpr int kIcons = 4;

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

BENCHMARK(BM_PushParseOnly)->Repetitions(5);
BENCHMARK(BM_PushApply)->Repetitions(5);
BENCHMARK(BM_ListParseOnly)->Repetitions(5);
BENCHMARK(BM_ListBuild)->Repetitions(5);
