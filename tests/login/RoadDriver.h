#pragma once
// Driving a whole login road in a test: its settings against the loopback
// servers, short frames on a fake clock until a condition holds, and finding
// what the servers were sent. The road's process statics are reset around
// each test of a RoadTest fixture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/tables/TableScramble.h"
#include "core/tables/TableSettings.h"
#include "login/road/LoginRoad.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "net/pump/ConnectWorker.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDir.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace road_testing {

// Frames this short keep the fake clock behind the loopback servers, whose
// threads answer in real time: no wait of the client runs out before a reply
// can come.
inline constexpr double kShortFrameSeconds = 0.0005;
inline constexpr int kShortFrameBudget = 200000;

// Steps the road a short frame at a time until done holds or the budget is spent.
inline bool runUntil(LoginRoad& road, testing_support::FakeClock& clock, const std::function<bool()>& done) {
  for (int i = 0; i < kShortFrameBudget && !done(); ++i) {
    clock.advanceSeconds(kShortFrameSeconds);
    road.frame();
    std::this_thread::yield();
  }
  return done();
}

// Between frames of a fake-clock road: waits (bounded) for the client's
// connect worker, for the servers to answer what they were sent and for those
// answers to reach the client, so timers see the same game time however busy
// the machine is.
class ServerPacer {
 public:
  static constexpr auto kConnectWait = std::chrono::seconds(5);
  // Each wait ends as soon as its answer is in; the bound only matters on a loaded
  // machine (sanitizer trees run many tests at once), where 200 ms let game time run on.
  static constexpr auto kReplyWait = std::chrono::seconds(2);

  void settle(testing_support::FakeCertifyServer& certify, testing_support::FakeGameServer& game) {
    auto* client = Corvane::Net::Client::Instance();
    if (!client) return;
    if (client->isConnecting()) client->connectWorker().waitUntilFinished(kConnectWait);
    certify.waitIdle(kReplyWait);
    game.waitIdle(kReplyWait);
    const std::size_t sent = certify.framesSent() + game.framesSent();
    if (sent > seenSent_) {
      client->connection().waitForIncoming(kReplyWait, sent - seenSent_);
      seenSent_ = sent;
    }
  }

  // Steps the road a frame at a time, paced, until done holds or the frames are spent.
  bool runUntil(LoginRoad& road, testing_support::FakeClock& clock, testing_support::FakeCertifyServer& certify,
                testing_support::FakeGameServer& game, const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) {
      settle(certify, game);
      clock.advanceSeconds(kFrameSeconds);
      road.frame();
    }
    return done();
  }

 private:
  static constexpr double kFrameSeconds = 1.0 / 30.0;
  std::size_t seenSent_ = 0;
};

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The test package with its tables scrambled as the app's build stores them.
inline void copyPackage(const testing_support::TempDir& folder) {
  namespace fs = std::filesystem;
  const fs::path source = fs::path(CORVANE_TEST_DATA_DIR) / "package";
  const std::uint32_t key = tableKey(TableSettings{}.seed);
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), source).generic_string();
    std::string bytes = readFile(entry.path());
    if (relative.rfind("sample.", 0) == 0) bytes = scramble(bytes, key);
    folder.write("package/" + relative, bytes);
  }
}

// The main hub sits above the login road: a road without it opens the main
// screen's template as a plain panel.
class MainScreenProbe_View : public Corvane::UI::UIInterface {
 public:
  MainScreenProbe_View() = default;
  MainScreenProbe_View(const MainScreenProbe_View& other) : Corvane::UI::UIInterface(other) {}
  void Awake() override {
    model = std::make_shared<Corvane::UI::UIModel>();
    initContext(model);
  }
  void back() override {}
  void Clear() override {}
  std::shared_ptr<Corvane::UI::UIModel> model;
};
inline void installMainScreenProbe() {
  plat::ui::TemplateRegistry::Register<MainScreenProbe_View>("MainScreen_View");
}

// A road against the certify server at the address, on the package and data folders and the clock.
inline LoginRoadSettings roadSettings(const std::string& certifyAddress, std::filesystem::path package,
                                      std::filesystem::path data, std::shared_ptr<plat::Clock> clock) {
  LoginRoadSettings settings;
  settings.certify = {certifyAddress};
  settings.package = std::move(package);
  settings.data = std::move(data);
  settings.clock = std::move(clock);
  settings.installFeatures = installMainScreenProbe;
  return settings;
}

// The test package the roads of the end-to-end tests read as it is.
inline std::filesystem::path testPackage() { return std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package"; }

// The first request with the ids, or null.
inline const testing_support::ServerRequest* findRequest(const std::vector<testing_support::ServerRequest>& requests,
                                                         std::int16_t mainId, std::int32_t subId) {
  for (const testing_support::ServerRequest& r : requests) {
    if (r.mainId == mainId && r.subId == subId) return &r;
  }
  return nullptr;
}

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override { LoginRoad::ResetProcessForTests(); }
  void TearDown() override { LoginRoad::ResetProcessForTests(); }
};

}  // namespace road_testing
