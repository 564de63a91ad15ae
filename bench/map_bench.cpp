// The strategic map's hot paths, each beside a plain baseline in the same run:
// - an area push (4012) of 200 cells and 100 foreign marches into a model of 10,000
//   cells holding 0, 500, 2,000 or 5,000 other foreign marches (besides the 100 the
//   push re-times), against parsing the push's bytes alone; the march-id index is the
//   model's, so the cost stays flat in the count;
// - the entry (4001) of a 100 x 100 board held in place, against parsing it alone;
// - the window refresh of the cell views over 10,000 stored cells, against a walk of
//   the same cells through the window test alone;
// - one step of the countdown listener with 1,000 radars and 1,000 star gates,
//   against 2,000 plain callbacks doing the same arithmetic.
// The model is driven without a map scene except for the refresh; nothing queries physics.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "player/map/FleetMarch.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/map/SlgRecords.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/SlgMapunitControl.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MapWire.h"

namespace {

using Corvane::Net::ByteBuffer;

constexpr std::int32_t kSide = 100;
constexpr const char* kSelf = "A";

Proto::SlgGrid cell(std::int32_t x, std::int32_t y, const std::string& corps) {
  Proto::SlgGrid c;
  c.set_x(x);
  c.set_y(y);
  c.set_corps_id(corps);
  return c;
}

Proto::SlgMarch march(const std::string& id, std::int32_t x, std::int32_t y) {
  Proto::SlgMarch m;
  m.set_march_id(id);
  m.set_corps_id("B");
  m.set_start_x(x);
  m.set_start_y(y);
  m.set_end_x((x + 1) % kSide);
  m.set_end_y(y);
  m.set_total_time(30);
  m.set_start_time(-5);
  return m;
}

// The board: every cell own, so every march is in sight.
void holdBoard(Slg& model) {
  model.CurSlgType = SlgType::CorpsWar;
  model.selfCorpsID = kSelf;
  model.MaxX(kSide - 1);
  model.MaxY = kSide - 1;
  for (std::int32_t x = 0; x < kSide; ++x) {
    for (std::int32_t y = 0; y < kSide; ++y) {
      model.SlgAllGrid.insert_or_assign(GridPostion::KeyOf(x, y),
                                        std::make_shared<SlgGridInfo>(std::make_shared<Proto::SlgGrid>(cell(x, y, kSelf))));
    }
  }
}

std::vector<std::uint8_t> areaPush() {
  Proto::LOGIC_CLIENT_AOI_INFO m;
  m.set_war_type(1);
  m.set_info_num(1);
  for (std::int32_t i = 0; i < 200; ++i) *m.add_grid_info() = cell(i % kSide, i / kSide, kSelf);
  for (std::int32_t i = 0; i < 100; ++i) *m.add_march_info() = march("pushed_" + std::to_string(i), i, 10);
  return testing_support::mapReply(4012, m);
}

struct ManagerStage {
  ManagerStage() {
    Slg::ResetForTests();
    testing_support::installMapManager();
  }
  ~ManagerStage() {
    testing_support::uninstallMapManager();
    Slg::ResetForTests();
  }
};

void BM_AreaPush(benchmark::State& state) {
  ManagerStage stage;
  Slg& model = Slg::instance();
  holdBoard(model);
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    model.OtherFleets.push_back(std::make_shared<FleetMarch>(march("held_" + std::to_string(i), 50, 50)));
  }
  for (std::int32_t i = 0; i < 100; ++i) {
    model.OtherFleets.push_back(std::make_shared<FleetMarch>(march("pushed_" + std::to_string(i), i, 10)));
  }
  const std::vector<std::uint8_t> bytes = areaPush();
  for (auto _ : state) {
    SlgManager::Info_num = 0;
    testing_support::deliverMapReply(bytes);
  }
  state.counters["foreign"] = static_cast<double>(model.OtherFleets.size());
}
BENCHMARK(BM_AreaPush)->Arg(0)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_PlainAreaPush(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = areaPush();
  for (auto _ : state) {
    ByteBuffer reply{std::vector<std::uint8_t>(bytes)};
    benchmark::DoNotOptimize(Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_AOI_INFO>(reply));
  }
}
BENCHMARK(BM_PlainAreaPush)->Unit(benchmark::kMicrosecond);

