// The colonize screens' hot paths, each beside a plain baseline in the same run:
// - a frame with the factory open on 20 stations, against the frame with only the
//   main screen up over the same player; aim: at most 1.5x.
// - that frame carrying the one-second refresh of 20 working rows, against the same
//   plain frame; aim: at most 10x.
// - a list refill of 20 and of 200 stations over the rows already listed, against
//   building the same rows afresh into a new list; aim: at most 1x.
// - a frame with the colonize ship screen on a station with 2 refineries amid 30 hulks,
//   against the frame of the same ship and hulks in orbit with only the main screen up;
//   aim: at most 1.5x.
// Recorded (RelWithDebInfo, shared machine, load 11-14, three repetitions):
// - frame: 0.22-0.23 us against 0.20-0.28 us, about 1.1x (aim met); the extra is the
//   stage's ship model stepping with the engine.
// - frame with the refresh of 20 working rows: 1.47-1.55 us against the same plain
//   frame, about 7x (aim met).
// - refill: 20 stations 169-179 us against 126-130 us afresh, about 1.4x; 200 stations
//   1.88-2.15 ms against 1.25-1.31 ms, about 1.5-1.6x (aim of 1x missed). Both sides
//   pay the rows' texts (name, state label, captions); the refill also pays the list's
//   scroll view going back to its start, which measures the bounds of every row's
//   widgets, and the selection and sort of the refill.
// - ship screen frame (load 16-18, three repetitions): 15.3-15.7 us against 14.7-16.1 us,
//   about 1.0x (aim met); both sides pay the 30 hulk objects' updates in the engine;
//   the screen adds its bound texts and two refinery rows, which change only on events.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "hub/scene/SceneComponents.h"
#include "tests/strategy/colonize/FactoryRig.h"
#include "tests/strategy/colonize/ShipScreenRig.h"

namespace {

using factory_testing::FactoryRig;

// Stations of three kinds over five levels; with `working` each runs a long upgrade.
void ownStations(FactoryRig& rig, std::int32_t count, bool working) {
  for (std::int32_t uid = 1; uid <= count; ++uid) {
    auto station = rig.own(uid, static_cast<std::int8_t>(1 + uid % 3), 1 + uid % 5);
    if (!working) continue;
    auto job = std::make_shared<ColonizeShipUpgradeEvent>();
    job->shipUid = uid;
    job->InitEvent(1 << 20, 1 << 20);
    station->colonizeUpgradeEvent = job;
  }
}

void BM_FactoryFrame(benchmark::State& state) {
  FactoryRig rig;
  ownStations(rig, 20, false);
  rig.open();
  for (auto _ : state) rig.frame();
  state.counters["rows"] = static_cast<double>(rig.model().ColonShipList.size());
}
BENCHMARK(BM_FactoryFrame)->Unit(benchmark::kMicrosecond);

void BM_FactoryFrameWithRefresh(benchmark::State& state) {
  FactoryRig rig;
  ownStations(rig, 20, true);
  rig.open();
  for (auto _ : state) {
    rig.model().RefreshProcessing();
    rig.frame();
  }
  state.counters["working"] = static_cast<double>(rig.model().upgradingButtons.size());
}
BENCHMARK(BM_FactoryFrameWithRefresh)->Unit(benchmark::kMicrosecond);

void BM_PlainMainScreenFrame(benchmark::State& state) {
  FactoryRig rig;
  ownStations(rig, 20, false);
  rig.startManager();
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  for (auto _ : state) rig.frame();
}
BENCHMARK(BM_PlainMainScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_FactoryListRefill(benchmark::State& state) {
  FactoryRig rig;
  ownStations(rig, static_cast<std::int32_t>(state.range(0)), false);
  rig.open();
  for (auto _ : state) rig.model().RefreshShipList();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FactoryListRefill)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PlainRowsAfresh(benchmark::State& state) {
  FactoryRig rig;
  ownStations(rig, static_cast<std::int32_t>(state.range(0)), false);
  const auto stations = ColonizeManager::GetColonizeShipShow(false);
  for (auto _ : state) {
    plat::bind::ObservableList<ColonizeShipButton> rows;
    for (const auto& station : stations) rows.add(std::make_shared<ColonizeShipButton>(station, nullptr, nullptr, false, false));
    benchmark::DoNotOptimize(rows.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainRowsAfresh)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// The ship screen's rig: station 42 defending home with both refineries placed, the
// player holding 30 small hulks, which the model in orbit shows around itself.
constexpr int kShipScreenHulks = 30;
void placeRefineriesAmidHulks(colonize_tests::ShipScreenRig& rig) {
  RegisterSceneComponents();  // the hulks' template components
  rig.place(RefineBuilding::REFINE_TYPE_CRYSTAL, -5.0f);
  rig.place(RefineBuilding::REFINE_TYPE_METAL, 5.0f);
  auto& hulks = Player::player->DebrisList;
  hulks.clear();
  for (int i = 0; i < kShipScreenHulks; ++i) {
    SpaceHulk hulk;
    hulk.uid = 900 + i;
    hulk.tonsLevel = 1;
    hulk.x = static_cast<float>(i % 6) * 4.0f;
    hulk.z = static_cast<float>(i / 6) * 4.0f;
    hulks.push_back(hulk);
  }
}

void BM_ShipScreenFrame(benchmark::State& state) {
  colonize_tests::ShipScreenRig rig;
  placeRefineriesAmidHulks(rig);
  rig.open();
  for (auto _ : state) rig.frame();
  state.counters["refineries"] = static_cast<double>(rig.model().refineList.size());
  state.counters["hulks"] = static_cast<double>(rig.orbit ? rig.orbit->debrisList.size() : 0);
}
BENCHMARK(BM_ShipScreenFrame)->Unit(benchmark::kMicrosecond);

// The same ship in orbit amid the same hulks with only the main screen up.
void BM_PlainMainScreenOrbitFrame(benchmark::State& state) {
  colonize_tests::ShipScreenRig rig;
  placeRefineriesAmidHulks(rig);
  ColonizeShipBehaviour* ship = rig.putInOrbit(rig.station);
  if (ship) ship->initSpaceHulk();
  rig.startManager();
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  for (auto _ : state) rig.frame();
  state.counters["hulks"] = static_cast<double>(ship ? ship->debrisList.size() : 0);
}
BENCHMARK(BM_PlainMainScreenOrbitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
