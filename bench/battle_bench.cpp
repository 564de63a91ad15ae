// Whole battle steps of the skirmish scenario (mixed cannon, laser and missile ships, the
// AI with its physics queries, shots and soft touch) at 50 to 800 ships per side, no state
// hash (nor in the tick and replay cases below). Counters: "steps_per_s", and
// "x_real_time", the multiple of real time at the battle's 0.02 s step (50 steps a
// second); "rss_mb", the process's resident memory after the steps. The second argument
// ("index") is 1 when the units' queries go through the battle's grid index, 0 when they
// go to the physics world, so both paths are timed in one run.
// BM_StepScaling times steps at 100, 200, 400 and 800 a side on each path and flags
// ("flagged" 1) a doubling of the ships that makes a step more than 2.3 times as slow.
// Its rings have fixed radii, so each doubling doubles every unit's neighbours too;
// BM_StepScalingSpread grows the rings with the ships (radii times ships / 100), so the
// ships stand as far apart at every size and the rows show the cost per unit.
// The tick alone over as many entries that do nothing; BM_TickScaling flags ("flagged"
// 1) a doubling of the entries that makes a tick more than 2.3 times as slow.
// The replay of a recorded battle fast-forwarded: 3000 steps at 200 ships per side, goal
// at least 100 times real time, on both paths.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <memory>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FightInterface.h"
#include "battle/units/UnitQueries.h"
#include "platform/core/Behaviour.h"
#include "tests/support/Skirmish.h"
#include "battle/guards/GuardDestoryAction.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/StateHash.h"
#include "battle/session/ReplayReport.h"
#include "battle/session/UnitActions.h"
#include "battle/session/record/RecordActions.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"

namespace {

constexpr double kRealTimeStepsPerSecond = 50.0;
// Steps run before timing: the jump-in is over and the sides are engaged.
constexpr int kWarmUpSteps = 150;
constexpr int kReplaySteps = 3000;
constexpr double kDoublingLimit = 2.3;

void realTimeCounters(benchmark::State& state, double steps) {
  state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["x_real_time"] = benchmark::Counter(steps / kRealTimeStepsPerSecond, benchmark::Counter::kIsRate);
}

// The benchmarks measure steps without the per-step state hash (the desync check's).
struct NoStepHashes {
  NoStepHashes() { BattleStepHashes::SetEnabled(false); }
  ~NoStepHashes() { BattleStepHashes::SetEnabled(true); }
};

// The units' queries through the grid index or through the world while it lives; with the
// index, the contact pairs from its cells or from Bullet's search.
struct QueryPath {
  explicit QueryPath(bool indexed, bool indexContacts = true) : before(UnitQueries::settings()) {
    UnitQueries::settings().useIndex = indexed;
    UnitQueries::settings().indexContacts = indexContacts;
  }
  ~QueryPath() { UnitQueries::settings() = before; }
  UnitQueries::Settings before;
};

// The process's resident memory in MB (0 where /proc is missing).
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

void BM_BattleStep(benchmark::State& state) {
  NoStepHashes noHashes;
  QueryPath path(state.range(1) != 0);
  testing_support::BattleRig rig;
  testing_support::Skirmish skirmish(rig);
  skirmish.Build({7, int(state.range(0))});
  for (int i = 0; i < kWarmUpSteps; ++i) skirmish.Step();
  for (auto _ : state) skirmish.Step();
  realTimeCounters(state, double(state.iterations()));
  state.counters["units_left"] = double(BattleSceneBehaviour::Attackers.size() + BattleSceneBehaviour::Defenders.size());
  state.counters["rss_mb"] = residentMegabytes();
  skirmish.Clear();
}

// Seconds per step of the skirmish at that many a side, after the warm-up.
double secondsPerStep(int perSide, int steps, float ringScale) {
  testing_support::BattleRig rig;
  testing_support::Skirmish skirmish(rig);
  skirmish.Build({.seed = 7, .perSide = perSide, .ringScale = ringScale});
  for (int i = 0; i < kWarmUpSteps; ++i) skirmish.Step();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) skirmish.Step();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / steps;
  skirmish.Clear();
  return seconds;
}

