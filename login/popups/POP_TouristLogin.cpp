#include "login/popups/POP_TouristLogin.h"

#include <utility>

#include "core/WiringInventory.h"
#include "core/boot/GameComponent.h"
#include "login/popups/PolicyPages.h"
#include "login/role/CallIfSet.h"
#include "login/role/RegisterView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UrlOpener.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

namespace {

void warnRules() { Corvane::UI::UITopManager::popWarning("AgreeWithRules"); }

}  // namespace

TouristLoginServices& touristLoginServices() {
  static TouristLoginServices services;
  return services;
}

void setTouristLoginServices(TouristLoginServices services) { touristLoginServices() = std::move(services); }

POP_TouristLogin_Model::POP_TouristLogin_Model(plat::Ref<POP_TouristLogin> view) : m_view(std::move(view)) {
  registerProperty("Agree", AgreeProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("UserId", UserIdProperty);
  registerProperty("Password", PasswordProperty);
  registerProperty("ShowTouristPage", ShowTouristPageProperty);
  registerProperty("ShowByRegion", ShowByRegionProperty);
  registerCommand("GetTouristNumber", [this] { GetTouristNumber(); });
  registerCommand("Register", [this] { Register(); });
  registerCommand("Login", [this] { Login(); });
  registerCommand("Hyperlinks", [this] { Hyperlinks(); });
  registerCommand("AgreeClick", [this] { AgreeClick(); });
}

bool POP_TouristLogin_Model::overseas() {
  if (GameComponent::PLATFORM_TYPE == Platform::Android) {
    return GameComponent::AccountPLATFORM_TYPE == AccountPlatform::haiwai;
  }
  const auto& region = touristLoginServices().region;
  return region && region() == kRegionOverseas;
}

void POP_TouristLogin_Model::GetTouristNumber() {
  if (!Agree()) {
    warnRules();
    return;
  }
  callIfSet(touristLoginServices().sendTouristNumber);
}

void POP_TouristLogin_Model::OnTouristLogin(const std::string& userId, const std::string& password) {
  TitleProperty.set(Corvane::UI::Localize("Tourist_Model"));
  ShowTouristPageProperty.set(true);
  UserIdProperty.set(Corvane::UI::Localize("Userid") + ":" + userId);
  PasswordProperty.set(Corvane::UI::Localize("Password") + ":" + password);
}

void POP_TouristLogin_Model::Login() {
  if (!Agree()) {
    warnRules();
    return;
  }
  const TouristLoginServices& services = touristLoginServices();
  std::pair<std::string, std::string> account;
  if (services.touristAccount) account = services.touristAccount();
  callIfSet(services.login, account.first, account.second);
  callIfSet(services.setRegisterType, kRegisterTypeTourist);
  if (POP_TouristLogin* view = m_view.get()) view->ExitPage();
}

void POP_TouristLogin_Model::Register() {
  const TouristLoginServices& services = touristLoginServices();
  POP_TouristLogin* view = m_view.get();
  if (overseas()) {
    callIfSet(services.showEmailLogin);
  } else {
    plat::GameObject* parent = view ? view->gameObject().parent() : nullptr;
    callIfSet(services.loadPopPanel, std::string("POP_Registe"), parent, Corvane::UI::UIArgs{kRegistrationMode});
  }
  if (view) view->ExitPage();
}

void POP_TouristLogin_Model::Hyperlinks() {
  if (!URL.empty()) {
    plat::ui::OpenUrl(URL);
    return;
  }
  callIfSet(touristLoginServices().getUrl);
}

void POP_TouristLogin_Model::OnUrl(bool success, const std::string& text) { ShowServerPage(success, text, URL); }

void POP_TouristLogin_Model::AgreeClick() { AgreeProperty.set(!Agree()); }

void POP_TouristLogin::Register() {
  static const bool registered = [] {
    RegisterPanelView<POP_TouristLogin>("POP_TouristLogin");
    return true;
  }();
  (void)registered;
}

void POP_TouristLogin::Awake() {
  m_model = std::make_shared<POP_TouristLogin_Model>(plat::Ref<POP_TouristLogin>(this));
  initContext(m_model);
}

void POP_TouristLogin::OnDestroy() {
  touristReply_.reset();
  urlReply_.reset();
}

void POP_TouristLogin::show(const Corvane::UI::UIArgs& args) {
  POP_TouristLogin_Model* model = m_model.get();
  if (!model) {
    UIInterface::show(args);
    return;
  }
  // A second show replaces the listeners rather than adding to them.
  touristReply_.reset();
  urlReply_.reset();
  touristReply_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_TouristLogin,
      Listener<std::string, std::string>(this, "OnTouristLogin", [model](const std::string& id, const std::string& pw) {
        model->OnTouristLogin(id, pw);
      })));
  urlReply_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_URL_RSP, Listener<bool, std::string>(this, "OnUrl", [model](const bool& ok, const std::string& text) {
        model->OnUrl(ok, text);
      })));
  if (!args.empty() && Corvane::UI::ArgBool(args.front()).value_or(false)) {
    model->ShowTouristPageProperty.set(true);
    model->GetTouristNumber();
  } else {
    model->ShowTouristPageProperty.set(false);
  }
  model->TitleProperty.set(Corvane::UI::Localize("Warm_Tips"));
  model->ShowByRegionProperty.set(
      Corvane::UI::Localize(POP_TouristLogin_Model::overseas() ? "Statusbar_back" : "Mobile_Number_Verification"));
  UIInterface::show(args);
}

void POP_TouristLogin::hide() {
  touristReply_.reset();
  urlReply_.reset();
  UIInterface::hide();
}

void POP_TouristLogin::ExitPage() {
  hide();
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}

CORVANE_HOOK_TABLE(TouristLoginServices, "TouristLoginServices", touristLoginServices(), sendTouristNumber, login, getUrl, touristAccount, setRegisterType, region, showEmailLogin, loadPopPanel);
