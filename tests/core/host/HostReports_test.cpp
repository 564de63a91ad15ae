/*
 * Feeds text reports from the host to the HostReports functions and checks the static
 * GameComponent values they set. A report is applied whole or refused with one warning. The values
 * belong to the process, so each test resets them before it starts and after it ends.
 */
#include "core/host/HostReports.h"

#include <gtest/gtest.h>

#include "core/boot/GameComponent.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(HostReportsTest, ReportsInTheirFormSetTheProcessValuesOthersChangeNothing) {
  struct Case {
    const char* name;
    bool (*apply)(std::string_view);
    const char* report;
    bool accepted;
  };
  // The rows share one set of values and their order matters: refused reports come after accepted
  // ones of the same kind, so a refused report that still wrote something would show in the checks
  // after the loop.
  const Case cases[] = {
      {"platform", HostReports::ApplyPlatform, "1,30", true},
      {"platform, no comma", HostReports::ApplyPlatform, "2", false},
      {"platform, not a number", HostReports::ApplyPlatform, "ios,1", false},
      {"platform, out of a byte", HostReports::ApplyPlatform, "2,300", false},
      {"quick login", HostReports::ApplyQuickLogin, " True ", true},
      {"quick login, not a boolean", HostReports::ApplyQuickLogin, "yes", false},
      {"advertising ids", HostReports::ApplyAdvertisingIds, "idfa-1,idfv-2", true},
      {"advertising ids, one piece", HostReports::ApplyAdvertisingIds, "idfa-1", false},
      {"serial ids", HostReports::ApplySerialIds, "serial-9,android-8", true},
      {"advertising ids, not UTF-8", HostReports::ApplyAdvertisingIds, "idfa-\xFF,idfv-3", false},
      {"serial ids, not UTF-8", HostReports::ApplySerialIds, "serial-\xC3,android-7", false},
  };
  GameComponent::ResetForTests();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    EXPECT_EQ(c.apply(c.report), c.accepted);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "host report"), c.accepted ? 0 : 1);
  }
  EXPECT_EQ(GameComponent::PLATFORM_TYPE, Platform::IOS);
  EXPECT_EQ(GameComponent::AccountPLATFORM_TYPE, AccountPlatform::haiwai);
  EXPECT_TRUE(GameComponent::isQuick);
  EXPECT_EQ(GameComponent::IOS_IDFA, "idfa-1");
  EXPECT_EQ(GameComponent::IOS_IDFV, "idfv-2");
  EXPECT_EQ(GameComponent::ANDROID_SERIAL, "serial-9");
  EXPECT_EQ(GameComponent::ANDROID_ID, "android-8");
  GameComponent::ResetForTests();
}

TEST(HostReportsTest, TheChannel27AlwaysLogsInQuickly) {
  GameComponent::ResetForTests();
  EXPECT_TRUE(HostReports::ApplyPlatform("2,27"));
  EXPECT_EQ(GameComponent::AccountPLATFORM_TYPE, AccountPlatform::Qlm);
  EXPECT_TRUE(GameComponent::isQuick);
  // The report is well formed and so accepted, but on channel 27 it cannot switch quick login off.
  EXPECT_TRUE(HostReports::ApplyQuickLogin("false"));
  EXPECT_TRUE(GameComponent::isQuick);
  GameComponent::ResetForTests();
}

}  // namespace
