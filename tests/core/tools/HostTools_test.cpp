#include "core/tools/HostTools.h"

#include <gtest/gtest.h>

#include <memory>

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
  EXPECT_THROW(HostTools::CallAndroidMethod("formatDisk", "/"), HostMethodNotFound);
  EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{
                               {"SetLogout", {}}, {"quickExit", {}}, {"joinQQGroup", {"group-key"}}}));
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
