/*
 * Builds the login scene and connects the login panel to the live services. RegisterLoginScene
 * stores a builder that runs when the scene is loaded: it puts the hooks in place, wakes the
 * configured settings object, and then makes the boot component, the UI root and the panel under
 * that root. The hooks look up the login manager or the network client on each call, so they can
 * be set before either exists. The e-mail login opener is separate and works through the panel
 * that is current when it runs.
 */
#include "login/screen/LoginScene.h"

#include <utility>

#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/account/AccountPopupWiring.h"
#include "login/account/EmailLogin_View.h"
#include "login/package/PackageFile.h"
#include "login/screen/LoginScreen_View.h"
#include "net/pump/Client.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/sys/AppPaths.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiRuntime.h"
#include "platform/web/CurlHttpClient.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr int kUiLayer = 8;

// The layer is set on the root, the camera and the overlay one by one; a further object made here
// needs its own setLayer call. The returned root is the parent of the login panel.
plat::GameObject& makeUiRoot(plat::Engine& engine) {
  plat::GameObject& root = engine.CreateObject("UIRoot");
  root.setLayer(kUiLayer);
  root.AddComponent<plat::ui::UiRoot>();
  plat::GameObject& camera = engine.CreateObject("Camera", &root);
  camera.setLayer(kUiLayer);
  camera.AddComponent<plat::ui::UiCamera>();
  plat::GameObject& overlay = engine.CreateObject("Overlay", &root);
  overlay.setLayer(kUiLayer);
  overlay.AddComponent<Corvane::UI::UITopManager>();
  return root;
}

}  // namespace

// Leaves host, prefs, randomBelow, versionFile and the pop-up, language and fade hooks empty, so
// those calls fall through to the process's own services. Lookups that find no manager answer with
// an empty text, 0, false or null.
LoginScreenHooks LiveLoginScreenHooks(std::shared_ptr<plat::web::HttpClient> http,
                                      std::filesystem::path installedPackage) {
  LoginScreenHooks hooks;
  hooks.init = [] {
    if (LoginManager* m = FindLoginManager()) m->Init();
  };
  hooks.setVersion = [](const std::string& text, std::int32_t main, std::int32_t sub) {
    if (LoginManager* m = FindLoginManager()) {
      m->version = text;
      m->version_MAIN = main;
      m->version_SUB = sub;
    }
  };
  hooks.version = [] {
    const LoginManager* m = FindLoginManager();
    return m ? m->version : std::string();
  };
  hooks.isReload = [] {
    const LoginManager* m = FindLoginManager();
    return m && m->isReload;
  };
  hooks.reloginInit = [] {
    if (LoginManager* m = FindLoginManager()) m->ReloginInit();
  };
  hooks.getFastServer = [] {
    if (LoginManager* m = FindLoginManager()) m->GetFastServer();
  };
  hooks.setPlatForm = [](const std::string& text) {
    if (LoginManager* m = FindLoginManager()) m->SetPlatForm(text);
  };
  hooks.quickLoginSuc = [](const std::string& text) {
    if (LoginManager* m = FindLoginManager()) m->QuickLoginSuc(text);
  };
  hooks.loginSuccessCallBack = [](const std::string& text) {
    if (LoginManager* m = FindLoginManager()) m->LoginSuccessCallBack(text);
  };
  hooks.region = [] {
    const LoginManager* m = FindLoginManager();
    return m ? m->region : 0;
  };
  hooks.hasChannelLoginInfo = [] {
    const LoginManager* m = FindLoginManager();
    return m && !m->channelLoginInfo.empty();
  };
  hooks.pressEnterGame = [] {
    if (LoginManager* m = FindLoginManager()) m->isPressEnterGame = true;
  };
  hooks.touristLogin = [] {
    if (LoginManager* m = FindLoginManager()) m->TouristLogin();
  };
  hooks.tempUserLogin = [](const std::string& id) {
    if (LoginManager* m = FindLoginManager()) m->TempUserLogin(id);
  };
  hooks.loadNext = [] {
    if (LoginManager* m = FindLoginManager()) m->loadNext();
  };
  // The pointer refers to the item the manager holds and is good until that item changes, so a
  // caller copies what it needs before doing anything that can advance the queue.
  hooks.currentStep = []() -> const LoadingItem* {
    const LoginManager* m = FindLoginManager();
    return m && m->currentLoadItem ? &*m->currentLoadItem : nullptr;
  };
  hooks.showIosProgress = [] {
    const LoginManager* m = FindLoginManager();
    return m && m->showIosProgress;
  };
  // Reading and clearing in one exchange reports a finished load once: the next call answers false
  // until the flag is set again.
  hooks.takeXiaomiLoadOver = [] {
    LoginManager* m = FindLoginManager();
    return m && std::exchange(m->isXiaomiLoadOver, false);
  };
  hooks.isLoadOver = [] {
    const LoginManager* m = FindLoginManager();
    return m && m->isLoadOver;
  };
  hooks.confirmPolicy = [] {
    const LoginManager* m = FindLoginManager();
    return m && m->confirmPolicy;
  };
  hooks.setConfirmPolicy = [] {
    if (LoginManager* m = FindLoginManager()) m->confirmPolicy = true;
  };
  hooks.checkQuickLogin = [] {
    if (auto* client = Corvane::Net::Client::Instance()) client->CheckQuickLogin();
  };
  // The manager holds the pop-up weakly, so lock gives null once it is gone. The view's hide is
  // itself a callable that may be unset, hence the second test.
  hooks.hideEmailLogin = [] {
    LoginManager* m = FindLoginManager();
    if (auto view = m ? m->emailLoginView.lock() : nullptr; view && view->hide) view->hide();
  };
  hooks.clearUpdating = [] {
    if (LoginManager* m = FindLoginManager()) m->updating = false;
  };
  // A client given by the caller is shared by all downloads, while without one each download gets
  // a new curl client. Paths and the manager's m_maxVersion are read when the download is made,
  // not when the hooks are built; with no manager the version is empty.
  hooks.makeDownload = [http, installedPackage](const std::string& url, bool mandatory, PackageDownloadHooks steps) {
    std::shared_ptr<plat::web::HttpClient> client =
        http ? http : std::make_shared<plat::web::CurlHttpClient>(packageHttpSettings());
    const plat::AppPaths& paths = plat::appPaths();
    const LoginManager* m = FindLoginManager();
    PackageDownloadSetup setup{client, paths.persistentData, installedPackage.empty() ? paths.package : installedPackage,
                               m ? m->m_maxVersion : std::string()};
    return std::make_unique<PackageDownload>(std::move(setup), std::move(steps), url, mandatory);
  };
  return hooks;
}

