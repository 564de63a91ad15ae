// The map screens' hot paths, each beside a plain baseline in the same run:
// - the cell HUD's war-avoid countdown pass over 10,000 known cells (a second off
//   each, then the selected cell's text), against a bare loop decrementing the same
//   records; aim: at most 2x.
// - an area push (4012) bringing 100 new foreign marches, each of which announces
//   E_SLG_REFRESH_LIST as it starts moving, with the map panel's attack list of 20
//   entries open (one RefreshList per announcement), against the same push with the
//   panel hidden (nobody listens) and the map shown alike, so that both draw the
//   same foreign fleets. Recorded (RelWithDebInfo, on a shared machine): 196-206 us
//   against 140-184 us, 1.1-1.4x (aim: at most 1.5x).
// - a map frame with the panel, its status bar, the HUD of a selected cell and the
//   mark pointers (four marks) on screen, against the same frame of the map alone
//   over the same board and fleets (their cell views and fleet models drawn as the
//   panel's opening draws them); aim: at most 1.5x. Recorded (RelWithDebInfo, load
//   3-9): 2.5-2.6 us against 2.2-2.3 us, 1.1-1.2x (instructions a frame: 20.2 k
//   against 17.2 k). Before: 8.9-9.0 us against 3.1 us (2.9x), where finding the main
//   camera walked the whole scene (four times a frame for the pointers) and the
//   baseline drew no cell views.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/UISelectUnit.h"
#include "tests/strategy/map/SlgPanelRig.h"
#include "tests/support/Harness.h"
#include "tests/support/MapWire.h"

