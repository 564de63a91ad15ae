// The mission manager's progress pushes, the achievement order and the daily rows'
// refresh, each beside a plain baseline in the same run:
// - 10,000 progress records (1089 pushes of ten) into maps of 100 and 1,000 missions
//   with 0 and 50 listeners on E_missionsChange, against the same work done plainly
//   (the records read, one stable sort of (rank, row id) pairs per record, a plain
//   callback per listener); aim: at most 2x.
// - SortAchieve of 100, 500 and 2,000 achievements against a stable sort of (key, row
//   id) pairs; aim: at most 1.5x.
// - a second identical refresh of the daily tab's 200 rows against a refresh that
//   changes every row; aim: at most 0.2x (nothing changed: no sort, no row texts).
// Repeated 5 times (min, mean and median); recorded in bench/README.md.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "guide/missions/AllAchieves_View.h"
#include "guide/missions/DailyMissions_View.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/MissionWire.h"

namespace {

constexpr int kPushes = 1000;
constexpr int kPerPush = 10;
constexpr std::int16_t kFirstSid = 1000;

// Missions kFirstSid.. of the daily type, goal 10, every one held by the player.
struct MissionStage {
  explicit MissionStage(int missions) : count(missions) {
    for (int i = 0; i < missions; ++i) {
      auto m = player_tests::row<Mission>(static_cast<std::int16_t>(kFirstSid + i));
      m->type = MissionManager::kDailyMission;
      m->needValue = 10;
      m->resType = 1;
      m->metal = 100 + i;
      rig.tables->missionSample.Add(m);
    }
    rig.makePlayer().Missions(std::make_shared<Player::MissionMap>());
    manager.RegistNetHandler();
    // Held through refreshes of at most 100 records (the count is a signed byte).
    for (int first = 0; first < missions; first += 100) {
      std::vector<mission_wire::Record> some;
      for (int i = first; i < std::min(missions, first + 100); ++i)
        some.push_back({static_cast<std::int16_t>(kFirstSid + i), i % 10});
      dispatch(mission_wire::refresh(some));
    }
    // The pushes: ten records each, row ids walking the map, values moving on.
    for (int p = 0; p < kPushes; ++p) {
      std::vector<mission_wire::Record> ten;
      for (int r = 0; r < kPerPush; ++r) {
        const int n = p * kPerPush + r;
        ten.push_back({static_cast<std::int16_t>(kFirstSid + (n * 7) % missions), n % 12});
      }
      pushes.push_back(mission_wire::reply(1089, mission_wire::refresh(ten)));
    }
  }
  ~MissionStage() { MissionManager().UnInitialize(); }

  static void dispatch(const mission_wire::Bytes& body) {
    Corvane::Net::ByteBuffer b(mission_wire::reply(1089, body));
    const std::int16_t id = b.readShort();
    GeneralManager::FindHandler(id)(id, b);
  }

  player_tests::PlayerRig rig;
  MissionManager manager;
  int count;
  std::vector<std::vector<std::uint8_t>> pushes;
};

void ProgressPushes(benchmark::State& state) {
  MissionStage stage(static_cast<int>(state.range(0)));
  std::vector<Messenger::Subscription> subs;
  int heard = 0;
  for (int i = 0; i < state.range(1); ++i) {
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_missionsChange,
        Listener<std::shared_ptr<Player::MissionMap>>(&stage, "bench" + std::to_string(i),
                                                      [&heard](const std::shared_ptr<Player::MissionMap>&) { ++heard; })));
  }
  const auto handler = GeneralManager::FindHandler(1089);
  for (auto _ : state) {
    for (const auto& push : stage.pushes) {
      Corvane::Net::ByteBuffer b(push, 0, static_cast<int>(push.size()));
      const std::int16_t id = b.readShort();
      handler(id, b);
    }
  }
  benchmark::DoNotOptimize(heard);
  state.SetItemsProcessed(state.iterations() * kPushes * kPerPush);
}

