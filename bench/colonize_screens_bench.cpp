// The colonize screens' hot paths, each beside a plain baseline in the same run:
// - a frame with the factory open on 20 stations, against the frame with only the
//   main screen up over the same player; aim: at most 1.5x.
// - that frame carrying the one-second refresh of 20 working rows, against the same
//   plain frame; aim: at most 10x.
// - a list refill of 20 and of 200 stations over the rows already listed, against
//   building the same rows afresh as the list shows them (the list emptied, a new row
//   per station with its widgets); aim: at most 1x. The row models alone, with no
//   widget, are timed too as a floor.
// - a frame with the colonize ship screen on a station with 2 refineries amid 30 hulks,
//   against the frame of the same ship and hulks in orbit with only the main screen up;
//   aim: at most 1.5x.
// Recorded (RelWithDebInfo, shared machine, load 11-15, three repetitions):
// - frame: 0.22-0.26 us against 0.20 us, about 1.1-1.3x (aim met); the extra is the
//   stage's ship model stepping with the engine.
// - frame with the refresh of 20 working rows: 1.39-1.47 us against the same plain
//   frame, about 7x (aim met).
// - refill: 20 stations 30-32 us against 515-535 us afresh with widgets (0.06x) and
//   125-127 us for the models alone (0.25x); 200 stations 330-340 us against
//   4.69-4.87 ms (0.07x) and 1.19-1.23 ms (0.28x) (aim met). Before, the list's scroll
//   view going back to its start walked each widget corner up to the root and back
//   (the refill was 169-179 us and 1.70-2.15 ms); the content bounds now carry the pose
//   down the rows. What is left is about half that walk (the poses and corners of some
//   15 widgets a row) and half the rows' texts (name, state label, captions).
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

// The rows built afresh as the shown list shows them: the list emptied, then a new row
// added per station, its widgets instantiated by the list's binding. The emptied rows'
// widgets go in a frame outside the timing.
void BM_PlainRowsAfresh(benchmark::State& state) {
  FactoryRig rig;
  ownStations(rig, static_cast<std::int32_t>(state.range(0)), false);
  rig.open();
  auto& rows = rig.model().ColonShipList;
  const auto stations = ColonizeManager::GetColonizeShipShow(false);
  for (auto _ : state) {
    rows.clear();
    for (const auto& station : stations) rows.add(std::make_shared<ColonizeShipButton>(station, nullptr, nullptr, false, false));
    state.PauseTiming();
    rig.frame();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainRowsAfresh)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// The row models alone, into a list no widget shows: a floor under the work above.
void BM_PlainRowModelsAfresh(benchmark::State& state) {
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
BENCHMARK(BM_PlainRowModelsAfresh)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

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
