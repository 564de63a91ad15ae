/*
 * Builds the surroundings a login panel needs in a test and records what the panel does with them.
 * The constructor clears shared statics, installs process services and the template source, then
 * gives the panel hooks that append to `calls` or answer from the rig's fields. open() loads the
 * template and shows it, so preferences, fields and extra templates that the start reads must be
 * set before it. The hooks read the fields when called, so later changes take effect too.
 */
#include "tests/login/screen/LoginScreenRig.h"

#include <filesystem>

#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "platform/ui/Localization.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/UITopManager.h"

namespace login_testing {
namespace {

// Called from the constructor and the destructor, so a rig neither inherits state from an earlier
// test nor leaves hooks behind that point into a dead rig.
void resetStatics() {
  LoginScreen_View::SetHooks({});
  LoginScreen_Model::TmpUserID(std::string());
  Corvane::UI::UITopManager::ResetForTests();
  ResourcesLoader::ResetForTests();
  Messenger::ResetForTests();
  plat::ui::Localization::Reset();
  GameComponent::ResetForTests();
  setProcessServices({});
}

}  // namespace

// The driver is built on the harness, which works because `h` is declared before `ui` in the
// class.
LoginScreenRig::LoginScreenRig() : ui(h) {
  resetStatics();
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  services.prefs = prefs;
  setProcessServices(std::move(services));
  RegisterShellComponents();
  RegisterServiceComponents();
  LoginScreen_View::Register();

  ResourcesLoader::Hooks loader;
  // The first match wins: replacement panels, then templates written in code, then the package.
  // The lambda keeps a pointer to the rig, so it must not outlive it; resetStatics() drops it.
  loader.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
    for (const auto& [name, standIn] : standIns_) {
      if (name == path) return standIn;
    }
    // The template is built anew at each load, whereas a replacement panel above is one shared
    // object.
    for (const auto& [name, builder] : book_) {
      if (name == path) return builder.build(name);
    }
    return LoadTemplateFromPackage(path);
  };
  ResourcesLoader::SetHooks(std::move(loader));

  // Holds just the keys these tests read. Tips 0 and 3 are the ones reached through `nextTip`.
  plat::ui::Localization::SetTable("EN", {{"LoginTips0", "Tip zero"},
                                          {"LoginTips3", "Tip three"},
                                          {"lan1", "China"},
                                          {"login_cacheResource", "Caching"},
                                          {"login_loadScene", "Loading"}});

  settings = &h.engine().CreateObject("Settings").AddComponent<CommonSetting>();
  // On by default, which keeps the panel out of debug mode. A test that wants debug mode turns it
  // off before open().
  settings->邮箱登录 = true;

