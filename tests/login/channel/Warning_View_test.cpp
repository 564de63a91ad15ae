/*
 * Runs the login form on SettingsRig, which holds the stored preferences, clicks and types by
 * control path, and records connects, opened addresses, quits and sounds for the checks.
 * Preferences are set before open(), so that the view finds them when it opens. A login click then
 * stores id and server address, connects and hides the form.
 */
#include "login/channel/Warning_View.h"

#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "tests/login/settings/SettingsRig.h"
#include "tests/support/LogCapture.h"

namespace {

using settings_testing::SettingsRig;

class DebugLoginTest : public ::testing::Test {
 protected:
  Warning_View& open() { return rig.openView<Warning_View>("DebugLoginView"); }
  SettingsRig rig;
};

TEST_F(DebugLoginTest, NothingIsConnectedUntilAHostIsGivenAndTheTypedIdIsStored) {
  testing_support::LogCapture log;
  rig.prefs->SetString("APPLE_USER_ID", "u-17");
  Warning_View& view = open();
  EXPECT_EQ(view.model->UserNameProperty.get(), "u-17");
  EXPECT_EQ(view.model->URLProperty.get(), "") << "no server address is built in";
  EXPECT_EQ(view.model->PortProperty.get(), "19806");

  // Typing adds to the text already there: "u-17" and "9" give the "u-179" stored below.
  rig.type("Content/Form/UserName", "9");
  ASSERT_TRUE(rig.click("Content/Form/Login"));
  // The click itself succeeds; a missing host shows only as no connect plus the log line.
  EXPECT_TRUE(rig.connects.empty());
  EXPECT_TRUE(log.contains("no game server host"));
  EXPECT_TRUE(view.model->VisibleProperty.get()) << "the form stays for a host to be typed";

  rig.type("Content/Form/URL", "10.1.2.3");
  ASSERT_TRUE(rig.click("Content/Form/Login"));
  EXPECT_EQ(rig.prefs->GetString("APPLE_USER_ID"), "u-179");
  EXPECT_EQ(rig.manager->UserId, "u-179");
  EXPECT_EQ(rig.connects, (std::vector<std::string>{"10.1.2.3:19806"}));
  EXPECT_EQ(rig.prefs->GetString("GAMESERVER_URL"), "10.1.2.3:19806");
  // One sound for each login click, the one without a host included.
  EXPECT_EQ(rig.sounds, (std::vector<std::string>{"SE_tap_button_s", "SE_tap_button_s"}));
  EXPECT_FALSE(view.model->VisibleProperty.get());
  EXPECT_FALSE(rig.ui.click(rig.at("Content/Form/Login"))) << "the form is hidden";
}

TEST_F(DebugLoginTest, StoredServerSettingsReplaceTheDefaults) {
  rig.prefs->SetString(Warning_Model::kHostKey, "192.168.7.3");
  rig.prefs->SetString(Warning_Model::kPortKey, "20001");
  open();
  ASSERT_TRUE(rig.click("Content/Form/Login"));
  EXPECT_EQ(rig.connects, (std::vector<std::string>{"192.168.7.3:20001"}));
}

TEST_F(DebugLoginTest, PlayerDataHidesThePanelAndItStopsListening) {
  Warning_View& view = open();
  view.show({});  // a second show keeps one listener
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
  EXPECT_FALSE(view.model->UIState());
  // Shown again by hand, so that a listener left over from either show() would hide it at the next
  // broadcast.
  view.model->UIState(true);
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
  EXPECT_TRUE(view.model->UIState()) << "no listener after hide";
}

TEST_F(DebugLoginTest, QuitAndDownloadOpenOnlyWebAddresses) {
  open();
  ASSERT_TRUE(rig.click("Content/Quit"));
  EXPECT_EQ(rig.quits, 1);
  for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "https://get.example.org/app"}) {
    Warning_Model::APPURL = address;
    // The click returns true for all three addresses; a refused one is told apart only by its
    // absence from rig.opened.
    ASSERT_TRUE(rig.click("Content/Download"));
  }
  EXPECT_EQ(rig.opened, (std::vector<std::string>{"https://get.example.org/app"}));
}

}  // namespace
