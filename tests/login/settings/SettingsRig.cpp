/*
 * Builds the surroundings the settings panels need: it resets the statics, installs recording
 * services, makes the login manager from them and creates the overlay and panel roots in the
 * engine. open() then instantiates a template under the panel root and keeps its path, against
 * which click() and type() resolve their child paths. Both click() and open() end with a frame, so
 * a test sees the state after the engine has run.
 */
#include "tests/login/settings/SettingsRig.h"

#include <filesystem>
#include <utility>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "login/channel/Warning_View.h"
#include "login/settings/SettingsComponents.h"
#include "login/settings/SettingsServices.h"
#include "platform/res/Package.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UrlOpener.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UITopManager.h"

namespace settings_testing {
namespace {

// The installed services capture the rig by pointer, so they have to be replaced before it is
// gone. Running the same reset on entry also covers state left by tests that do not use the rig.
void resetStatics() {
  Corvane::UI::UITopManager::ResetForTests();
  Corvane::UI::setShellServices({});
  ResourcesLoader::ResetForTests();
  Messenger::ResetForTests();
  GeneralManager::ResetForTests();
  GameComponent::ResetForTests();
  plat::ui::Localization::Reset();
  plat::ui::SetUrlOpener(nullptr);
  setProcessServices({});
  setSettingsServices({});
  Player::player.reset();
  Warning_Model::APPURL.clear();
}

}  // namespace

SettingsRig::SettingsRig() : ui(h) {
  resetStatics();
  ProcessServices process;
  process.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  process.prefs = prefs;
  setProcessServices(std::move(process));
  RegisterShellComponents();
  RegisterSettingsComponents();
  plat::ui::SetUrlOpener(std::make_shared<testing_support::UrlRecorder>(opened));

  LoginServices login = login_tests::sendingLoginServices(sent);
  login.connect = [this](const std::string& host, const std::string& port, LoginServices::Callback,
                         LoginServices::Callback) { connects.push_back(host + ":" + port); };
  login.prefs = [this]() -> plat::Prefs& { return *prefs; };

  SettingsServices services;
  // Copied before login is moved into the manager; afterwards login.send could no longer be relied
  // on. Requests from the panels and from the manager thus land in the same list.
  services.send = login.send;
  manager = std::make_unique<LoginManager>(std::move(login));
  services.callHost = [this](const std::string& method, const std::vector<std::string>& args) {
    hostCalls.push_back({method, args});
  };
  services.quitApp = [this] { ++quits; };
  services.playSound = [this](const std::string& id) { sounds.push_back(id); };
  services.copyText = [this](const std::string& text) { copied.push_back(text); };
  services.prefs = [this]() -> plat::Prefs& { return *prefs; };
  services.loginManager = [this] { return manager.get(); };
  services.popupParent = [this] { return panels; };
  setSettingsServices(std::move(services));

  h.frames(1);
  overlayRoot = &h.engine().CreateObject("Overlay", &ui.root());
  overlayRoot->setLayer(8);
  overlayRoot->AddComponent<Corvane::UI::UITopManager>();
  panels = &h.engine().CreateObject("Panels", &ui.root());
  panels->setLayer(8);
}

SettingsRig::~SettingsRig() {
  // Views reach the manager through the installed services, so the object tree goes first, while
  // both still exist.
  if (plat::GameObject* root = h.engine().Find("UIRoot")) h.engine().DestroyImmediate(*root);
  manager.reset();
  resetStatics();
}

plat::GameObject& SettingsRig::open(const std::string& templateName, const Corvane::UI::UIArgs& args, bool show) {
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(templateName, plat::Ref<plat::GameObject>(panels));
  if (!made) throw std::runtime_error("no template " + templateName);
  // Uses the instance's name, such as POP_AIHelp(Clone), and not the template's. Each open()
  // replaces the path, so click() and type() can no longer reach an earlier panel by its child
  // path.
  base_ = "UIRoot/Panels/" + made->name();
  if (auto* view = made->GetComponent<Corvane::UI::UIInterface>(); view && show) view->show(args);
  h.frames(1);
  return *made;
}

::testing::AssertionResult SettingsRig::click(const std::string& child) {
  auto result = ui.click(at(child));
  h.frames(1);
  return result;
}

void SettingsRig::type(const std::string& child, const std::string& text) {
  EXPECT_TRUE(ui.type(at(child), text)) << child;
  blur();
}

}  // namespace settings_testing
