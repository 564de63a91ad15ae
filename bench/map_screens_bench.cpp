// The map screens' hot paths, each beside a plain baseline in the same run:
// - the cell HUD's war-avoid countdown pass over 10,000 known cells (a second off
//   each, then the selected cell's text), against a bare loop decrementing the same
//   records; aim: at most 2x.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/UISelectUnit.h"
#include "tests/support/Harness.h"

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

}  // namespace
