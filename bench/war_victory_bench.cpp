// The war victory screen's player ranking: eight reused rows of a wrap-around list over
// 100, 1,000 and 5,000 results, in the same run:
// - the player panel scrolled row by row through its results and back, the time per
//   item callback (a row wrapping to the other end and refreshed with the result it
//   now shows);
// - PersonInfoItem::Refresh on the same rows with the same results, per refresh.
// Aim: the per-callback cost flat in the count, within 2x of the direct refresh.
// Recorded (RelWithDebInfo, shared machine, uptime load 14.0-14.7, three repetitions,
// means; about one callback per one-row scroll step):
// - scrolled: 2.01 us per callback at 100 results, 2.04 us at 1,000, 2.16 us at 5,000
//   (flat in the count, aim met);
// - direct refresh: 1.16 us at 100, 1.18 us at 1,000, 1.39 us at 5,000;
// - so the callback costs 1.6-1.7x the direct refresh (within 2x, aim met). The extra is
//   the scroll step itself: the view moved, the panel's clip offset, and the wrap test
//   of all eight rows.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/ui/MultiRowWrapContent.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/SlgVictory_View.h"
#include "tests/strategy/war/WarPanelRig.h"
#include "tests/support/WrapRows.h"

namespace {

using Corvane::UI::UiTag;

// Results with a coin award and two items each, spread over four corps.
std::vector<Proto::PlayerEndInfo> results(std::size_t n) {
  std::vector<Proto::PlayerEndInfo> list;
  list.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    Proto::PlayerEndInfo p;
    p.set_player_id("p" + std::to_string(i));
    p.set_role_name("player " + std::to_string(i));
    p.set_corps_id("c" + std::to_string(i % 4));
    p.set_corps_name("corps " + std::to_string(i % 4));
    p.set_rank(static_cast<std::int32_t>(i + 1));
    p.set_portrait(static_cast<std::int32_t>(i % 13 + 1));
    p.set_contribution(static_cast<std::int32_t>(100000 - i));
    p.set_award_ub(static_cast<std::int32_t>(1000 + i));
    for (const char* item : {"IC_stone", "IC_chip"}) {
      Proto::Icon* icon = p.add_props();
      icon->set_path(item);
      icon->set_counttip(std::to_string(i % 50 + 1));
      icon->set_quality(static_cast<std::int32_t>(i % 4));
    }
    list.push_back(std::move(p));
  }
  return list;
}

// The victory screen open on its player panel over n results, laid out.
struct PlayerPanel {
  testing_support::WarPanelRig rig;
  SlgVictory_View* view = nullptr;

  explicit PlayerPanel(std::size_t n) {
    Proto::CorpsEndInfo winner;
    winner.set_corps_id("c0");
    winner.set_rank(1);
    rig.slg().CorpsEndInfos = {winner};
    rig.slg().PersonEndInfos = results(n);
    rig.manager->Enter(UiTag::SlgVictory);
    view = rig.view<SlgVictory_View>(UiTag::SlgVictory);
    view->model->ShowPersonPanel();
    rig.advance(0.2f);
  }
  SlgVictory_Model& model() { return *view->model; }
};

void BM_PlayerPanelScroll(benchmark::State& state) {
  PlayerPanel panel(static_cast<std::size_t>(state.range(0)));
  plat::ui::MultiRowWrapContent& list = *panel.view->personListWrap;
  std::size_t callbacks = 0;
  auto model = panel.view->model;
  list.onInitializeItem = [&callbacks, model](plat::GameObject& row, int slot, int entry) {
    ++callbacks;
    model->PersonOnInitializeItem(row, slot, entry);
  };
  // Row by row to the last result, then back to the first, and again.
  const int span = static_cast<int>(state.range(0)) - static_cast<int>(SlgVictory_Model::kShownRows);
  int at = 0;
  int step = 1;
  for (auto _ : state) {
    if (at + step < 0 || at + step > span) step = -step;
    testing_support::scrollRows(list, step);
    at += step;
  }
  state.counters["callbacks"] = static_cast<double>(callbacks);
  state.counters["per_callback"] =
      benchmark::Counter(static_cast<double>(callbacks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayerPanelScroll)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_PersonInfoRefresh(benchmark::State& state) {
  PlayerPanel panel(static_cast<std::size_t>(state.range(0)));
  const std::vector<std::shared_ptr<PersonInfoItem>> rows = panel.model().PersonRank.items();
  const std::vector<Proto::PlayerEndInfo>& records = panel.model().PersonInfo;
  std::size_t next = 0;
  for (auto _ : state) {
    rows[next % rows.size()]->Refresh(&records[next % records.size()]);
    ++next;
  }
  state.counters["per_refresh"] =
      benchmark::Counter(static_cast<double>(next), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PersonInfoRefresh)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
