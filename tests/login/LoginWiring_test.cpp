/*
 * Checks that the hooks and services handed to the network and player code reach the LoginManager
 * registered with GeneralManager. The manager has to be installed and InitManager run before it is
 * looked up; with none registered, the hooks answer with defaults. Registration is process-wide,
 * so the fixture clears it around each test.
 */
#include "login/LoginWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"
#include "core/boot/BootComponents.h"
#include "login/LoginManager.h"
#include "platform/host/DesktopHost.h"
#include "player/PlayerServices.h"
#include "player/PlayerWiring.h"
#include "ui/popups/PopupOpeners.h"

namespace {

class LoginWiring : public ::testing::Test {
 protected:
  // Reset before the test as well as after, so a manager registered by another test in the process
  // cannot be found here.
  void SetUp() override { GeneralManager::ResetForTests(); }
  void TearDown() override {
    GeneralManager::ResetForTests();
    BootComponents::ResetForTests();
    PopupOpeners::ResetForTests();
  }
};

TEST_F(LoginWiring, HooksKeepTheirDefaultsUntilTheManagerExists) {
  Corvane::Net::LoginHooks hooks;
  WireClientLoginHooks(hooks);
  EXPECT_EQ(hooks.loginState(), 0);
  EXPECT_FALSE(hooks.canChangeBindnum());
  EXPECT_NO_THROW(hooks.setReloadFlags(true));
  EXPECT_NO_THROW(hooks.connectCenterServerForUpdate());
}

TEST_F(LoginWiring, HooksReachTheRegisteredManager) {
  ASSERT_TRUE(InstallLoginManager());
  GeneralManager::InitManager();
  LoginManager* manager = FindLoginManager();
  ASSERT_NE(manager, nullptr);

  Corvane::Net::LoginHooks hooks;
  WireClientLoginHooks(hooks);
  hooks.setLoginState(1);
  EXPECT_EQ(manager->loginState, 1);
  // Set to true first so that the check below shows setReloadFlags clearing it while it raises
  // isReload.
  manager->isLoadOver = true;
  hooks.setReloadFlags(true);
  EXPECT_TRUE(manager->isReload);
  EXPECT_FALSE(manager->isLoadOver);
  manager->connectintServerIp = "host";
  hooks.clearConnectingServerIp();
  EXPECT_TRUE(manager->connectintServerIp.empty());
  manager->channelLoginInfo = "a,b,c";
  EXPECT_EQ(hooks.channelLoginInfo(), "a,b,c");
  hooks.clearChannelLoginInfo();
  EXPECT_TRUE(manager->channelLoginInfo.empty());
  auto popup = std::make_shared<EmailLoginHandle>();
  manager->emailLoginView = popup;
  EXPECT_TRUE(hooks.emailLoginOpen());
  // The manager does not keep the popup alive: once its last owner lets go, the hook reports it
  // closed.
  popup.reset();
  EXPECT_FALSE(hooks.emailLoginOpen());

  PlayerServices services;
  WirePlayerLoginServices(services);
  manager->emailCache = "pilot@example.com";
  manager->registerType = 3;
  manager->isTouristLogin = true;
  // The start of a snapshot moves the login state from 1 to 2 and ends the tourist login. The
  // email and register type survive it and are joined with a comma.
  services.onSnapshotStart();
  EXPECT_EQ(manager->loginState, 2);
  EXPECT_FALSE(manager->isTouristLogin);
  EXPECT_EQ(services.loginArgument(), "pilot@example.com,3");
}

TEST_F(LoginWiring, TheLoadingsEndClearsTheScheduledNotificationsThroughThePushManager) {
  // The test keeps its own pointer to the host, because the settings are moved away and the
  // recorded calls are read at the end.
  auto host = std::make_shared<plat::DesktopHost>();
  PlayerWiringSettings settings;
  settings.host = host;
  InstallPlayerWiring(std::move(settings));
  ASSERT_TRUE(InstallLoginManager());
  GeneralManager::InitManager();
  LoginManager* manager = FindLoginManager();
  ASSERT_NE(manager, nullptr);
  // One call is enough to end the loading here, and clearing the notifications must be the only
  // call the host sees.
  manager->loadNext();
  EXPECT_TRUE(manager->isLoadOver);
  EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{{"ClearLocalNotifications", {}}}));
}

}  // namespace