void WireEmailLoginOpener(Corvane::Net::LoginHooks& hooks) {
  hooks.openEmailLogin = [] {
    // The panel the login manager holds is shown again; a second one would
    // leave the held one hidden in the scene.
    LoginManager* held = FindLoginManager();
    if (auto view = held ? held->emailLoginView.lock() : nullptr; view && view->show) {
      view->show();
      return;
    }
    LoginScreen_View* screen = LoginScreen_View::ins();
    if (!screen) {
      plat::log::warning("LoginScreen: no login panel to open the e-mail login beside");
      return;
    }
    EmailLogin_View* view = screen->LoadOtherView<EmailLogin_View>("EmailLogin_View");
    LoginManager* manager = FindLoginManager();
    // Once remembered, the pop-up is found by the check at the top on the next call, which shows
    // it again instead of loading another.
    if (view && manager) RememberEmailLogin(*manager, *view);
  };
}

void RegisterLoginScene(plat::Engine& engine, LoginSceneSettings settings) {
  // The builder owns its settings and copies from them on each run, so the caller's object need
  // not outlive this call and the scene can be loaded again.
  engine.scenes().Register(kLoginSceneName, [settings = std::move(settings)](plat::Engine& e) {
    // An installed UI runtime is kept, so loading the scene again does not install a second one.
    if (!plat::ui::UiRuntime::current()) plat::ui::UiRuntime::Install(e);
    LoginScreen_View::Register();
    // The view type and the hooks must be in place before the template is loaded below: the
    // panel's Awake subscribes to the host, and finding the host already reads the hooks.
    LoginScreen_View::SetHooks(LiveLoginScreenHooks(settings.http, settings.installedPackage));

    // The settings object reads its endpoints when it wakes, so it is set first.
    plat::GameObject& settingObject = e.CreateObject("CommonSetting");
    // Being inactive holds the component's waking back while it is added and configured;
    // SetActive(true) then lets it wake with its values in place.
    settingObject.SetActive(false);
    CommonSetting& setting = settingObject.AddComponent<CommonSetting>();
    if (settings.configure) settings.configure(setting);
    settingObject.SetActive(true);

    e.CreateObject("GameComponent").AddComponent<GameComponent>();
    plat::GameObject& root = makeUiRoot(e);
    // A missing template is logged and the scene stays up without a login panel.
    if (!ResourcesLoader::loadInstance(kLoginScreenTemplate, plat::Ref<plat::GameObject>(root))) {
      plat::log::error(std::string("LoginScene: the package has no login panel template \"") + kLoginScreenTemplate +
                       "\"");
    }
  });
}
