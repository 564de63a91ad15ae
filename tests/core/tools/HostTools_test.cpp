/*
 * Checks that tool calls reach the desktop host by name with their arguments, and that device
 * questions answer false until a process service says otherwise. The host records what it
 * receives, so a test installs a fresh one, acts, and compares the record. The current host and
 * the process services are shared by the whole process, which is why a default is put back before
 * a test ends.
 */
#include "core/tools/HostTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "core/host/HostMethods.h"
#include "platform/host/DesktopHost.h"

namespace {

TEST(HostToolsTest, CallsGoOutByNameAndUnknownMethodsFail) {
  auto host = std::make_shared<plat::DesktopHost>();
  plat::setCurrentHost(host);
  HostTools::CallAndroidMethod(HostMethods::SetLogout);
  HostTools::CallAndroidMethod("quickExit");
  HostTools::JoinGroup("123456", "group-key");
  // The host does not know this name, so the call throws; the list compared next also shows that
  // it leaves no record.
  EXPECT_THROW(HostTools::CallAndroidMethod("formatDisk", "/"), HostMethodNotFound);
  EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{
                               {"SetLogout", {}}, {"quickExit", {}}, {"joinQQGroup", {"group-key"}}}));
  plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
}

TEST(HostToolsTest, TheOfficialGroupIsJoinedOnlyWithAShortPrintableKey) {
  struct Case {
    std::string key;
    bool called;
  };
  // The limit is 64 characters: 64 go out and 65 do not. A space, a newline, 0x7F and bytes beyond
  // ASCII stop the call too.
  const Case cases[] = {{"k3y-AB", true},  {std::string(64, 'k'), true}, {"", false},
                        {std::string(65, 'k'), false}, {"a b", false},  {"a\nb", false},
                        {"a\x7f", false}, {"\xC3\xA9t\xC3\xA9", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto host = std::make_shared<plat::DesktopHost>();
    plat::setCurrentHost(host);
    EXPECT_EQ(HostTools::JoinOfficialGroup("5566", c.key), c.called);
    if (c.called) {
      EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{{"joinQQGroup", {c.key}}}));
    } else {
      EXPECT_TRUE(host->calls().empty());
    }
  }
  plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
}

TEST(HostToolsTest, DeviceQuestions) {
  EXPECT_FALSE(HostTools::JudgeNeedSetAnchor());
  processServices().needSetAnchor = [] { return true; };
  EXPECT_TRUE(HostTools::JudgeNeedSetAnchor());
  setProcessServices({});
  EXPECT_FALSE(HostTools::JudgeIPhoneX());
  EXPECT_FALSE(HostTools::IsDeviceSupportedAR());
}

}  // namespace