namespace {

constexpr std::int32_t kAvoidSide = 100;

// A 100 x 100 board of known cells, each with a long war-avoid time.
void holdAvoidBoard(Slg& model) {
  model.CurSlgType = SlgType::CorpsWar;
  model.MaxX(kAvoidSide - 1);
  model.MaxY = kAvoidSide - 1;
  for (std::int32_t x = 0; x < kAvoidSide; ++x) {
    for (std::int32_t y = 0; y < kAvoidSide; ++y) {
      auto record = std::make_shared<Proto::SlgGrid>();
      record->set_x(x);
      record->set_y(y);
      record->set_avoid_war_time(1 << 30);
      model.SlgAllGrid.insert_or_assign(GridPostion::KeyOf(x, y), std::make_shared<SlgGridInfo>(record));
    }
  }
}

void BM_WarAvoidPass(benchmark::State& state) {
  Slg::ResetForTests();
  Slg& model = Slg::instance();
  holdAvoidBoard(model);
  testing_support::Harness h;
  UISelectUnit& hud = h.engine().CreateObject("hud").AddComponent<UISelectUnit>();
  hud.slgGrid = model.GetGridData(5, 5);
  for (auto _ : state) hud.CountDownAvoidWarTime();
  state.SetItemsProcessed(state.iterations() * kAvoidSide * kAvoidSide);
  Slg::ResetForTests();
}
BENCHMARK(BM_WarAvoidPass);

void BM_PlainWarAvoidDecrement(benchmark::State& state) {
  Slg::ResetForTests();
  Slg& model = Slg::instance();
  holdAvoidBoard(model);
  for (auto _ : state) {
    for (auto& [key, cell] : model.SlgAllGrid) cell->data->set_avoid_war_time(cell->data->avoid_war_time() - 1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kAvoidSide * kAvoidSide);
  Slg::ResetForTests();
}
BENCHMARK(BM_PlainWarAvoidDecrement);

constexpr std::int32_t kSide = 10;
constexpr std::int32_t kPushed = 100;
constexpr std::int32_t kAttackFleets = 20;
constexpr const char* kSelf = "A";

// Every cell own, so every pushed march is in sight; 20 attack fleets on the base.
void holdWar(map_tests::SlgPanelRig& rig) {
  Slg& model = rig.slg();
  model.CurSlgType = SlgType::CorpsWar;
  model.selfCorpsID = kSelf;
  for (std::int32_t x = 0; x < kSide; ++x) {
    for (std::int32_t y = 0; y < kSide; ++y) testing_support::MapSceneRig::holdCell(x, y, kSelf);
  }
  model.MaxAttackFleet = kAttackFleets;
  for (std::int32_t i = 0; i < kAttackFleets; ++i) rig.addAttackMarch(100 + i, 2, 3);
}

std::vector<std::uint8_t> marchPush() {
  Proto::LOGIC_CLIENT_AOI_INFO m;
  m.set_war_type(1);
  m.set_info_num(1);
  for (std::int32_t i = 0; i < kPushed; ++i) {
    Proto::SlgMarch& march = *m.add_march_info();
    march.set_march_id("pushed_" + std::to_string(i));
    march.set_corps_id("B");
    march.set_start_x(i % kSide);
    march.set_start_y(i / kSide);
    march.set_end_x((i + 1) % kSide);
    march.set_end_y(i / kSide);
    march.set_total_time(30);
    march.set_start_time(-5);
  }
  return testing_support::mapReply(4012, m);
}

// Delivers the push to a model without foreign marches, so each one is new again.
void pushNewMarches(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
  Slg& model = Slg::instance();
  for (auto _ : state) {
    state.PauseTiming();
    Slg::StopTicks(model.OtherFleets);
    model.OtherFleets.clear();
    SlgManager::Info_num = 0;
    state.ResumeTiming();
    testing_support::deliverMapReply(bytes);
  }
  state.counters["foreign"] = static_cast<double>(model.OtherFleets.size());
}

void BM_MarchPushWithAttackList(benchmark::State& state) {
  map_tests::SlgPanelRig rig;
  holdWar(rig);
  rig.open();
  rig.model().ShowAttacker();
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
  state.counters["entries"] = static_cast<double>(rig.model().atkFleet.size());
  pushNewMarches(state, marchPush());
}
BENCHMARK(BM_MarchPushWithAttackList)->Unit(benchmark::kMicrosecond);

void BM_PlainMarchPush(benchmark::State& state) {
  map_tests::SlgPanelRig rig;
  holdWar(rig);
  rig.map.root->SetActive(true);
  pushNewMarches(state, marchPush());
}
BENCHMARK(BM_PlainMarchPush)->Unit(benchmark::kMicrosecond);

// Four marks on enemy, unknown and own cells, so that the pointers have each kind.
void holdMarks() {
  for (std::int32_t x : {1, 8}) testing_support::MapSceneRig::holdCell(x, 8, "B");
  testing_support::MapSceneRig::markCell(1, 8, SlgMark::MarkType::Normal);
  testing_support::MapSceneRig::markCell(8, 8, SlgMark::MarkType::Normal);
  testing_support::MapSceneRig::markCell(9, 0, SlgMark::MarkType::Normal);
  testing_support::MapSceneRig::markCell(4, 4, SlgMark::MarkType::Normal);
}

void stepFrames(benchmark::State& state, map_tests::SlgPanelRig& rig) {
  for (auto _ : state) rig.h.frames(1);
}

void BM_MapFrameWithScreens(benchmark::State& state) {
  map_tests::SlgPanelRig rig;
  holdWar(rig);
  holdMarks();
  rig.open();
  SlgGrid& board = *SlgGrid::instance();
  board.SelectPlane(board.GetCellCenter(4, 4));
  rig.h.frames(1);
  rig.panel()->RefreshMarks();
  state.counters["hud"] = board.tar && board.tar->uiobj && board.tar->uiobj->activeInHierarchy() ? 1 : 0;
  state.counters["units"] = static_cast<double>(rig.h.engine().FindObjectsOfType<MapUnit>().size());
  stepFrames(state, rig);
}
BENCHMARK(BM_MapFrameWithScreens)->Unit(benchmark::kMicrosecond);

void BM_PlainMapFrame(benchmark::State& state) {
  map_tests::SlgPanelRig rig;
  holdWar(rig);
  holdMarks();
  rig.map.root->SetActive(true);
  // The board's cell views and the fleet models, as the panel's opening draws them.
  SlgGrid::instance()->RefreshMap(true);
  if (SlgArmyMarch* display = SlgArmyMarch::instance()) display->ShowFleetModel();
  rig.h.frames(1);
  state.counters["units"] = static_cast<double>(rig.h.engine().FindObjectsOfType<MapUnit>().size());
  stepFrames(state, rig);
}
BENCHMARK(BM_PlainMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
