#include "net/telemetry/GetCountryID.h"

#include <gtest/gtest.h>

#include "tests/support/FakeHttp.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::LogLevel;

Corvane::Net::TelemetrySettings services() {
  Corvane::Net::TelemetrySettings settings;
  settings.publicAddressUrl = "http://127.0.0.1/ip";
  settings.ipInfoService = "http://127.0.0.1:8080";
  return settings;
}

TEST(GetCountryID, LooksUpTheAddressThenLogsTheCountry) {
  testing_support::LogCapture log;
  auto http = std::make_shared<testing_support::FakeHttpClient>();
  GetCountryID probe(services(), http);
  probe.Start();
  ASSERT_EQ(http->calls().size(), 1u);
  EXPECT_EQ(http->last().url(), "http://127.0.0.1/ip");
  http->last().complete(200, "203.0.113.7&x=1", "");
  probe.Update();
  ASSERT_EQ(http->calls().size(), 2u);
  // The answer is one query value, whatever it holds.
  EXPECT_EQ(http->last().url(), "http://127.0.0.1:8080/service/getIpInfo.php?ip=203.0.113.7%26x%3D1");
  EXPECT_EQ(probe.url, http->last().url());
  http->last().complete(200, R"({"code":0,"data":{"country_id":"VN","ip":"203.0.113.7"}})", "");
  probe.Update();
  EXPECT_EQ(log.count(LogLevel::Log, "203.0.113.7&x=1"), 1);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().back().text, "VN");
}

TEST(GetCountryID, BadSecondAnswersEndQuietly) {
  struct Case {
    long status;
    const char* body;
    int warnings;
  };
  for (const Case& c : {Case{500, "{}", 0}, Case{200, "not json", 1}, Case{200, "[1]", 1}}) {
    testing_support::LogCapture log;
    auto http = std::make_shared<testing_support::FakeHttpClient>();
    GetCountryID probe(services(), http);
    probe.Start();
    http->last().complete(200, "203.0.113.7", "");
    probe.Update();
    http->last().complete(c.status, c.body, "");
    probe.Update();
    EXPECT_EQ(log.count(LogLevel::Warning), c.warnings) << c.body;
    EXPECT_EQ(http->calls().size(), 2u);
  }
}

TEST(GetCountryID, NothingWithoutServices) {
  auto http = std::make_shared<testing_support::FakeHttpClient>();
  GetCountryID probe(Corvane::Net::TelemetrySettings{}, http);
  probe.Start();
  probe.Update();
  EXPECT_TRUE(http->calls().empty());
}

}  // namespace
