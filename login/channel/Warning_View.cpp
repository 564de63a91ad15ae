#include "login/channel/Warning_View.h"

#include <fmt/format.h>

#include <utility>

#include "login/LoginManager.h"
#include "login/settings/SettingsServices.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/UrlOpener.h"
#include "ui/popups/PopupViewRegistry.h"

namespace {

std::string storedOr(const char* key, const std::string& fallback) {
  plat::Prefs& prefs = settings_io::prefs();
  return prefs.HasKey(key) ? prefs.GetString(key) : fallback;
}

}  // namespace

Warning_Model::Warning_Model(plat::Ref<Warning_View> owner) : view(std::move(owner)) {
  registerProperty("UserName", UserNameProperty);
  registerProperty("URL", URLProperty);
  registerProperty("Port", PortProperty);
  registerProperty("Visible", VisibleProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("Context", ContextProperty);
  registerProperty("PWD", PWDProperty);
  registerCommand("login", [this] { login(); });
  registerCommand("quit", [this] { quit(); });
  registerCommand("download", [this] { download(); });
  UserNameProperty.set(storedOr(kUserIdKey, std::string()));
  URLProperty.set(storedOr(kHostKey, std::string()));
  PortProperty.set(storedOr(kPortKey, kDefaultPort));
}

void Warning_Model::login() {
  settings_io::playSound(kTapSound);
  const std::string userId = UserNameProperty.get();
  settings_io::prefs().SetString(kUserIdKey, userId);
  if (URLProperty.get().empty()) {
    plat::log::warning(fmt::format("debug login: no game server host (stored setting {}), nothing connected", kHostKey));
    return;
  }
  LoginManager* manager = settings_io::loginManager();
  if (manager) manager->UserId = userId;
  VisibleProperty.set(false);
  if (!manager) {
    plat::log::warning("debug login: no login manager, nothing connected");
    return;
  }
  manager->ConnectGameServer(fmt::format("{0}:{1}", URLProperty.get(), PortProperty.get()));
}

void Warning_Model::quit() { settings_io::quitApp(); }

void Warning_Model::download() { plat::ui::OpenUrl(APPURL); }

void Warning_View::Register() { RegisterPopupView<Warning_View>("Warning_View"); }

void Warning_View::Awake() {
  model = std::make_shared<Warning_Model>(plat::Ref<Warning_View>(this));
  initContext(model);
}

void Warning_View::OnDestroy() { playerLoaded_.reset(); }

void Warning_View::show(const Corvane::UI::UIArgs& args) {
  // A repeated show keeps one listener.
  playerLoaded_.reset();
  plat::Ref<Warning_View> self(this);
  playerLoaded_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_OnPlayerLoaded, Listener<>(this, "PlayerLoaded", [self] {
                               if (Warning_View* view = self.get()) view->hide();
                             })));
  UIInterface::show(args);
}

void Warning_View::hide() {
  playerLoaded_.reset();
  UIInterface::hide();
}
