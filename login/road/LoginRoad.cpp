#include "login/road/LoginRoad.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/BootComponents.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEventManager.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/account/AccountPopupWiring.h"
#include "login/account/AccountComponents.h"
#include "login/popups/POP_Policy.h"
#include "login/popups/POP_TouristLogin.h"
#include "login/popups/TeamIntroduction.h"
#include "login/role/Login_View.h"
#include "login/role/RoleWiring.h"
#include "login/road/SelfSignInHost.h"
#include "login/screen/LoginScene.h"
#include "login/screen/LoginScreen_View.h"
#include "login/settings/SettingsComponents.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "net/wiring/GameConnection.h"
#include "net/wiring/NetBoot.h"
#include "platform/core/Engine.h"
#include "platform/host/DesktopHost.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialFile.h"
#include "platform/res/Package.h"
#include "platform/sys/AppPaths.h"
#include "platform/sys/FilePrefs.h"
#include "platform/sys/SecureStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiRuntime.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerWiring.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/preload/UIResourcesPreLoader.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/ShellWiring.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

constexpr const char* kGameScene = "universe";
constexpr int kUiLayer = 8;

constexpr std::array<std::string_view, kRoadStepCount> kStepNames = {
    "certify chosen", "version checked", "logged in", "game server connected",
    "snapshot read",  "universe active", "first panel open"};

void collectLabels(const plat::GameObject& object, const std::string& prefix, std::vector<std::string>& out) {
  if (!object.activeInHierarchy()) return;
  const std::string path = prefix.empty() ? object.name() : prefix + "/" + object.name();
  if (const auto* label = object.GetComponent<plat::ui::Label>()) out.push_back(path + ": " + label->shownText());
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (const plat::GameObject* child = object.GetChild(i)) collectLabels(*child, path, out);
  }
}

std::function<void(plat::Engine&)>& universeContent() {
  static std::function<void(plat::Engine&)> build;
  return build;
}

}  // namespace

void SetUniverseContent(std::function<void(plat::Engine&)> build) { universeContent() = std::move(build); }

std::string_view RoadStepName(RoadStep step) { return kStepNames[static_cast<std::size_t>(step)]; }

bool IsServerAddress(std::string_view text) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return false;
  const std::string_view port = text.substr(colon + 1);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  return error == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

