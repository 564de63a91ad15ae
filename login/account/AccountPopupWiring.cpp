/*
 * Fills the account pop-up hooks with closures that forward to the login manager. No closure holds
 * the manager: each looks it up when it runs, so wiring may come before the manager exists and
 * keeps working if another takes its place. The two withManager helpers carry the case of no
 * manager, one by returning a fallback and the other by doing nothing, while prefs and hostCall
 * turn to the process's own objects. Entries not set here, such as devicePlatform, inLoginScene
 * and sendMail, use the defaults in account_services.
 */
#include "login/account/AccountPopupWiring.h"

#include <string>
#include <utility>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/account/AccountPopupServices.h"
#include "login/account/EmailLogin_View.h"
#include "net/pump/ClientHooks.h"
#include "platform/host/Host.h"
#include "ui/popups/PopupOpeners.h"

namespace {

// Kept outside the hooks because they all share it; a second call of WireAccountPopups replaces it
// for all of them.
std::function<LoginManager*()>& finder() {
  static std::function<LoginManager*()> find;
  return find;
}

LoginManager* findManager() { return finder() ? finder()() : FindLoginManager(); }

// Callers name Result themselves, because a fallback written as {} gives the compiler nothing to
// deduce it from.
template <typename Result, typename Action>
Result withManager(Result fallback, Action action) {
  LoginManager* manager = findManager();
  return manager ? action(*manager) : fallback;
}

// The overload is chosen by the number of arguments: one argument means there is no answer to give
// back, and without a manager the action is skipped.
template <typename Action>
void withManager(Action action) {
  if (LoginManager* manager = findManager()) action(*manager);
}

using DomesticRequest = void (LoginManager::*)(const std::string&, const std::string&, const std::string&,
                                               const std::string&, const std::string&);
using OverseasRequest = void (LoginManager::*)(const std::string&, const std::string&, const std::string&);

// The registration or binding in the form of the region: abroad without code and dialling code.
auto accountRequest(DomesticRequest domestic, OverseasRequest overseas) {
  // Captures only the two member pointers, so the closure can outlive any manager. The inner
  // lambda may capture by reference because it runs before this call returns.
  return [domestic, overseas](const std::string& account, const std::string& password, const std::string& code,
                              const std::string& egg, const std::string& shortCode, bool abroad) {
    withManager([&](LoginManager& m) {
      if (abroad) {
        (m.*overseas)(account, password, egg);
      } else {
        (m.*domestic)(account, password, code, egg, shortCode);
      }
    });
  };
}

}  // namespace

