// The guide trigger engine against plain code doing the same work:
// - a broadcast of a hot event without arguments (the orbit camera's E_WhenCamerRotateEnd,
//   raised every frame) to N live triggers, each testing three passing conditions and
//   running no action, against N plain listeners reading the same three values; with the
//   heap allocations per broadcast (aim: none; time at 1,000 within 3x);
// - reading N triggers of five events, five conditions and five actions each from their
//   object-file bytes against reading the same bytes into the object-file tree alone
//   (aim: within 2x at 2,000, linear); the guide's own limits refuse a file beyond 1 MiB,
//   so this reads with limits wide enough for 20,000;
// - activating (and releasing) 1,000 such triggers against adding (and removing) 5,000
//   plain listeners, as many as their events register (aim: within 2x).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/Messenger.h"
#include "guide/trigger/ListenedEvents.h"
#include "guide/trigger/StateConditions.h"
#include "guide/trigger/TriggerManager.h"
#include "platform/nrbf/ObjectForm.h"
#include "platform/nrbf/Reader.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "tests/support/Harness.h"

using bench_support::allocations;
using Corvane::Trigger::Trigger;
using Corvane::Trigger::TriggerManager;

namespace {

// The three conditions' reads, by hand.
struct PlainReader {
  long passed = 0;
  void heard() {
    if (!MissionManager::localGuideMissionDic.contains(2025) && !BattleSceneBehaviour::PauseTime() &&
        !BattleManager::driveShipguide1)
      ++passed;
  }
};

// One hot broadcast, out of line so that a profile can take its cost alone
// (valgrind --tool=callgrind --toggle-collect='*broadcastHot*').
[[gnu::noinline]] void broadcastHot() { Messenger::Broadcast(EGameEvent::E_WhenCamerRotateEnd); }

std::shared_ptr<Trigger> hotTrigger() {
  auto t = std::make_shared<Trigger>();
  t->sid = 2001;
  t->events = {std::make_shared<WhenCamerRotateEnd>()};
  auto local = std::make_shared<HasNotLocalMission>();
  local->sid = 2025;
  auto paused = std::make_shared<BattleTimeStateComparison>();
  paused->State = false;
  auto drive = std::make_shared<CanGuideDriveShip>();
  drive->guideIndex = 1;
  t->conditions = {local, paused, drive};
  return t;
}

void BM_HotEventToTriggers(benchmark::State& state) {
  Messenger::ResetForTests();
  std::vector<std::shared_ptr<Trigger>> triggers;
  for (long i = 0; i < state.range(0); ++i) {
    triggers.push_back(hotTrigger());
    triggers.back()->init();
  }
  const long before = allocations.load();
  for (auto _ : state) broadcastHot();
  state.counters["allocs_per_broadcast"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  for (const auto& t : triggers) t->release();
  Messenger::ResetForTests();
}
BENCHMARK(BM_HotEventToTriggers)->Arg(10)->Arg(100)->Arg(1000);

void BM_HotEventToPlainListeners(benchmark::State& state) {
  Messenger::ResetForTests();
  std::vector<PlainReader> readers(static_cast<std::size_t>(state.range(0)));
  for (auto& r : readers) Messenger::AddListener(EGameEvent::E_WhenCamerRotateEnd, &r, &PlainReader::heard);
  const long before = allocations.load();
  for (auto _ : state) broadcastHot();
  state.counters["allocs_per_broadcast"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(readers.front().passed);
  Messenger::ResetForTests();
}
BENCHMARK(BM_HotEventToPlainListeners)->Arg(10)->Arg(100)->Arg(1000);

// Five events (two kinds), five conditions and five actions per trigger.
TriggerManager::TriggerList fileList(long count) {
  RegisterListenedEvents();
  RegisterStateConditions();
  TriggerManager::TriggerList list;
  for (long i = 0; i < count; ++i) {
    auto t = std::make_shared<Trigger>();
    t->id = static_cast<std::int32_t>(i);
    t->sid = 2001;
    t->nodeName = "Node" + std::to_string(i % 50);
    for (int k = 0; k < 5; ++k) {
      if (k % 2) {
        auto plot = std::make_shared<WhenSelectedPlot>();
        plot->m_x = k;
        t->events.push_back(plot);
      } else {
        t->events.push_back(std::make_shared<WhenCamerRotateEnd>());
      }
      auto local = std::make_shared<HasNotLocalMission>();
      local->sid = static_cast<std::int16_t>(k);
      t->conditions.push_back(local);
      t->actions.push_back(std::make_shared<Corvane::Trigger::Action>());
    }
    list.push_back(t);
  }
  return list;
}

plat::nrbf::Limits wideLimits() {
  plat::nrbf::Limits l = TriggerManager::limits();
  l.maxBytes = std::size_t{1} << 30;
  l.maxValues = 100'000'000;
  return l;
}

void BM_ReadTriggers(benchmark::State& state) {
  const std::string bytes = plat::nrbf::toBytes(fileList(state.range(0))).bytes;
  for (auto _ : state) {
    auto decoded = plat::nrbf::fromBytes<TriggerManager::TriggerList>(bytes, wideLimits());
    if (!decoded.ok()) state.SkipWithError(decoded.error.c_str());
    benchmark::DoNotOptimize(decoded.value);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadTriggers)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ReadTree(benchmark::State& state) {
  const std::string bytes = plat::nrbf::toBytes(fileList(state.range(0))).bytes;
  plat::nrbf::ReadOptions options{plat::nrbf::ClassAllowList::any(), wideLimits()};
  for (auto _ : state) {
    plat::nrbf::ReadResult tree = plat::nrbf::read(bytes, options);
    if (!tree.ok()) state.SkipWithError(tree.error.c_str());
    benchmark::DoNotOptimize(tree.root);
  }
}
BENCHMARK(BM_ReadTree)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ActivateTriggers(benchmark::State& state) {
  Messenger::ResetForTests();
  testing_support::Harness h;
  TriggerManager& engine = h.engine().CreateObject("universe").AddComponent<TriggerManager>();
  engine.triggers = fileList(state.range(0));
  Mission guide;
  guide.sid = 2001;
  guide.type = 1;
  guide.needValue = 1;
  for (auto _ : state) {
    engine.initOneTrigger(guide);
    for (const auto& t : *engine.triggers) t->release();
  }
  engine.triggers.reset();
  Messenger::ResetForTests();
}
BENCHMARK(BM_ActivateTriggers)->Arg(1000);

void BM_AddPlainListeners(benchmark::State& state) {
  Messenger::ResetForTests();
  std::vector<PlainReader> readers(static_cast<std::size_t>(state.range(0)) * 5);
  for (auto _ : state) {
    for (auto& r : readers) Messenger::AddListener(EGameEvent::E_WhenCamerRotateEnd, &r, &PlainReader::heard);
    for (auto& r : readers) Messenger::RemoveListener(EGameEvent::E_WhenCamerRotateEnd, &r, &PlainReader::heard);
  }
  Messenger::ResetForTests();
}
BENCHMARK(BM_AddPlainListeners)->Arg(1000);

}  // namespace
