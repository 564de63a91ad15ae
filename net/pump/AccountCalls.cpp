// Leaving, logging out and the quick login, and the calls the host
// application makes into the pump.
#include <utility>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "net/pump/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "core/host/HostMethods.h"
#include "platform/core/MessageTable.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"

namespace Corvane::Net {
namespace {

// An action kept by a dialog that runs only while the pump lives.
template <class F>
Callback whileAlive(Client& client, F action) {
  // The Ref is asked at call time, not at capture, so a late answer finds null and the action is
  // skipped.
  return [self = plat::Ref<Client>(client), action = std::move(action)] {
    if (Client* live = self.get()) action(*live);
  };
}

}  // namespace

bool Client::ReceiveMessage(std::string_view method, const std::string& text) {
  // Holds member pointers and no instance, so one static table serves every call; Invoke gets the
  // instance.
  static const plat::MessageTable<Client> table{
      {"DoLogout", &Client::DoLogout},
      {"DoExitGame", &Client::DoExitGame},
      {"QuickChangeAcountSuc", &Client::QuickChangeAcountSuc},
      {"PopWarning", &Client::PopWarning},
      {"ClearBattleSrc", &Client::ClearBattleSrc},
      {"GetVerifySuccuess_RSP", &Client::GetVerifySuccuess_RSP},
      {"HideInputKey", &Client::HideInputKey},
  };
  // The base class is asked only when the table reports the name as not handled.
  return table.Invoke(*this, method, text) || MonoSingleton<Client>::ReceiveMessage(method, text);
}

void Client::CheckQuickLogin() {
  TimeEventManager::Instance().DelyAction(kQuickLoginDelaySeconds,
                                          whileAlive(*this, [](Client& c) { c.QuickLoginCheck(); }));
}

// Acts only in the login scene with loginState 0. With isQuick(), stored channel info completes
// the login directly and empty info makes the host start one; otherwise the e-mail login opens
// unless it is open already.
void Client::QuickLoginCheck() {
  LoginHooks& login = setup_.hooks.login;
  const bool loginIdle = inScene(SceneNames::login) && login.loginState() == 0;
  if (setup_.hooks.isQuick()) {
    plat::log::info("quick step 1");
    if (!loginIdle) return;
    plat::log::info("quick step 2");
    const std::string info = login.channelLoginInfo();
    if (info.empty()) {
      plat::log::info("quick step 4");
      callHost(HostMethods::quickLogin);
    } else {
      plat::log::info("quick step 3");
      login.quickLoginSuc(info);
    }
    return;
  }
  if (!login.emailLoginOpen() && loginIdle) {
    // Set before opening, so a later check sees state 1 and does not open the login again;
    // DoLogout sets it back to 0.
    login.setLoginState(1);
    login.openEmailLogin();
  }
}

void Client::ExitGame() {
  if (setup_.hooks.isQuick()) {
    callHost(HostMethods::quickExit);
    return;
  }
  // The empty callback is the cancel action, in the same position as in Logout, so cancelling runs
  // nothing.
  setup_.hooks.ui.popDialog("exitGame_confirm", {}, whileAlive(*this, [](Client& c) { c.DoExitGame({}); }), false);
}

void Client::Logout() {
  if (setup_.hooks.isQuick()) {
    callHost(HostMethods::quickLogOut);
    return;
  }
  const bool canChange = setup_.hooks.login.canChangeBindnum();
  // canChange decides two things: whether cancelling runs ChangeBind or nothing, and the flag the
  // dialog gets.
  Callback cancel = canChange ? whileAlive(*this, [](Client& c) { c.ChangeBind({}); }) : Callback{};
  setup_.hooks.ui.popDialog("logout_confirm", std::move(cancel), whileAlive(*this, [](Client& c) { c.DoLogout({}); }),
                            canChange);
}

void Client::ChangeBind(const std::vector<std::string>& args) { setup_.hooks.ui.changeBind(args); }

// Resets the login state and the channel info before any scene load, so the next QuickLoginCheck
// starts from idle. The login scene is loaded only from universe; elsewhere the connection is just
// dropped.
void Client::DoLogout(const std::string&) {
  setup_.hooks.login.setLoginState(0);
  setup_.hooks.login.clearChannelLoginInfo();
  connection_->DisConnect();
  if (inScene(SceneNames::universe)) LoadLoginScene(false);
}

void Client::DoExitGame(const std::string&) {
  callHost(HostMethods::SetLogout);
  engine().application().Quit();
}

void Client::QuickChangeAcountSuc(const std::string& text) {
  setup_.hooks.login.quickChangeAcountSuc(text);
  // Unlike DoLogout, this asks for a reload and does not itself disconnect or reset the login
  // state.
  if (inScene(SceneNames::universe)) LoadLoginScene(true);
}

void Client::PopWarning(const std::string& text) { setup_.hooks.ui.popWarning(text, false); }

void Client::ClearBattleSrc(const std::string&) { setup_.hooks.ui.clearAllBattleSrc(); }

void Client::HideInputKey(const std::string&) { setup_.hooks.ui.hideInputKey(); }

void Client::GetVerifySuccuess_RSP(const std::string&) {
  Messenger::Broadcast(EGameEvent::E_Verification_RSP, true, plat::ui::Localization::Get("get_verification_success"));
}

// Outside the login scene, or without e-mail login, nothing happens. With isQuick() the login
// state is reset before the connect starts again.
void Client::SentWhileDisconnected() {
  if (!inScene(SceneNames::login) || !setup_.hooks.emailLogin()) return;
  if (setup_.hooks.isQuick()) setup_.hooks.login.setLoginState(0);
  setup_.hooks.login.connectCenterServerForUpdate();
}

}  // namespace Corvane::Net
