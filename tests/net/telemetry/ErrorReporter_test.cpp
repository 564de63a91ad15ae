#include "net/telemetry/ErrorReporter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "tests/net/telemetry/FakeUdp.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Net::PlayerIdentity;
using Corvane::Net::TelemetrySettings;
using Corvane::Net::TelemetrySources;
using Corvane::Net::TouchPoint;
using plat::LogLevel;

constexpr std::uint16_t kError = 6060, kOverseasError = 13000, kOverseasInfo = 13001, kTouch = 6262;

class ErrorReporterTest : public ::testing::Test {
 protected:
  void SetUp() override { Messenger::ResetForTests(); }
  void TearDown() override { Messenger::ResetForTests(); }

  ErrorReporter& attach(bool overseas) {
    TelemetrySettings settings;
    settings.overseas = overseas;
    settings.IP = settings.tIP = settings.pIP = "127.0.0.1";
    settings.publicAddressUrl = "http://127.0.0.1/ip";
    TelemetrySources sources;
    sources.bindUdp = udp.binder();
    sources.http = http;
    sources.gameTime = [this] { return gameNow; };
    sources.realTime = [this] { return realNow; };
    sources.lastHeartbeatSentAt = [this] { return heartbeatSentAt; };
    sources.device = {"dev-id", "Pixel", "P7", "Handheld", 2048};
    sources.player = [this] { return player; };
    sources.platformName = [] { return std::string("Android"); };
    sources.accountPlatformName = [] { return std::string("Google"); };
    sources.firstTouch = [this] { return touch; };
    sources.textAsset = [](std::string_view name) {
      return name == "version-android" ? std::string("a\nb\nc\nversion=1.4.2\r\n") : std::string();
    };
    sources.storedText = [](std::string_view key) {
      return key == "GAMESERVER_URL" ? std::string("127.0.0.1:9000") : std::string();
    };
    reporter = std::make_unique<ErrorReporter>(settings, sources);
    reporter->Attach();
    reporter->Start();
    return *reporter;
  }

  std::vector<Proto::ClientError> errorsSent(std::uint16_t port = kError) const {
    std::vector<Proto::ClientError> reports;
    for (const std::string& datagram : udp.sent(port)) {
      reports.emplace_back();
      EXPECT_TRUE(reports.back().ParseFromString(datagram));
    }
    return reports;
  }

  testing_support::LogCapture log;
  telemetry_test::FakeUdp udp;
  std::shared_ptr<testing_support::FakeHttpClient> http = std::make_shared<testing_support::FakeHttpClient>();
  float gameNow = 0, realNow = 0, heartbeatSentAt = 0;
  std::optional<PlayerIdentity> player;
  std::optional<TouchPoint> touch;
  std::unique_ptr<ErrorReporter> reporter;
};

TEST_F(ErrorReporterTest, LogPassesErrorsOncePerWindowAndAssertionsAlways) {
  struct Step {
    float at;
    LogLevel level;
    bool sent;
  };
  const Step steps[] = {
      {0.0f, LogLevel::Error, true},        // the window starts 1000 s in the past
      {59.9f, LogLevel::Error, false},
      {60.0f, LogLevel::Error, true},
      {70.0f, LogLevel::Assert, true},      // ten seconds after an error, and restarts the window
      {120.0f, LogLevel::Error, false},
      {130.0f, LogLevel::Exception, true},
      {131.0f, LogLevel::Warning, false},
      {132.0f, LogLevel::Log, false},
      {133.0f, LogLevel::Assert, true},
      {134.0f, static_cast<LogLevel>(7), false},
  };
  attach(false);
  std::vector<Proto::ClientError::errorType> expected;
  int length = 10;
  for (const Step& step : steps) {
    gameNow = step.at;
    // Each text one longer than the last, so the length rule stays out of the way.
    plat::log::write(step.level, std::string(length++, 'x'), "trace");
    if (step.sent) expected.push_back(Corvane::Net::msgTypeOf(step.level));
  }
  const auto reports = errorsSent();
  ASSERT_EQ(reports.size(), expected.size());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].msg_type(), expected[i]) << i;
    EXPECT_EQ(reports[i].stack_trace(), "trace");
  }
}

TEST_F(ErrorReporterTest, DirectReportsSkipTheWindowButNotTheLengthRule) {
  attach(false);
  plat::log::error("boom");  // passes and starts the window
  gameNow = 1.0f;
  reporter->SendError("Drop line,but no waitProtocals", "", LogLevel::Error);  // inside the window
  reporter->SendError("Drop line,but no waitProtocals", "", LogLevel::Error);  // same length
  reporter->SendError("Drop line,but no waitProtocalz", "", LogLevel::Error);  // other text, same length
  gameNow = 60.0f;
  plat::log::error("second error");  // the direct reports did not move the window
  gameNow = 7200.0f;
  plat::log::error("third  error");  // hours later, as long as the last one
  const auto reports = errorsSent();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].content(), "boom");
  EXPECT_EQ(reports[1].content(), "Drop line,but no waitProtocals");
  EXPECT_EQ(reports[2].content(), "second error");
}

