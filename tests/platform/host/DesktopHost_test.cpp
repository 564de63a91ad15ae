#include "platform/host/DesktopHost.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

TEST(DesktopHost, RecordsOutgoingCallsAndDeliversInjectedCallbacks) {
  plat::DesktopHost host;
  host.call("SetLogout");
  host.call("joinQQGroup", "key-1");
  host.callWithArgs("updateUserInfo", {"1", "Name", "3"});
  const std::vector<plat::HostCall> expected = {
      {"SetLogout", {}}, {"joinQQGroup", {"key-1"}}, {"updateUserInfo", {"1", "Name", "3"}}};
  EXPECT_EQ(host.calls(), expected);
  host.clearCalls();
  EXPECT_TRUE(host.calls().empty());

  std::string warning;
  // The subscription has to stay in scope, since dropping it would remove the handler before the
  // injection.
  auto sub = host.callbacks().on("PopWarning", [&](const std::string& text) { warning = text; });
  EXPECT_TRUE(host.inject("PopWarning", "from host"));
  EXPECT_EQ(warning, "from host");
  testing_support::LogCapture log;
  EXPECT_FALSE(host.inject("NotAnEntryPoint"));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "unknown entry point"), 1);
}

TEST(DesktopHost, TheProcessHostCanBeReplaced) {
  auto mine = std::make_shared<plat::DesktopHost>();
  // Kept so that the last line can restore it; the current host is shared state that would
  // otherwise leak into later tests.
  auto before = plat::currentHost();
  ASSERT_NE(before, nullptr);
  plat::setCurrentHost(mine);
  plat::currentHost()->call("quickExit");
  EXPECT_EQ(mine->calls().size(), 1u);
  plat::setCurrentHost(nullptr);  // back to a fresh stand-in, never null
  EXPECT_NE(plat::currentHost(), nullptr);
  EXPECT_NE(plat::currentHost(), mine);
  plat::setCurrentHost(before);
}

}  // namespace
