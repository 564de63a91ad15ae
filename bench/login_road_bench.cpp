// The whole login road over loopback, from the "login" scene's start to the
// first panel of "universe", with the scripted servers answering at once. On
// the real clock and unpaced, so the road's own waits (the login start, the
// first panel's delay) are part of the wall time. Reports the frames a road
// takes. Needs the app's package (build the corvane_package target first).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDir.h"

namespace {

// A road that has not finished in this much wall time counts as failed.
constexpr auto kMaxWall = std::chrono::seconds(60);

void BM_LoginRoadToFirstPanel(benchmark::State& state) {
  const std::filesystem::path package = std::filesystem::path(CORVANE_BINARY_DIR) / "app" / "package";
  if (!std::filesystem::is_directory(package)) {
    state.SkipWithError("no app package: build the corvane_package target");
    return;
  }
  plat::log::setMainThread();
  testing_support::FakeGameServer game;
  testing_support::CertifyScript script;
  script.gameServers = {game.address()};
  testing_support::FakeCertifyServer certify(script);
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoginRoad::ResetProcessForTests();
    testing_support::TempDir data;
    std::string error;
    LoginRoadSettings settings;
    settings.certify = {certify.address()};
    settings.package = package;
    settings.data = data.path();
    settings.signIn = SelfSignInHost::make("pilot", error);
    auto road = std::make_unique<LoginRoad>(std::move(settings));
    state.ResumeTiming();

    road->start();
    const auto deadline = std::chrono::steady_clock::now() + kMaxWall;
    std::int64_t n = 0;
    while (!road->finished() && std::chrono::steady_clock::now() < deadline) {
      road->frame();
      ++n;
    }
    frames += n;
    if (!road->finished()) {
      state.SkipWithError("the road did not reach the first panel");
      road.reset();
      LoginRoad::ResetProcessForTests();
      break;
    }

    state.PauseTiming();
    road.reset();
    LoginRoad::ResetProcessForTests();
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoginRoadToFirstPanel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