// The same records read from the same bytes into plain records, one stable sort of
// (rank, row id) pairs per record and a plain callback per listener.
void ProgressPushesPlain(benchmark::State& state) {
  MissionStage stage(static_cast<int>(state.range(0)));
  struct Plain {
    std::int16_t sid;
    std::int32_t value, needValue;
    bool picked;
  };
  std::vector<Plain> records;
  for (int i = 0; i < stage.count; ++i) records.push_back({static_cast<std::int16_t>(kFirstSid + i), 0, 10, false});
  std::vector<std::function<void()>> listeners;
  int heard = 0;
  for (int i = 0; i < state.range(1); ++i) listeners.emplace_back([&heard] { ++heard; });
  std::vector<std::pair<int, std::int16_t>> order;
  for (auto _ : state) {
    for (const auto& push : stage.pushes) {
      Corvane::Net::ByteBuffer b(push, 0, static_cast<int>(push.size()));
      b.readShort();
      const int n = b.readByte();
      for (int r = 0; r < n; ++r) {
        const std::int16_t sid = b.readShort();
        b.readBool();
        b.readByte();
        const std::int32_t value = b.readInt();
        const bool picked = b.readBool();
        Plain& rec = records[static_cast<std::size_t>(sid - kFirstSid)];
        rec.value = value;
        rec.picked = picked;
        for (const auto& listener : listeners) listener();
        order.clear();
        for (const Plain& p : records) order.emplace_back(p.picked ? 0 : (p.value >= p.needValue ? 3 : 2), p.sid);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& c) { return a.first != c.first ? a.first > c.first : a.second < c.second; });
        benchmark::DoNotOptimize(order.data());
      }
    }
  }
  benchmark::DoNotOptimize(heard);
  state.SetItemsProcessed(state.iterations() * kPushes * kPerPush);
}

// Achievements 1.. of three kinds with goals 1 to 20, progress and claims spread.
struct AchieveStage {
  explicit AchieveStage(int count) {
    rig.makePlayer();
    auto map = std::make_shared<Player::AchievementMap>();
    for (int i = 0; i < count; ++i) {
      auto a = std::make_shared<Achievement>();
      a->sid = static_cast<std::int16_t>(i + 1);
      a->type = static_cast<std::uint8_t>(1 + i % 3);
      a->needValue = 1 + (i * 13) % 20;
      a->value = (i * 7) % 25;
      a->HasGet = i % 9 == 0;
      map->insert_or_assign(a->sid, a);
    }
    Player::player->Achievments(map);
  }
  player_tests::PlayerRig rig;
};

void SortAchieveBench(benchmark::State& state) {
  AchieveStage stage(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(AllAchieves_Model::SortAchieve());
}

void SortAchievePlain(benchmark::State& state) {
  AchieveStage stage(static_cast<int>(state.range(0)));
  std::vector<std::pair<float, std::int16_t>> keys;
  for (auto _ : state) {
    keys.clear();
    for (const auto& [sid, a] : *Player::player->Achievments()) {
      keys.emplace_back(a->HasGet ? -1.0f : static_cast<float>(a->value) / static_cast<float>(a->needValue), sid);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second > b.second; });
    benchmark::DoNotOptimize(keys.data());
  }
}

// The daily tab's 200 rows refreshed from the player's map: arg 1 alternates two maps
// whose every mission differs (each row changes), arg 0 refreshes the same map again.
void DailyRowsRefresh(benchmark::State& state) {
  constexpr int kRows = 200;
  MissionStage stage(kRows);
  auto other = std::make_shared<Player::MissionMap>();
  for (const auto& [sid, m] : *Player::player->Missions()) {
    auto copy = std::make_shared<Mission>(*m);
    copy->value = (m->value + 5) % 10;
    copy->metal = m->metal * 1000 + 1;
    other->insert_or_assign(sid, copy);
  }
  std::shared_ptr<Player::MissionMap> maps[2] = {Player::player->Missions(), other};
  DailyMissions_Model model{plat::Ref<DailyMissions_View>()};
  model.refreshMissions();
  if (model.DailyMissionList.size() != static_cast<std::size_t>(kRows)) state.SkipWithError("the rows were not built");
  const bool changing = state.range(0) != 0;
  int turn = 0;
  for (auto _ : state) {
    if (changing) Player::player->Missions(maps[++turn % 2]);
    model.refreshMissions();
  }
  benchmark::DoNotOptimize(model.DailyMissionList.size());
}

// The fastest repetition beside the mean and median.
double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

}  // namespace

BENCHMARK(ProgressPushes)->ArgsProduct({{100, 1000}, {0, 50}})->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
BENCHMARK(ProgressPushesPlain)->ArgsProduct({{100, 1000}, {0, 50}})->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
BENCHMARK(SortAchieveBench)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
BENCHMARK(SortAchievePlain)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
BENCHMARK(DailyRowsRefresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