std::vector<std::uint8_t> entry() {
  Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG m;
  m.mutable_result_info()->set_is_success(true);
  m.set_slg_warid("war-1");
  m.set_slg_wartype(3);
  m.set_max_x(kSide - 1);
  m.set_max_y(kSide - 1);
  for (std::int32_t x = 0; x < kSide; ++x) {
    for (std::int32_t y = 0; y < kSide; ++y) *m.add_grid() = cell(x, y, (x + y) % 3 ? kSelf : "B");
  }
  return testing_support::mapReply(4001, m);
}

void BM_Entry(benchmark::State& state) {
  ManagerStage stage;
  const std::vector<std::uint8_t> bytes = entry();
  testing_support::deliverMapReply(bytes);  // the war is held: every later entry applies in place
  for (auto _ : state) testing_support::deliverMapReply(bytes);
  state.counters["cells"] = static_cast<double>(Slg::instance().SlgAllGrid.size());
}
BENCHMARK(BM_Entry)->Unit(benchmark::kMillisecond);

void BM_PlainEntry(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = entry();
  for (auto _ : state) {
    ByteBuffer reply{std::vector<std::uint8_t>(bytes)};
    benchmark::DoNotOptimize(Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG>(reply));
  }
}
BENCHMARK(BM_PlainEntry)->Unit(benchmark::kMillisecond);

// The map scene over a 100 x 100 board of stored cells, the window round (10, 10) and
// every view of the window made once.
struct RefreshStage {
  testing_support::MapSceneRig rig{kSide, kSide};
  ManagerStage manager;
  RefreshStage() {
    holdBoard(Slg::instance());
    SlgManager& map = *SlgManager::Find();
    map.m_minGrid = GridPostion(5, 5);
    map.m_maxGrid = GridPostion(15, 15);
    rig.units().RefreshMap();
  }
};

void BM_RefreshMap(benchmark::State& state) {
  RefreshStage stage;
  SlgMapunitControl& units = stage.rig.units();
  for (auto _ : state) units.RefreshMap();
}
BENCHMARK(BM_RefreshMap)->Unit(benchmark::kMicrosecond);

void BM_PlainInRangeWalk(benchmark::State& state) {
  RefreshStage stage;
  SlgMapunitControl& units = stage.rig.units();
  const SlgManager& map = *SlgManager::Find();
  for (auto _ : state) {
    std::int32_t inside = 0;
    for (const auto& [key, held] : Slg::instance().SlgAllGrid) {
      inside += units.InRange(*held->data, &map.m_minGrid, &map.m_maxGrid) ? 1 : 0;
    }
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(BM_PlainInRangeWalk)->Unit(benchmark::kMicrosecond);

constexpr std::int32_t kTickers = 1000;
constexpr float kForever = 1.0e9f;

void BM_ListenerStep(benchmark::State& state) {
  Slg::ResetForTests();
  testing_support::Harness h;
  auto& listener = h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  Slg& model = Slg::instance();
  for (std::int32_t i = 0; i < kTickers; ++i) {
    auto radar = std::make_shared<Radar>();
    radar->x = i / kSide;
    radar->y = i % kSide;
    radar->remainTime = kForever;
    model.SlgRadar.insert_or_assign(radar->key(), radar);
    radar->StartTicking();
    auto gate = std::make_shared<StarGate>();
    gate->x = i / kSide + 50;
    gate->y = i % kSide;
    gate->time = kForever;
    model.slgStargate.insert_or_assign(gate->key(), gate);
    gate->StartTicking();
  }
  for (auto _ : state) listener.FixedUpdate();
  state.counters["ticks"] = static_cast<double>(listener.RadarUpdate.liveCount() + listener.StarGateUpdate.liveCount());
  Slg::ResetForTests();
}
BENCHMARK(BM_ListenerStep)->Unit(benchmark::kMicrosecond);

void BM_PlainCallbacks(benchmark::State& state) {
  std::vector<float> left(2 * kTickers, kForever);
  std::vector<std::function<void()>> callbacks;
  for (float& value : left) callbacks.emplace_back([&value] { value -= 0.02f; });
  for (auto _ : state) {
    for (const auto& callback : callbacks) callback();
    benchmark::DoNotOptimize(left.data());
  }
}
BENCHMARK(BM_PlainCallbacks)->Unit(benchmark::kMicrosecond);

}  // namespace
