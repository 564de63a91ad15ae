// The main hub's cost: a frame with the main screen and the status bar up
// against the same engine frame with an empty "universe", and one metal
// change reaching the bar against a bare broadcast to one listener.
#include <benchmark/benchmark.h>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "app/HubWiring.h"
#include "hub/statusbar/StatusBar_View.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "tests/support/UiRig.h"

namespace {

class HubBenchRig : public testing_support::UiRig {
 public:
  explicit HubBenchRig(bool hub) : UiRig(&reset) {
    InstallCommonManager();
    InstallHub();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    start();
    Player::player = std::make_shared<Player>();
    Player::player->roleName = "Kai";
    if (hub) startManager();
    h.frames(5);
  }
  ~HubBenchRig() { stop(); }
  static void reset() {
    Player::player.reset();
    GeneralManager::ResetForTests();
  }
};

void BM_FrameEmptyUniverse(benchmark::State& state) {
  HubBenchRig rig(false);
  for (auto _ : state) rig.h.frames(1);
}

void BM_FrameMainScreenAndStatusBar(benchmark::State& state) {
  HubBenchRig rig(true);
  for (auto _ : state) rig.h.frames(1);
}

void BM_MetalChangeReachesTheBar(benchmark::State& state) {
  HubBenchRig rig(true);
  std::int32_t metal = 0;
  for (auto _ : state) Player::player->Metal(++metal);
  benchmark::DoNotOptimize(StatusBar_View::statusBar->model->MetalProperty.get());
}

void BM_BareBroadcastToOneListener(benchmark::State& state) {
  Messenger::ResetForTests();
  std::int32_t seen = 0;
  int owner = 0;
  auto handle = Messenger::AddListener(EGameEvent::E_Player_Metal_Change,
                                       Listener<std::int32_t>(&owner, "m", [&](std::int32_t v) { seen = v; }));
  std::int32_t metal = 0;
  for (auto _ : state) Messenger::Broadcast(EGameEvent::E_Player_Metal_Change, ++metal);
  benchmark::DoNotOptimize(seen);
  Messenger::RemoveListener(handle);
  Messenger::ResetForTests();
}

BENCHMARK(BM_FrameEmptyUniverse);
BENCHMARK(BM_FrameMainScreenAndStatusBar);
BENCHMARK(BM_MetalChangeReachesTheBar);
BENCHMARK(BM_BareBroadcastToOneListener);

}  // namespace