// The step times at 100 to 800 a side and the worst doubling; spread: the rings grow with
// the ships.
void stepScaling(benchmark::State& state, bool spread) {
  static constexpr int kPerSide[] = {100, 200, 400, 800};
  NoStepHashes noHashes;
  QueryPath path(state.range(0) != 0);
  double worst = 0.0;
  for (auto _ : state) {
    double previous = 0.0;
    for (int perSide : kPerSide) {
      const double seconds = secondsPerStep(perSide, 100, spread ? float(perSide) / 100.0f : 1.0f);
      state.counters["ms_at_" + std::to_string(perSide)] = seconds * 1000.0;
      if (previous > 0.0) worst = std::max(worst, seconds / previous);
      previous = seconds;
    }
  }
  state.counters["worst_doubling"] = worst;
  state.counters["flagged"] = worst > kDoublingLimit ? 1.0 : 0.0;
}

void BM_StepScaling(benchmark::State& state) { stepScaling(state, false); }
void BM_StepScalingSpread(benchmark::State& state) { stepScaling(state, true); }

// A tick-list entry that does nothing.
class NoOpEntry : public plat::Behaviour, public FightInterface {
 public:
  void C_FixedUpdate() override {}
};

// The rig with that many no-op entries in the tick list, the battle running.
class NoOpTick {
 public:
  explicit NoOpTick(int entries) {
    for (int i = 0; i < entries; ++i) {
      auto& entry = rig_.harness().engine().CreateObject("noop").AddComponent<NoOpEntry>();
      BattleSceneBehaviour::AddFightInfo(entry, entry);
    }
    rig_.Start();
  }
  ~NoOpTick() {
    BattleManager::sceneState = BattleState::BATTLE_END;
    BattleSceneBehaviour::ClearScene();
  }
  void Step() { rig_.Steps(1); }

 private:
  NoStepHashes noHashes_;
  testing_support::BattleRig rig_;
};

void BM_TickNoOps(benchmark::State& state) {
  NoOpTick tick(int(state.range(0)));
  for (auto _ : state) tick.Step();
  state.counters["entries"] = double(BattleSceneBehaviour::FightInfoCount());
}

// Seconds per tick over that many no-op entries.
double secondsPerTick(int entries, int ticks) {
  NoOpTick tick(entries);
  for (int i = 0; i < 50; ++i) tick.Step();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < ticks; ++i) tick.Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / ticks;
}

void BM_TickScaling(benchmark::State& state) {
  static constexpr int kEntries[] = {100, 200, 400, 800};
  double worst = 0.0;
  for (auto _ : state) {
    double previous = 0.0;
    for (int entries : kEntries) {
      const double seconds = secondsPerTick(entries, 2000);
      if (previous > 0.0) worst = std::max(worst, seconds / previous);
      previous = seconds;
    }
  }
  state.counters["worst_doubling"] = worst;
  state.counters["flagged"] = worst > kDoublingLimit ? 1.0 : 0.0;
}

void BM_ReplayFastForward(benchmark::State& state) {
  NoStepHashes noHashes;
  QueryPath path(state.range(1) != 0, state.range(2) != 0);
  testing_support::BattleRig rig;
  testing_support::Skirmish skirmish(rig);
  const int perSide = int(state.range(0));
  skirmish.Build({7, perSide});
  testing_support::SkirmishResult live = skirmish.Run(kReplaySteps);
  std::shared_ptr<BattleRecord> record = skirmish.record();
  double steps = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    skirmish.Build({7, perSide, record});
    state.ResumeTiming();
    for (int i = 0; i < live.steps; ++i) skirmish.Step();
    steps += double(live.steps);
  }
  realTimeCounters(state, steps);
  state.counters["recorded_actions"] = double(record ? record->actions.size() : 0);
  skirmish.Clear();
}

}  // namespace

