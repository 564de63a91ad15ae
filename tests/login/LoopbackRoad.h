#pragma once
// One login road on a fake clock against the scripted loopback servers, on a
// copy of the test package, a frame at a time, paced between frames by the
// servers' answers.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "net/pump/ConnectWorker.h"
#include "platform/script/LuaEnv.h"
#include "tests/login/RoadDriver.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDir.h"

namespace road_testing {

inline constexpr double kFrameSeconds = 1.0 / 30.0;

inline testing_support::CertifyScript naming(testing_support::CertifyScript script, const std::string& gameServer) {
  script.gameServers = {gameServer};
  return script;
}

struct LoopbackRoad {
  // Changes the copied package folder before the road reads it.
  using PackageEdit = std::function<void(const std::filesystem::path& package)>;

  explicit LoopbackRoad(testing_support::SnapshotValues snapshot, testing_support::CertifyScript script = {},
                        std::filesystem::path installedPackage = {}, const PackageEdit& editPackage = {})
      : game(snapshot), certify(naming(script, game.address())) {
    LoginRoad::ResetProcessForTests();
    copyPackage(folder);
    if (editPackage) editPackage(folder / "package");
    std::string error;
    host = SelfSignInHost::make("pilot", error);
    LoginRoadSettings settings = roadSettings(certify.address(), folder / "package", folder / "data", clock);
    settings.installedPackage = std::move(installedPackage);
    settings.signIn = host;
    road = std::make_unique<LoginRoad>(std::move(settings), [this](RoadStep step, const std::string& detail) {
      steps.push_back(std::string(RoadStepName(step)) + ": " + detail);
    });
    // The road's own Lua environment on its own package, not the process's
    // one, which keeps the folder of whichever road in this process came first.
    ProcessServices services = processServices();
    services.lua = [this](const std::filesystem::path& scripts) -> plat::LuaEnv& {
      lua = std::make_unique<plat::LuaEnv>(scripts);
      return *lua;
    };
    setProcessServices(std::move(services));
    started = road->start();
  }
  ~LoopbackRoad() {
    road.reset();
    LoginRoad::ResetProcessForTests();
  }

  void frame(double seconds = kFrameSeconds) {
    pacer.settle(certify, game);
    clock->advanceSeconds(seconds);
    road->frame();
  }
  bool runUntil(RoadStep step, int maxFrames = 1500) {
    for (int i = 0; started && i < maxFrames && !road->reached(step); ++i) frame();
    return road->reached(step);
  }
  // Frames without game time until the condition holds or real seconds pass:
  // for work on other threads (a download, a patch decode).
  template <class Condition>
  bool runWhileWorking(Condition done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      frame(0.0);
      std::this_thread::yield();
    }
    return done();
  }
  std::vector<std::string> hostCalls(const std::string& method) const {
    std::vector<std::string> args;
    for (const plat::HostCall& call : host->calls()) {
      if (call.method == method) args.push_back(call.args.empty() ? "" : call.args.front());
    }
    return args;
  }

  testing_support::TempDir folder;
  // Outlives the road; the process's hold on it is dropped with the road's statics.
  std::unique_ptr<plat::LuaEnv> lua;
  testing_support::FakeGameServer game;
  testing_support::FakeCertifyServer certify;
  std::shared_ptr<testing_support::FakeClock> clock = std::make_shared<testing_support::FakeClock>();
  std::shared_ptr<SelfSignInHost> host;
  std::unique_ptr<LoginRoad> road;
  std::vector<std::string> steps;
  bool started = false;
  ServerPacer pacer;
};

}  // namespace road_testing
