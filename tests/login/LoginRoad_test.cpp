// The whole login road over loopback sockets: the host stand-in signs in on
// a channel, the client picks and connects the certify server, checks the
// version, logs in, connects the game server named in 1026, reads the
// snapshot, enters "universe" and opens its first panel, which tells the game
// server the client has entered (3015/4). Also the package update the version
// reply can offer, downloaded from a local HTTP server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GeneralManager.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/TableScramble.h"
#include "core/tables/TableSettings.h"
#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "net/pump/ConnectWorker.h"
#include "net/wiring/GameConnection.h"
#include "platform/render/Material.h"
#include "player/CommonManager.h"
#include "player/host/JShareManager.h"
#include "player/host/Sharing.h"
#include "proto/kesSdkProto.pb.h"
#include "tests/login/LoopbackRoad.h"
#include "tests/login/RoadDriver.h"
#include "tests/login/package/PatchFiles.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CertifyScript;
using testing_support::FakeCertifyServer;
using testing_support::FakeGameServer;

using road_testing::readFile;
using RoadDriver = road_testing::LoopbackRoad;

TEST(LoginRoad, ChannelSignInRunsTheWholeRoadToTheFirstPanel) {
  struct Case {
    std::string roleName;
    std::string firstPanel;
  };
  // A named role lands on the main screen, a new one on role creation.
  for (const Case& c : {Case{"Kai", "MainScreen"}, Case{"", "Login"}}) {
    SCOPED_TRACE(c.firstPanel);
    testing_support::SnapshotValues snapshot;
    snapshot.roleName = c.roleName;
    RoadDriver road(snapshot);
    ASSERT_TRUE(road.started);
    ASSERT_TRUE(road.runUntil(RoadStep::FirstPanelOpen));
    for (std::size_t i = 0; i < kRoadStepCount; ++i) EXPECT_TRUE(road.road->reached(static_cast<RoadStep>(i))) << i;
    EXPECT_EQ(road.steps.back(), "first panel open: " + c.firstPanel);
    EXPECT_EQ(road.hostCalls("getPlatForm").size(), 1u);
    EXPECT_EQ(road.hostCalls("quickLogin").size(), 1u);

    EXPECT_EQ(road.certify.count(FakeCertifyServer::kConnectPortReq, FakeCertifyServer::kUpdatePkgReq), 1u);
    EXPECT_EQ(road.certify.count(FakeCertifyServer::kConnectPortReq, FakeCertifyServer::kFirstReq), 1u);
    // The channel login (9001/9: id, sub id, 32-bit size, message) carries the stand-in's login text.
    const auto requests = road.certify.requests();
    const testing_support::ServerRequest* login =
        road_testing::findRequest(requests, FakeCertifyServer::kConnectPortReq, 9);
    ASSERT_NE(login, nullptr);
    ASSERT_GT(login->payload.size(), 7u);
    Proto::CLIENT_LOGIC_LOGIN message;
    ASSERT_TRUE(message.ParseFromArray(login->payload.data() + 7, static_cast<int>(login->payload.size() - 7)));
    EXPECT_EQ(message.channel_u_id(), "pilot");
    EXPECT_EQ(message.channel_id(), SelfSignInHost::kChannelId);
    EXPECT_EQ(message.sdk_token(), SelfSignInHost::kToken);

    EXPECT_EQ(road.game.count(FakeGameServer::kPlayerLoginReq), 1u);
    EXPECT_TRUE(road.game.waitFor(FakeGameServer::kSystemSetting, FakeGameServer::kClientEntered));
    if (c.firstPanel == "MainScreen") {
      const std::vector<std::string> texts = road.road->openPanelTexts();
      ASSERT_FALSE(texts.empty());
      // The main screen's own texts come with the hub (tests/hub).
      EXPECT_EQ(texts.front(), "MainScreen");
    }
    // The connection is the process's: the road's end closes it, so a later road
    // neither inherits the socket nor sees its close arrive late.
    ASSERT_TRUE(Corvane::Net::gameConnection()->isConnected());
    road.road.reset();
    EXPECT_FALSE(Corvane::Net::gameConnection()->isConnected());
  }
}

TEST(LoginRoad, AHostileGameServerIsLoggedAndNeverCrashesTheClient) {
  using testing_support::Hostile;
  for (Hostile mode : {Hostile::Garbage, Hostile::Oversized, Hostile::Truncated, Hostile::CloseMidFrame}) {
    SCOPED_TRACE(static_cast<int>(mode));
    testing_support::LogCapture log;
    RoadDriver road({});
    road.game.setHostile(mode);
    ASSERT_TRUE(road.runUntil(RoadStep::GameServerConnected));
    ASSERT_TRUE(road.game.waitFor(FakeGameServer::kPlayerLoginReq));
    // Ten seconds of frames past the connect: the bad reply is read, logged and survived.
    EXPECT_FALSE(road.runUntil(RoadStep::FirstPanelOpen, 300));
    EXPECT_FALSE(road.road->reached(RoadStep::SnapshotRead));
    EXPECT_GT(log.count(plat::LogLevel::Error) + log.count(plat::LogLevel::Warning, "frame"), 0);
  }
}