void WireAccountPopups(std::function<LoginManager*()> find) {
  // Must be stored for the hooks below to use it, as they reach it through findManager.
  finder() = std::move(find);
  AccountPopupServices s;
  // Without a manager the region is 0, which overseas() treats as not overseas.
  s.region = [] { return withManager<std::int32_t>(0, [](LoginManager& m) { return m.region; }); };
  s.allCountries = [] { return withManager<CountryTable>({}, [](LoginManager& m) { return m.allCountries; }); };
  s.isShowEgg = [] { return withManager<bool>(false, [](LoginManager& m) { return m.isShowEgg; }); };
  s.registerType = [] { return withManager<std::int32_t>(0, [](LoginManager& m) { return m.registerType; }); };
  s.setRegisterType = [](std::int32_t kind) { withManager([kind](LoginManager& m) { m.registerType = kind; }); };
  s.checkAccount = [](const std::optional<std::string>& account) {
    return withManager<bool>(false, [&](LoginManager& m) { return m.CheckEmail(account); });
  };
  // The captions belong to the class, so they need no manager.
  s.inChinaText = [] { return LoginManager::InChina; };
  s.outChinaText = [] { return LoginManager::OutChina; };
  s.downloadGameUrl = [] {
    return withManager<std::string>({}, [](LoginManager& m) { return m.downloadGameUrl; });
  };
  s.login = [](const std::string& account, const std::string& password) {
    withManager([&](LoginManager& m) { m.Login(account, password); });
  };
  s.getVerification = [](const std::string& tempCode, const std::string& shortCode, const std::string& account,
                         bool modifyPwd) {
    withManager([&](LoginManager& m) {
      // The password pop-up has its own request; the other forms share GetVerification.
      if (modifyPwd) {
        m.GetVerification_ModifyPwd(tempCode, shortCode, account, true);
      } else {
        m.GetVerification(tempCode, shortCode, account, false, true);
      }
    });
  };
  // The same name is passed twice on purpose: the parameter types pick the overload with five
  // strings for domestic use and the one with three (account, password, egg) for abroad.
  s.registe = accountRequest(&LoginManager::Registe, &LoginManager::Registe);
  s.bindAccount = accountRequest(&LoginManager::BindAccount, &LoginManager::BindAccount);
  s.modifyPwd = [](const std::string& account, const std::string& password, const std::string& code,
                   const std::string& shortCode) {
    withManager([&](LoginManager& m) { m.ModifyPwdReq(account, password, code, shortCode); });
  };
  s.changeBindNum = [](const std::string& number, const std::string& password, const std::string& code,
                       const std::string& shortCode) {
    withManager([&](LoginManager& m) { m.ChangeBindNum(number, password, code, shortCode); });
  };
  s.getUrl = [] { withManager([](LoginManager& m) { m.GetUrl(); }); };
  s.getNotice = [](bool inGame) { withManager([inGame](LoginManager& m) { m.GetNotice(inGame); }); };
  s.loadPopPanel = [](const std::string& templateName, plat::GameObject* parent, const Corvane::UI::UIArgs& args) {
    withManager([&](LoginManager& m) { m.LoadPopPanel(templateName, parent, args); });
  };
  s.touristLogin = [](plat::GameObject* parent) {
    withManager([parent](LoginManager& m) { m.CreatePOP_TouristLogin(parent, {}); });
  };
  // The return type has to be written out; a deduced one would drop the reference and return the
  // settings by value.
  s.prefs = []() -> plat::Prefs& {
    LoginManager* manager = findManager();
    return manager ? manager->prefs() : processPrefs();
  };
  s.savePassword = [](const std::string& password) {
    withManager([&](LoginManager& m) {
      // Two things can be absent here, the manager and its own hook, and in either case the
      // password is not kept.
      if (m.services().savePassword) m.services().savePassword(password);
    });
  };
  s.savedPassword = [] {
    return withManager<std::optional<std::string>>(std::nullopt, [](LoginManager& m) {
      // An empty hook reads the same as no saved password.
      return m.services().savedPassword ? m.services().savedPassword() : std::nullopt;
    });
  };
  s.hostCall = [](const std::string& method, const std::optional<std::string>& text) {
    LoginManager* manager = findManager();
    // The process's host is asked for only when there is no manager. The local shared pointer
    // keeps it alive during the call.
    const std::shared_ptr<plat::Host> host = manager ? nullptr : plat::currentHost();
    if (manager) {
      text ? manager->callHost(method, *text) : manager->callHost(method);
    } else if (host) {
      text ? host->call(method, *text) : host->call(method);
    }
  };
  // Comes last because it moves the finished set in; entries assigned to s after this would be
  // lost. It replaces the whole set and resets the locally kept account kind to 0.
  setAccountPopupServices(std::move(s));
}

void RememberEmailLogin(LoginManager& manager, EmailLogin_View& view) { manager.emailLoginView = view.handle(); }

void WireChangeBindOpener(Corvane::Net::UiHooks& hooks) {
  // Captures nothing, so the hook does not depend on the lifetime of any object here.
  hooks.changeBind = [](const std::vector<std::string>& args) {
    PopupOpeners::OpenUnderPanels("POP_ChangeBind", Corvane::UI::UIArgs(args.begin(), args.end()));
  };
}