  LoginScreenHooks hooks;
  hooks.host = host;
  hooks.prefs = [this]() -> plat::Prefs& { return *prefs; };
  // Ignores the bound, so a test must pick an index that has text: `nextTip` = 3 shows
  // "LoginTips3".
  hooks.randomBelow = [this](std::int32_t) { return nextTip; };
  // Missing and empty are different answers: nullopt stops the panel's start with an error, while
  // an empty string lets it go on without a version.
  hooks.versionFile = [this]() -> std::optional<std::string> {
    if (missingVersionFile) return std::nullopt;
    return versionFile;
  };
  hooks.popWarning = [this](const std::string& key) { warnings.push_back(key); };
  // Both callbacks run inside this call, so the panel has its final answer as soon as the hook
  // returns.
  hooks.popPolicy = [this](std::function<void()> cancel, std::function<void()> accept, plat::GameObject*) {
    calls.push_back("popPolicy");
    // The test plays the player: refuse first, then accept.
    cancel();
    accept();
  };
  hooks.policyOpen = [] { return false; };
  hooks.fadeIn = [this] { calls.push_back("fadeIn"); };
  hooks.sendServerLanguage = [this] { calls.push_back("sendServerLanguage"); };
  hooks.init = [this] { calls.push_back("init"); };
  hooks.setVersion = [this](const std::string& text, std::int32_t main, std::int32_t sub) {
    calls.push_back("setVersion " + text + " " + std::to_string(main) + " " + std::to_string(sub));
  };
  hooks.version = [] { return std::string("1.23.4"); };
  hooks.isReload = [this] { return reload; };
  hooks.reloginInit = [this] { calls.push_back("reloginInit"); };
  hooks.getFastServer = [this] { calls.push_back("getFastServer"); };
  // Takes the number after the comma as the account platform: "2,27" stores 27. std::stoi throws
  // on text that is no number, so this relies on the panel passing on well-formed reports only.
  hooks.setPlatForm = [this](const std::string& text) {
    GameComponent::AccountPLATFORM_TYPE = static_cast<AccountPlatform>(std::stoi(text.substr(text.find(',') + 1)));
    calls.push_back("setPlatForm " + text);
  };
  hooks.quickLoginSuc = [this](const std::string& text) { calls.push_back("quickLoginSuc " + text); };
  hooks.loginSuccessCallBack = [this](const std::string& text) { calls.push_back("loginSuccessCallBack " + text); };
  hooks.region = [this] { return region; };
  hooks.hasChannelLoginInfo = [this] { return channelInfo; };
  hooks.pressEnterGame = [this] { calls.push_back("pressEnterGame"); };
  hooks.touristLogin = [this] { calls.push_back("touristLogin"); };
  hooks.tempUserLogin = [this](const std::string& id) { calls.push_back("tempUserLogin " + id); };
  // Emptying `current` first makes an exhausted queue visible as "no step", which is how the end
  // of loading is reported.
  hooks.loadNext = [this] {
    current.reset();
    if (queue.empty()) return;
    current = queue.front();
    queue.pop_front();
  };
  // Rebuilds the item on each call inside `current`, so the returned pointer holds only until
  // loadNext replaces the step. The percent is read live, which lets a test raise it while the
  // panel is loading.
  hooks.currentStep = [this]() -> const LoadingItem* {
    if (!current) return nullptr;
    current->item = LoadingItem{current->info, [this] { ++current->started; },
                                [this] { return current ? current->percent : 0.0f; }, current->info};
    return &current->item;
  };
  hooks.showIosProgress = [this] { return iosProgress; };
  // Reading the flag also clears it, so one load-over is reported once.
  hooks.takeXiaomiLoadOver = [this] { return std::exchange(xiaomiLoadOver, false); };
  hooks.isLoadOver = [this] { return loadOver; };
  hooks.confirmPolicy = [this] { return confirmPolicy; };
  hooks.setConfirmPolicy = [this] { confirmPolicy = true; };
  hooks.checkQuickLogin = [this] { calls.push_back("checkQuickLogin"); };
  hooks.clearUpdating = [this] { calls.push_back("clearUpdating"); };
  hooks.hideEmailLogin = [this] { calls.push_back("hideEmailLogin"); };
  LoginScreen_View::SetHooks(std::move(hooks));
}

LoginScreenRig::~LoginScreenRig() {
  // The objects go before the statics that their teardown may reach.
  if (plat::GameObject* root = h.engine().Find("UIRoot")) h.engine().DestroyImmediate(*root);
  resetStatics();
}

// Loads through ResourcesLoader, so a template added earlier under this name would be used. `base`
// takes the created object's own name, and at() builds click paths from it.
LoginScreen_View& LoginScreenRig::open() {
  ResourcesLoader::TemplatePtr pattern = ResourcesLoader::load("LoginScreen");
  EXPECT_NE(pattern, nullptr);
  plat::GameObject& object = ui.show(*pattern);
  base = "UIRoot/" + object.name();
  view = object.GetComponent<LoginScreen_View>();
  EXPECT_NE(view, nullptr);
  return *view;
}

std::vector<std::string> LoginScreenRig::hostMethods() const {
  std::vector<std::string> methods;
  for (const plat::HostCall& call : host->calls()) methods.push_back(call.method);
  return methods;
}

// Appends without looking for duplicates; the source searches from the front, so the first
// template added under a path is the one found.
void LoginScreenRig::addTemplate(const std::string& path, const plat::ui::TemplateBuilder& builder) {
  testing_support::ExpectFixtureName(path);
  book_.emplace_back(path, builder);
}

void LoginScreenRig::addProbePopup(const std::string& name, const std::string& probeComponent) {
  standIns_.emplace_back(name, testing_support::PackageStandInPanel(name, probeComponent));
}

}  // namespace login_testing