TEST_F(ErrorReporterTest, ErrorReportDescribesDeviceAndPlayer) {
  attach(false);
  plat::log::error("boom");
  player = PlayerIdentity{"u42", "Kes"};
  gameNow = 60.0f;
  plat::log::exception("bang", "at Foo()");
  const auto reports = errorsSent();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].device_name(), "Pixel,username:null,平台:Android,渠道:Google");
  EXPECT_EQ(reports[1].device_name(), "Pixel,username:Kes,平台:Android,渠道:Google");
  EXPECT_EQ(reports[1].msg_type(), Proto::ClientError::exception1);
  EXPECT_EQ(reports[1].stack_trace(), "at Foo()");
  EXPECT_EQ(reports[1].device_unique_identifier(), "dev-id");
  EXPECT_EQ(reports[1].device_type(), "Handheld");
  EXPECT_EQ(reports[1].device_model(), "P7");
  EXPECT_EQ(reports[1].graphics_memorysize(), 2048);
  EXPECT_EQ(reports[1].version(), "1.4.2");
}

TEST_F(ErrorReporterTest, EndpointsFollowTheOverseasSwitch) {
  using Binds = std::vector<std::pair<std::string, std::uint16_t>>;
  attach(false);
  EXPECT_EQ(udp.binds(), (Binds{{"127.0.0.1", kError}, {"127.0.0.1", kTouch}}));
  plat::log::error("home");
  EXPECT_EQ(udp.sent(kError).size(), 1u);
  reporter.reset();
  udp = telemetry_test::FakeUdp();
  attach(true);
  EXPECT_EQ(udp.binds(), (Binds{{"127.0.0.1", kOverseasError}, {"127.0.0.1", kOverseasInfo}, {"127.0.0.1", kTouch}}));
  plat::log::error("abroad");
  EXPECT_EQ(udp.sent(kOverseasError).size(), 1u);
  EXPECT_EQ(ErrorReporter::instance(), reporter.get());
}

TEST_F(ErrorReporterTest, TouchEventsCarryTheRequestAndTheFinger) {
  attach(false);
  player = PlayerIdentity{"u42", "Kes"};
  realNow = 12.5f;
  const std::int32_t battleSubs[] = {14, 27, 2, 1};
  for (std::int32_t sub : battleSubs) reporter->SendTouchEvent(3006, sub);
  touch = TouchPoint{120.0f, 640.0f};
  reporter->SendTouchEvent(3006, 14);

  const auto& sent = udp.sent(kTouch);
  ASSERT_EQ(sent.size(), 5u);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    Proto::TouchEvent event;
    ASSERT_TRUE(event.ParseFromString(sent[i]));
    EXPECT_EQ(event.protocol(), 3006);
    EXPECT_EQ(event.port(), i < 4 ? battleSubs[i] : 14);
    EXPECT_EQ(event.x(), i < 4 ? 0.0f : 120.0f);
    EXPECT_EQ(event.y(), i < 4 ? 0.0f : 640.0f);
    EXPECT_EQ(event.time(), 12.5f);
    EXPECT_EQ(event.playername(), "u42");
    EXPECT_EQ(event.rolename(), "Kes");
    EXPECT_EQ(event.device_name(), "Pixel");
    EXPECT_EQ(event.platform(), "Android");
    EXPECT_EQ(event.accountplatform(), "Google");
    EXPECT_EQ(event.version(), "1.4.2");
  }
  EXPECT_TRUE(udp.sent(kError).empty());
}

TEST_F(ErrorReporterTest, PingWarningListsTheDelays) {
  attach(false);
  reporter->SendPingWarining({120, 340, 999});
  ASSERT_EQ(udp.sent(kTouch).size(), 1u);
  Proto::TouchEvent warning;
  ASSERT_TRUE(warning.ParseFromString(udp.sent(kTouch)[0]));
  EXPECT_EQ(warning.device_name(), "120,340,999,");
  EXPECT_EQ(warning.protocol(), 0);
  EXPECT_EQ(warning.port(), 0);
  EXPECT_EQ(warning.device_unique_identifier(), "dev-id");
}

