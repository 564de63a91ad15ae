#include "net/wiring/ErrorReporterComponent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEventManager.h"
#include "net/wiring/NetBoot.h"
#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"
#include "tests/support/UdpSink.h"

namespace {

using Corvane::Net::ErrorReporterComponent;
using testing_support::UdpSink;

// Boots the "login" scene with the process's reporter registered and the
// settings object pointing every endpoint at the sinks.
class ErrorReporterBootTest : public ::testing::Test {
 protected:
  void SetUp() override { Messenger::ResetForTests(); }
  void TearDown() override { Messenger::ResetForTests(); }

  void boot(bool overseas) {
    ASSERT_TRUE(Corvane::Net::RegisterErrorReporterBootComponent());
    h.engine().scenes().Register("login", [this, overseas](plat::Engine& e) {
      // Values set with the scene are in place before the settings object wakes.
      plat::GameObject& object = e.CreateObject("CommonSetting");
      object.SetActive(false);
      CommonSetting& setting = object.AddComponent<CommonSetting>();
      setting.海外版本 = overseas;
      setting.errorReportHost = setting.overseasReportHost = UdpSink::kHost;
      setting.errorReportPort = errors.port();
      setting.overseasErrorPort = errors.port();
      setting.overseasInfoPort = info.port();
      object.SetActive(true);
      e.CreateObject("GameComponent").AddComponent<GameComponent>();
    });
    h.engine().scenes().LoadScene("login");
    h.frames(1);
  }

  // The contents of the error reports received so far.
  std::vector<std::string> reported() {
    errors.drain();
    std::vector<std::string> contents;
    for (const auto& bytes : errors.datagrams()) {
      Proto::ClientError report;
      EXPECT_TRUE(report.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
      contents.push_back(report.content());
    }
    return contents;
  }

  // The tag in front of the first datagram the overseas info endpoint received.
  std::int32_t firstInfoTag() {
    const auto& datagram = info.datagrams().front();
    std::int32_t tag = -1;
    if (datagram.size() >= sizeof tag) std::memcpy(&tag, datagram.data(), sizeof tag);
    return tag;
  }

  boot_testing::BootTestEnvironment env;
  UdpSink errors;
  UdpSink info;
  testing_support::Harness h;
};

TEST_F(ErrorReporterBootTest, SettingsObjectAttachesOneReporterThatOutlivesSceneChanges) {
  boot(false);
  ASSERT_NE(CommonSetting::Ins(), nullptr);
  auto* component = CommonSetting::Ins()->gameObject().GetComponent<ErrorReporterComponent>();
  ASSERT_NE(component, nullptr);
  ASSERT_NE(ErrorReporter::instance(), nullptr);
  EXPECT_EQ(ErrorReporter::instance(), component->reporter());

  h.engine().scenes().LoadScene("login");
  h.frames(1);
  EXPECT_EQ(ErrorReporter::instance(), component->reporter());
  EXPECT_EQ(h.engine().FindObjectsOfType<ErrorReporterComponent>().size(), 1u);
}

TEST_F(ErrorReporterBootTest, MainThreadErrorsPassOncePerMinuteOfGameTime) {
  boot(false);
  plat::log::error("first failure");
  ASSERT_TRUE(errors.waitFor(1));
  h.advance(59.0f);
  plat::log::error("second failure, inside the window");
  h.advance(1.5f);
  plat::log::error("third failure, after the window");
  ASSERT_TRUE(errors.waitFor(2));
  EXPECT_EQ(reported(), (std::vector<std::string>{"first failure", "third failure, after the window"}));
}

TEST_F(ErrorReporterBootTest, FailingTimerActionIsReportedPastTheWindow) {
  boot(false);
  plat::log::error("an error opens the window");
  ASSERT_TRUE(errors.waitFor(1));
  TimeEventManager::Instance().DelyAction(0.5f, [] { throw std::runtime_error("boom"); });
  h.advance(1.0f);
  ASSERT_TRUE(errors.waitFor(2));
  const std::string timer = reported().at(1);
  EXPECT_EQ(timer.rfind("TimeEvent err", 0), 0u) << timer;
  EXPECT_NE(timer.find("boom"), std::string::npos) << timer;
}

TEST_F(ErrorReporterBootTest, LinesOfWorkerThreadsAreNotReported) {
  boot(false);
  std::thread worker([] { plat::log::error("logged by a worker"); });
  worker.join();
  h.frames(1);  // delivers the queued line
  plat::log::error("logged by the main thread");
  ASSERT_TRUE(errors.waitFor(1));
  EXPECT_EQ(reported(), std::vector<std::string>{"logged by the main thread"});
}

TEST_F(ErrorReporterBootTest, ConnectListenerSurvivesTheBusCleanup) {
  boot(true);
  Messenger::Cleanup();
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_OnConnectGameServer), 1u);
  Messenger::Broadcast(EGameEvent::E_OnConnectGameServer);
  ErrorReporter::instance()->AddPingInfo();
  // The connection started the ping-report loop: its first report comes 600 s later.
  h.setFrameSeconds(0.25f);
  h.advance(ErrorReporter::kPingReportSeconds + 1.0f);
  ASSERT_TRUE(info.waitFor(1));
  EXPECT_EQ(firstInfoTag(), Corvane::Net::kPingInfoTag);
}

TEST_F(ErrorReporterBootTest, ReportNamesThePlayersRoleOnceThePlayerIsKnown) {
  boot(false);
  processServices().userId = [] { return std::string("10001"); };
  processServices().roleName = [] { return std::string("Nova"); };
  ErrorReporter::instance()->SendError("with a player", "", plat::LogLevel::Error);
  ASSERT_TRUE(errors.waitFor(1));
  Proto::ClientError report;
  const auto& bytes = errors.datagrams().front();
  ASSERT_TRUE(report.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
  EXPECT_NE(report.device_name().find(",username:Nova,"), std::string::npos) << report.device_name();
}

TEST_F(ErrorReporterBootTest, HostPurchaseRecordReachesTheOverseasEndpoint) {
  boot(true);
  ASSERT_TRUE(env.host->callbacks().dispatch("SendAppsFlyerInfo", "a,b,c,d,e,f"));
  ASSERT_TRUE(info.waitFor(1));
  EXPECT_EQ(firstInfoTag(), Corvane::Net::kAppsFlyerInfoTag);
}

TEST_F(ErrorReporterBootTest, TimerFailuresGoBackToTheLogOnceTheReporterIsGone) {
  boot(false);
  auto* component = CommonSetting::Ins()->gameObject().GetComponent<ErrorReporterComponent>();
  ASSERT_NE(component, nullptr);
  plat::DestroyImmediate(*component);
  EXPECT_EQ(ErrorReporter::instance(), nullptr);
  TimeEventManager::Instance().DelyAction(0.1f, [] { throw std::runtime_error("late"); });
  h.advance(0.5f);
  EXPECT_EQ(env.log.count(plat::LogLevel::Exception, "TimeEvent err"), 1);
  errors.drain();
  EXPECT_TRUE(errors.datagrams().empty());
}

}  // namespace
