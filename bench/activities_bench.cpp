// The activities manager's two busiest replies, each beside parsing its body
// alone in the same run:
// - a row push (3203) of 50 task rows into a festival list of 20 activities of
//   200 task rows each, against parsing the push alone; aim: at most 3x.
// - the festival list (3201) of 20 activities of 200 task rows built into its
//   entries, against parsing the reply alone; aim: at most 2x.
// Repeated 5 times (min, mean and median); recorded in bench/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "commerce/activity/FestivalActivityManager.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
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

}  // namespace

BENCHMARK(BM_PushParseOnly)->Repetitions(5);
BENCHMARK(BM_PushApply)->Repetitions(5);
BENCHMARK(BM_ListParseOnly)->Repetitions(5);
BENCHMARK(BM_ListBuild)->Repetitions(5);