BENCHMARK(BM_BattleStep)
    ->ArgsProduct({{50, 100, 200, 400, 800}, {1, 0}})
    ->ArgNames({"", "index"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TickNoOps)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TickScaling)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepScaling)->ArgName("index")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepScalingSpread)
    ->ArgName("index")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ReplayFastForward)
    ->Args({200, 1, 1})
    ->Args({200, 1, 0})
    ->Args({200, 0, 0})
    ->ArgNames({"", "index", "index_contacts"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The battle record's byte form: a record of 10,000 mixed actions written and read, and
// a replay reply (1601) of two fleet sides carrying it, read through to the driver.

namespace {

constexpr int kRecordActions = 10000;

std::shared_ptr<BattleRecord> mixedRecord() {
  auto record = std::make_shared<BattleRecord>();
  for (int i = 0; i < kRecordActions - 1; ++i) {
    std::shared_ptr<ReAction> a;
    switch (i % 6) {
      case 0: a = std::make_shared<FleetJumpReAction>(i % 8, i % 2 == 0, plat::Vector3{float(i), 0, 300}); break;
      case 1: a = std::make_shared<PointFireReAction>(i); break;
      case 2: a = std::make_shared<FormationShipDestoryAction>(4, 1, i % 5, i % 7, 1, i % 2 == 0); break;
      case 3: a = std::make_shared<ShipDestoryAction>(i, false); break;
      case 4: a = std::make_shared<UseAmmoAction>(std::int16_t{30001}, plat::Vector3{0, 50, 0}, plat::Vector3{0, -1, 0}, plat::Vector3{0, 0, 1}); break;
      default: a = std::make_shared<GuardDestoryAction>(i, true); break;
    }
    a->frame = i / 4;
    record->actions.push_back(std::move(a));
  }
  record->actions.push_back(std::make_shared<ReplayEnd>());
  return record;
}

std::vector<std::uint8_t> recordBytes() {
  Corvane::Net::ByteBuffer out;
  mixedRecord()->bytesWrite(out);
  return out.byteArry();
}

void BM_RecordEncode(benchmark::State& state) {
  auto record = mixedRecord();
  for (auto _ : state) {
    Corvane::Net::ByteBuffer out;
    record->bytesWrite(out);
    benchmark::DoNotOptimize(out.length());
  }
  state.counters["actions_per_s"] = benchmark::Counter(double(state.iterations()) * kRecordActions, benchmark::Counter::kIsRate);
}

void BM_RecordDecode(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = recordBytes();
  for (auto _ : state) {
    Corvane::Net::ByteBuffer in{std::vector<std::uint8_t>(bytes)};
    benchmark::DoNotOptimize(BattleRecord::bytesRead(in)->actions.size());
  }
  state.counters["actions_per_s"] = benchmark::Counter(double(state.iterations()) * kRecordActions, benchmark::Counter::kIsRate);
}

void BM_ReplayReply10kActions(benchmark::State& state) {
  plat::log::setEcho(false);
  Corvane::Net::ByteBuffer body;
  body.writeBool(true);
  body.writeInt(7);
  body.writeByte(1);
  body.writeByte(1);
  for (int side = 0; side < 2; ++side) {
    body.writeUTF("id");
    body.writeUTF("name");
    body.writeInt(10);
    // An empty fleet block: uid, no formations, formation type, no ships.
    body.writeInt(side);
    body.writeByte(0);
    body.writeByte(0);
    body.writeByte(0);
  }
  mixedRecord()->bytesWrite(body);
  const std::vector<std::uint8_t> bytes = body.byteArry();
  for (auto _ : state) {
    Corvane::Net::ByteBuffer in{std::vector<std::uint8_t>(bytes)};
    ReplayReport::Bttle_Report(in);
  }
}

}  // namespace

BENCHMARK(BM_RecordEncode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayReply10kActions)->Unit(benchmark::kMicrosecond);
