#pragma once
// The whole road into the hub against the stand-in servers on a fake clock: the
// server answers the client's entering with the server's information, a level-up and
// an announcement; the road is the main job's (HubRun::MakeRoad, its steps printed to
// a scratch file) or the test's own with the hub's features.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/HubRun.h"
#include "app/HubWiring.h"
#include "login/LoginWiring.h"
#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "tests/hub/HubViews.h"
#include "tests/login/RoadDriver.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TempDir.h"

namespace hub_testing {

inline constexpr double kRoadFrameSeconds = 1.0 / 30.0;

struct HubRoad {
  // byMainJob: the road the main job makes (HubRun::MakeRoad, its steps printed to a
  // scratch file), else the test's own with the hub's features.
  explicit HubRoad(bool byMainJob = false, const testing_support::SnapshotValues& player = {})
      : game(player), certify(script(game.address())) {
    LoginRoad::ResetProcessForTests();
    game.on(testing_support::FakeGameServer::kSystemSetting, testing_support::FakeGameServer::kClientEntered, [](const testing_support::ServerRequest&) {
      testing_support::Bytes notice;
      notice.text("Welcome aboard");
      testing_support::Bytes levelUp;
      levelUp.i8(1).i16(2).i32(10).i32(20).i32(30);
      // The level-up goes first: when the two replies are read in different frames with
      // the main screen already ready, each shows as it comes, and the order stays fixed.
      return std::vector<testing_support::Frame>{
          testing_support::FakeGameServer::protoReply(1323, "Proto.serverInfo", "globle_chat_coin: 5 forumUrl: \"https://forum\""),
          testing_support::FakeGameServer::reply(1234, levelUp.data()), testing_support::FakeGameServer::reply(1152, notice.data())};
    });
    std::string error;
    host = SelfSignInHost::make("pilot", error);
    LoginRoadSettings settings;
    settings.certify = {certify.address()};
    road_testing::copyPackage(folder);
    settings.package = folder.path() / "package";
    settings.data = folder.path() / "data";
    settings.clock = clock;
    settings.signIn = host;
    if (byMainJob) {
      steps = std::tmpfile();
      road = HubRun::MakeRoad(std::move(settings), steps, stderr);
    } else {
      settings.installFeatures = [] { InstallHub(); };
      settings.featuresStarted = [] { WireHubLoginHooks(FindLoginManager()); };
      road = std::make_unique<LoginRoad>(std::move(settings));
    }
    started = road && road->start();
  }
  ~HubRoad() {
    road.reset();
    if (steps) std::fclose(steps);
    LoginRoad::ResetProcessForTests();
    uninstallHubViews();
  }
  static testing_support::CertifyScript script(const std::string& gameServer) {
    testing_support::CertifyScript s;
    s.gameServers = {gameServer};
    return s;
  }

  void pace() {
    pacer.settle(certify, game);
    clock->advanceSeconds(kRoadFrameSeconds);
  }
  template <class Done>
  bool runUntil(Done done, int frames = 3000) {
    for (int i = 0; started && i < frames && !done(); ++i) {
      road->frame();
      pace();
    }
    return done();
  }

  testing_support::LogCapture log;
  testing_support::TempDir folder;
  testing_support::FakeGameServer game;
  testing_support::FakeCertifyServer certify;
  std::shared_ptr<testing_support::FakeClock> clock = std::make_shared<testing_support::FakeClock>();
  std::shared_ptr<SelfSignInHost> host;
  std::unique_ptr<LoginRoad> road;
  std::FILE* steps = nullptr;
  bool started = false;
  road_testing::ServerPacer pacer;
};

}  // namespace hub_testing