TEST_F(ErrorReporterTest, PingStatisticsEvery600SecondsOverseasOnly) {
  for (bool overseas : {false, true}) {
    SCOPED_TRACE(overseas);
    Messenger::ResetForTests();
    reporter.reset();
    udp = telemetry_test::FakeUdp();
    gameNow = 100.0f;
    attach(overseas);
    Messenger::Broadcast(EGameEvent::E_OnConnectGameServer);
    heartbeatSentAt = 30.0f;
    for (float arrived : {30.5f, 30.25f, 31.0f}) {
      realNow = arrived;
      reporter->AddPingInfo();
    }
    gameNow = 699.9f;
    reporter->Update();
    EXPECT_TRUE(udp.sent(kOverseasInfo).empty());
    gameNow = 700.0f;
    reporter->Update();
    gameNow = 1300.0f;  // a period without samples sends nothing
    reporter->Update();
    if (!overseas) {
      EXPECT_TRUE(udp.sent(kOverseasInfo).empty());
      EXPECT_TRUE(reporter->pingInfoList().empty());
      continue;
    }
    ASSERT_EQ(udp.sent(kOverseasInfo).size(), 1u);
    const std::string& datagram = udp.sent(kOverseasInfo)[0];
    ASSERT_GT(datagram.size(), 4u);
    EXPECT_EQ(datagram.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    Proto::PingInfo info;
    ASSERT_TRUE(info.ParseFromString(datagram.substr(4)));
    EXPECT_EQ(info.connectinginfo(), "127.0.0.1:9000:");
    EXPECT_EQ(info.pingtimes(), 3);
    EXPECT_FLOAT_EQ(info.maxdelay(), 1.0f);
    EXPECT_FLOAT_EQ(info.mindelay(), 0.25f);
    EXPECT_FLOAT_EQ(info.averdelay(), 1.75f / 3.0f);
    EXPECT_TRUE(reporter->pingInfoList().empty());
  }
}

TEST_F(ErrorReporterTest, PublicAddressOnlyFromAGoodAnswer) {
  attach(true);
  ASSERT_EQ(http->calls().size(), 1u);  // started on attachment
  EXPECT_EQ(http->last().url(), "http://127.0.0.1/ip");
  http->last().complete(200, "203.0.113.7\n", "");
  reporter->Update();
  EXPECT_EQ(reporter->curIP(), "203.0.113.7");

  struct Answer {
    long status;
    const char* body;
    const char* error;
  };
  for (const Answer& answer : {Answer{500, "198.51.100.1", ""}, Answer{200, "<html>blocked</html>", ""},
                               Answer{0, "", "timed out"}}) {
    Messenger::Broadcast(EGameEvent::E_OnConnectGameServer);  // a new connection looks again
    http->last().complete(answer.status, answer.body, answer.error);
    reporter->Update();
    EXPECT_EQ(reporter->curIP(), "203.0.113.7") << answer.body;
  }
  EXPECT_EQ(http->calls().size(), 4u);
}

TEST_F(ErrorReporterTest, PurchaseRecordsNeedSixPiecesAndTheOverseasSwitch) {
  attach(false);
  reporter->SendAppsFlyerInfo("a,b,c,d,e,f");
  reporter.reset();
  attach(true);
  reporter->SendAppsFlyerInfo("a,b,c,d,e");
  reporter->SendAppsFlyerInfo("a,b,c,d,e,f");
  ASSERT_EQ(udp.sent(kOverseasInfo).size(), 1u);
  const std::string& datagram = udp.sent(kOverseasInfo)[0];
  EXPECT_EQ(datagram.substr(0, 4), std::string("\x02\x00\x00\x00", 4));
  Proto::AppsFlyerInfo info;
  ASSERT_TRUE(info.ParseFromString(datagram.substr(4)));
  EXPECT_EQ(info.rolename(), "a");
  EXPECT_EQ(info.goodname(), "b");
  EXPECT_EQ(info.rmbprice(), "c");
  EXPECT_EQ(info.currencyinfo(), "fe");
  EXPECT_EQ(log.count(LogLevel::Warning, "fewer than six"), 1);
}

TEST_F(ErrorReporterTest, GoneReporterLeavesLogAndEventBus) {
  attach(true);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_OnConnectGameServer), 1u);
  reporter.reset();
  EXPECT_EQ(ErrorReporter::instance(), nullptr);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_OnConnectGameServer), 0u);
  plat::log::error("after the reporter");
  EXPECT_TRUE(udp.sent(kOverseasError).empty());
}

TEST_F(ErrorReporterTest, EndpointWithoutHostIsNotBound) {
  TelemetrySources sources;
  sources.bindUdp = udp.binder();
  ErrorReporter unset(TelemetrySettings{}, sources);
  unset.Attach();
  plat::log::error("nowhere to go");
  unset.SendTouchEvent(3006, 2);
  EXPECT_TRUE(udp.binds().empty());
  // The documented default: one plain line naming what is not sent, no warning.
  EXPECT_EQ(log.count(LogLevel::Warning, ""), 0);
  EXPECT_EQ(log.count(LogLevel::Log, "telemetry: no report host set for error reports, touch events and network-delay reports"), 1);
}

}  // namespace