LoginRoad::LoginRoad(LoginRoadSettings settings, StepListener listener)
    : settings_(std::move(settings)), listener_(std::move(listener)) {
  if (settings_.certify.size() > kMaxCertifyServers) {
    throw std::invalid_argument("more than " + std::to_string(kMaxCertifyServers) + " certify servers");
  }
  for (const std::string& server : settings_.certify) {
    if (!IsServerAddress(server)) throw std::invalid_argument("\"" + server + "\" is not host:port");
  }
  // The persistent data folder exists on a phone from the first start; here it is made.
  std::error_code made;
  std::filesystem::create_directories(settings_.data, made);
  if (made) plat::log::warning("cannot make the data folder " + settings_.data.string() + ": " + made.message());
  plat::AppPaths paths = plat::AppPaths::under(settings_.package, settings_.data);
  if (!settings_.installedPackage.empty()) paths.package = settings_.installedPackage;
  plat::setAppPaths(std::move(paths));
  prefs_ = std::make_shared<plat::FilePrefs>(settings_.data);
  ProcessServices services;
  services.prefs = prefs_;
  services.package = std::make_shared<plat::Package>(settings_.package);
  // The localisation table reads the package's "localization/<LANG>" texts, in the
  // display language until the login selects one.
  plat::ui::Localization::SetLoader(plat::ui::Localization::PackageLoader(services.package));
  plat::ui::Localization::SetDefaultLanguageProvider(displayLanguageCode);
  // The package's shared materials, which templates and code find by name: this
  // package's set replaces whatever an earlier road left.
  plat::MaterialLibrary::Clear();
  plat::AddPackageMaterials(*services.package);
  setProcessServices(std::move(services));
  if (settings_.signIn) {
    plat::setCurrentHost(settings_.signIn);
  } else {
    plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
  }

  Corvane::Net::RegisterClientBootComponent();
  Corvane::Net::RegisterErrorReporterBootComponent();
  InstallUiServices();
  Corvane::UI::InstallShell();
  InstallCommonManager();
  InstallSettingsManagers();
  const std::filesystem::path secrets = settings_.data / "secure";
  InstallLoginManager(std::make_shared<plat::SecureStore>(secrets / plat::SecureStore::kDataFileName,
                                                          secrets / plat::SecureStore::kKeyFileName));
  WirePlayerLoginServices(playerServices());
  WireAccountPopups();
  PlayerWiringSettings wiring;
  // The share targets and the shared address come from the client's settings.
  const CommonSetting& tuning = CommonSetting::Tuning();
  wiring.share.mainEditionId = tuning.mainEditionId;
  wiring.share.storeEditionId = tuning.storeEditionId;
  wiring.share.shareLink = tuning.shareLink;
  wiring.gameReached = [] {
    const LoginManager* login = FindLoginManager();
    return login && login->isLoadOver;
  };
  wiring.platformSignIn = [](const std::string& userIdAndName) {
    if (LoginManager* login = FindLoginManager()) login->LoginSuccessCallBack(userIdAndName);
  };
  InstallPlayerWiring(std::move(wiring));
  RegisterAccountComponents();
  RegisterSettingsComponents();
  Login_View::Register();
  TeamIntroduction::Register();
  POP_Policy::Register();
  POP_TouristLogin::Register();
  ResourcesLoader::Hooks hooks;
  hooks.source = LoadTemplateFromPackage;
  ResourcesLoader::SetHooks(std::move(hooks));
  if (settings_.installFeatures) settings_.installFeatures();

  engine_ = std::make_unique<plat::Engine>(settings_.clock);
  registerScenes();
}

LoginRoad::~LoginRoad() {
  gameConnected_.subscription.reset();
  playerLoaded_.subscription.reset();
  engine_.reset();
  // The connection is the process's: a road that ends closes it, so a road
  // started after it neither inherits the socket nor sees its close arrive late.
  Corvane::Net::gameConnection()->DisConnect();
  if (prefs_) prefs_->Save();
}

void LoginRoad::registerScenes() {
  LoginSceneSettings login;
  login.configure = [certify = settings_.certify](CommonSetting& setting) {
    // The road logs in through the certify server, not the debug panel.
    setting.邮箱登录 = true;
    if (!certify.empty()) {
      setting.服务器地址 = certify;
      setting.海外版服务器地址 = certify;
    }
  };
  RegisterLoginScene(*engine_, std::move(login));
  engine_->scenes().Register(kGameScene, [](plat::Engine& e) {
    if (!plat::ui::UiRuntime::current()) plat::ui::UiRuntime::Install(e);
    plat::GameObject& root = e.CreateObject("UIRoot");
    root.setLayer(kUiLayer);
    root.AddComponent<plat::ui::UiRoot>();
    for (const char* name : {"Camera", "UIManager", "Overlay"}) {
      plat::GameObject& child = e.CreateObject(name, &root);
      child.setLayer(kUiLayer);
    }
    root.FindChild("Camera")->AddComponent<plat::ui::UiCamera>();
    root.FindChild("UIManager")->AddComponent<Corvane::UI::UIManager>();
    root.FindChild("Overlay")->AddComponent<Corvane::UI::UITopManager>();
    if (const auto& build = universeContent()) build(e);
  });
}