TEST(LoginRoad, TheShareTargetsAndTheSharedAddressAreTheClientSettings) {
  RoadDriver road({});
  ASSERT_TRUE(road.runUntil(RoadStep::CertifyChosen));
  const CommonSetting& setting = CommonSetting::Tuning();
  auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  ASSERT_NE(common, nullptr);
  ASSERT_TRUE(road.host->inject("getPackageNameRSP", setting.mainEditionId + ",3"));
  EXPECT_TRUE(common->canShareWeChat) << "the main edition at 3 or less";
  EXPECT_TRUE(common->canShareQZnoe);
  ASSERT_TRUE(road.host->inject("getPackageNameRSP", setting.storeEditionId + ",1"));
  EXPECT_FALSE(common->canShareWeChat);
  EXPECT_FALSE(common->canShareQZnoe) << "not on the store edition";

  ShareManager* share = JShareManager::shareManager();
  ASSERT_NE(share, nullptr);
  share->ScreenShoot("road");
  share->HandleShare("wechat");
  const std::vector<std::string> shares = road.hostCalls("handleShare");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_NE(shares.front().find("," + setting.shareLink + ","), std::string::npos) << shares.front();
}

// The road fills the material library with its package's set, in place of what the
// library held before; the road's reset empties it again.
TEST(LoginRoad, TheRoadsPackageFillsTheMaterialLibrary) {
  plat::MaterialLibrary::Add(std::make_shared<plat::Material>("left_over"));
  {
    testing_support::LogCapture log;
    RoadDriver road({}, {}, {}, [](const fs::path& package) {
      std::ofstream(package / "materials.json") << R"({"materials": [{"name": "ship_blue"}, {"name": "road_only"}]})";
    });
    EXPECT_NE(plat::MaterialLibrary::Load("ship_blue"), nullptr);
    EXPECT_NE(plat::MaterialLibrary::Load("road_only"), nullptr);
    EXPECT_EQ(plat::MaterialLibrary::Load("left_over"), nullptr);
  }
  testing_support::LogCapture log;
  EXPECT_EQ(plat::MaterialLibrary::Load("road_only"), nullptr);
}

// Runs the road to the update offer, accepts it and lets the download (and
// the patch decode) finish; returns the paths the host was asked to install.
std::vector<std::string> acceptUpdate(RoadDriver& road, const testing_support::LogCapture& log) {
  const auto dialogShown = [] {
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    return dialog && dialog->model && dialog->model->Msg() == "Update now?";
  };
  for (int i = 0; i < 600 && !dialogShown(); ++i) road.frame();
  EXPECT_TRUE(dialogShown());
  if (!dialogShown()) return {};
  Corvane::UI::UITopManager::DialogView()->model->rightButton();
  // Frames without game time, so the login the road starts meanwhile waits.
  const int errorsBefore = log.count(plat::LogLevel::Error);
  EXPECT_TRUE(road.runWhileWorking([&] {
    return !road.hostCalls("installApp").empty() || log.count(plat::LogLevel::Error) > errorsBefore;
  }));
  return road.hostCalls("installApp");
}

TEST(LoginRoad, AnOfferedUpdateIsDownloadedAndHandedToTheHost) {
  testing_support::FakeHttpServer http;
  const std::string installed = testing_support::noiseBytes(64 * 1024, 1);
  std::string newer = installed;
  newer.replace(1000, 5000, testing_support::noiseBytes(5000, 2));
  const std::string whole = testing_support::noiseBytes(48 * 1024, 3);

  testing_support::TempDir patches;
  const fs::path source = patches.write("installed.apk", installed);
  // A patch of another package: mostly copies from a source that is not the installed one.
  std::string otherNewer = testing_support::noiseBytes(64 * 1024, 4);
  const fs::path other = patches.write("other.apk", otherNewer);
  otherNewer.replace(2000, 3000, testing_support::noiseBytes(3000, 5));
  const fs::path otherTarget = patches.write("other-newer.apk", otherNewer);
  const fs::path target = patches.write("newer.apk", newer);
  ASSERT_TRUE(testing_support::makePatch(source, target, patches / "good.patch"));
  ASSERT_TRUE(testing_support::makePatch(other, otherTarget, patches / "foreign.patch"));
  std::string damaged = readFile(patches / "good.patch");
  for (std::size_t i = damaged.size() / 2; i < damaged.size(); i += 7) damaged[i] = static_cast<char>(~damaged[i]);
  http.serve("/whole.apk", whole);
  http.serve("/good.patch", readFile(patches / "good.patch"));
  http.serve("/foreign.patch", readFile(patches / "foreign.patch"));
  http.serve("/damaged.patch", damaged);

  struct Case {
    std::string path;
    bool wholePackage;
    std::string installedBytes;  // empty: nothing is installed
  };
  const Case cases[] = {{"/whole.apk", true, whole},
                        {"/good.patch", false, newer},
                        {"/damaged.patch", false, ""},
                        {"/foreign.patch", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    testing_support::LogCapture log;
    CertifyScript script;
    script.latestVersion = "9.0.0";
    script.updateUrl = http.url(c.path);
    script.needUpdate = c.wholePackage;
    script.packageSizeNotice = "Update now?";
    RoadDriver road({}, script, source);
    ASSERT_TRUE(road.started);
    const std::vector<std::string> installs = acceptUpdate(road, log);
    const fs::path package = road.folder / "data" / "kes_v9.0.0.apk";
    if (c.installedBytes.empty()) {
      EXPECT_TRUE(installs.empty());
      EXPECT_FALSE(fs::exists(package));
    } else {
      ASSERT_EQ(installs.size(), 1u);
      EXPECT_EQ(fs::path(installs.front()), package);
      EXPECT_EQ(readFile(package), c.installedBytes);
    }
  }
}

}  // namespace
