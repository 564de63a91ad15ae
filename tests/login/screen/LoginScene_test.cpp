/*
 * Loads the "login" scene through the engine's scene list and checks what a real start leaves
 * behind: settings, shell, panel, stored language and host calls. The fixture registers components
 * and the scene before a test loads it, and one frame after the load lets the panel start. Panel
 * hooks, shell, loader, bus and localization are process-wide, so the fixture clears them after
 * each test.
 */
#include "login/screen/LoginScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/screen/LoginScreen_View.h"
#include "platform/ui/Localization.h"
#include "platform/core/Engine.h"
#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/UITopManager.h"

namespace {

class LoginSceneTest : public ::testing::Test {
 protected:
  LoginSceneTest() {
    RegisterShellComponents();
    RegisterServiceComponents();
    // Stored before any scene loads, because the panel picks its flag from this preference at
    // start: "VN" gives IC_flag_15.
    env.prefs->SetString("USER_LANGUAGE", "VN");
    LoginSceneSettings settings;
    // Runs on the scene's CommonSetting before it wakes. The 4 is there for the first test to find
    // again.
    settings.configure = [](CommonSetting& setting) {
      setting.邮箱登录 = true;
      setting.登录提示总数量 = 4;
    };
    RegisterLoginScene(h.engine(), std::move(settings));
  }
  // This body runs before the members are destroyed, so the engine is still alive while the UI
  // tree is torn down. The root is dereferenced unchecked: a test in this fixture has to load the
  // login scene.
  ~LoginSceneTest() override {
    h.engine().DestroyImmediate(*h.engine().Find("UIRoot"));
    LoginScreen_View::SetHooks({});
    Corvane::UI::UITopManager::ResetForTests();
    ResourcesLoader::ResetForTests();
    Messenger::ResetForTests();
    plat::ui::Localization::Reset();
  }

  std::vector<std::string> hostMethods() const {
    std::vector<std::string> methods;
    for (const plat::HostCall& call : env.host->calls()) methods.push_back(call.method);
    return methods;
  }

  // Declared before the harness, so the environment outlives the engine, which is destroyed first.
  boot_testing::BootTestEnvironment env;
  testing_support::Harness h;
};

TEST_F(LoginSceneTest, SceneCarriesSettingsBootOverlayAndTheStartedPanel) {
  h.engine().scenes().LoadScene("login");
  h.frames(1);
  ASSERT_NE(CommonSetting::Ins(), nullptr);
  EXPECT_EQ(CommonSetting::Ins()->登录提示总数量, 4) << "configured before it woke";
  EXPECT_NE(GameComponent::Instance(), nullptr);
  EXPECT_NE(Corvane::UI::UITopManager::Instance(), nullptr);
  LoginScreen_View* panel = LoginScreen_View::ins();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject().parent(), h.engine().Find("UIRoot"));
  EXPECT_EQ(env.log.count(plat::LogLevel::Error, "version-android"), 0) << "the package's version file is read";
  EXPECT_EQ(hostMethods(), (std::vector<std::string>{"getPlatForm"}));
  EXPECT_EQ(panel->m_model->LangIcon(), "IC_flag_15") << "the stored language shows";
}

TEST_F(LoginSceneTest, ChosenLanguageSurvivesARestartWithTheLoginManager) {
  ASSERT_TRUE(InstallLoginManager());
  GeneralManager::InitManager();
  LoginManager* manager = FindLoginManager();
  ASSERT_NE(manager, nullptr);
  // Answers the manager's probes with a refusal, so the result does not depend on a reachable
  // server.
  manager->services().probe = [](const std::string&, std::uint16_t, std::chrono::milliseconds) {
    return ProbeResult::Refused;
  };
  h.engine().scenes().LoadScene("login");
  h.frames(1);
  EXPECT_EQ(plat::ui::Localization::language(), "VN") << "the stored choice wins over the English switch";
  EXPECT_EQ(env.prefs->GetString("USER_LANGUAGE"), "VN");
  EXPECT_EQ(LoginScreen_View::ins()->m_model->LangIcon(), "IC_flag_15");
  EXPECT_EQ(manager->version, "1.0.0") << "the panel read the package's version file into the manager";
  EXPECT_EQ(manager->version_MAIN, 1);
  EXPECT_EQ(manager->version_SUB, 0);
  EXPECT_EQ(manager->loadItems.size(), 2u);
}

TEST_F(LoginSceneTest, ReturnToLoginReplacesThePanel) {
  h.engine().scenes().LoadScene("login");
  h.frames(1);
  // Tracks the first panel without keeping it alive: get() turns null once the second load has
  // destroyed it.
  plat::Ref<LoginScreen_View> first(LoginScreen_View::ins());
  h.engine().scenes().LoadScene("login");
  h.frames(1);
  EXPECT_EQ(first.get(), nullptr);
  ASSERT_NE(LoginScreen_View::ins(), nullptr);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_OnPlayerLoaded), 1u) << "only the new panel listens";
  // Hiding the button first makes the callback's effect visible: ExpireFailed has to reach the
  // second panel's model to bring it back.
  LoginScreen_View::ins()->m_model->ShowLoginButton(false);
  EXPECT_TRUE(env.host->inject("ExpireFailed", "x"));
  EXPECT_TRUE(LoginScreen_View::ins()->m_model->ShowLoginButton());
}

}  // namespace