bool LoginRoad::start() {
  engine_->scenes().LoadScene(kLoginSceneName);
  if (!GameComponent::Instance()) {
    plat::log::error("the boot did not run");
    return false;
  }
  // Every step of the road starts from the login panel; without it the client
  // would wait for ever.
  if (!engine_->FindObjectOfType<LoginScreen_View>(true)) {
    plat::log::error("the login scene has no login panel: the package is damaged; the road cannot start");
    return false;
  }
  if (auto* client = Corvane::Net::Client::Instance()) {
    Corvane::UI::WireClientUiHooks(client->hooks().ui);
    WireChangeBindOpener(client->hooks().ui);
    WireClientLoginHooks(client->hooks().login);
    WireEmailLoginOpener(client->hooks().login);
  }
  InstallRoleCreation(FindLoginManager());
  if (settings_.featuresStarted) settings_.featuresStarted();
  listen();
  return true;
}

void LoginRoad::listen() {
  const auto listenTo = [this](EGameEvent event, const char* tag, Heard& heard) {
    if (!heard.handle.expired()) return;
    heard.handle = Messenger::AddListener(event, Listener<>(this, tag, [&heard] { heard.seen = true; }));
    heard.subscription = Messenger::Subscription(heard.handle);
  };
  listenTo(EGameEvent::E_OnConnectGameServer, "RoadGameConnected", gameConnected_);
  listenTo(EGameEvent::E_OnPlayerLoaded, "RoadPlayerLoaded", playerLoaded_);
}

void LoginRoad::frame() {
  if (settings_.signIn) settings_.signIn->deliverPending();
  listen();
  engine_->Step();
  check();
}

void LoginRoad::mark(RoadStep step, const std::string& detail) {
  bool& seen = reached_[static_cast<std::size_t>(step)];
  if (seen) return;
  seen = true;
  if (listener_) listener_(step, detail);
}

void LoginRoad::check() {
  const LoginManager* login = FindLoginManager();
  if (!login) return;
  if (login->ChooseCenterServerUrl.size() == 2) mark(RoadStep::CertifyChosen, login->getCenterServerURL());
  if (!login->m_maxVersion.empty()) mark(RoadStep::VersionChecked, "latest " + login->m_maxVersion);
  if (!login->UserId.empty() && !login->gameServerURLs.empty()) mark(RoadStep::LoggedIn, "user " + login->UserId);
  if (gameConnected_.seen) {
    const auto* client = Corvane::Net::Client::Instance();
    mark(RoadStep::GameServerConnected, client ? client->GetIp() + ":" + client->GetPort() : std::string());
  }
  if (playerLoaded_.seen && Player::player) {
    mark(RoadStep::SnapshotRead, "role \"" + Player::player->roleName + "\"");
  }
  if (engine_->scenes().activeScene().name() == kGameScene) mark(RoadStep::UniverseActive, kGameScene);
  if (const auto* panels = Corvane::UI::UIManager::Instance(); panels && panels->initOver) {
    mark(RoadStep::FirstPanelOpen, Corvane::UI::UiTagName(panels->currentTag));
  }
}

std::vector<std::string> LoginRoad::openPanelTexts() const {
  std::vector<std::string> out;
  const auto* panels = Corvane::UI::UIManager::Instance();
  const plat::GameObject* panel = panels ? panels->currentUIObject.get() : nullptr;
  if (!panel) return out;
  out.push_back(panel->name());
  for (std::size_t i = 0; i < panel->childCount(); ++i) {
    if (const plat::GameObject* child = panel->GetChild(i)) collectLabels(*child, "", out);
  }
  return out;
}

void LoginRoad::ResetProcessForTests() {
  TimeEventManager::Instance().Release();
  GeneralManager::ResetForTests();
  BootComponents::ResetForTests();
  GameComponent::ResetForTests();
  Messenger::ResetForTests();
  Corvane::UI::UITopManager::ResetForTests();
  Corvane::UI::setShellServices({});
  ResourcesLoader::ResetForTests();
  UIResourcesPreLoader::ResetForTests();
  plat::ui::Localization::Reset();
  plat::MaterialLibrary::Clear();
  Player::player.reset();
  setProcessServices({});
  plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
}
