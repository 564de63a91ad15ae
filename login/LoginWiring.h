#pragma once
// Puts the login manager in the manager registry and points the network pump,
// the player model and the account pop-ups at it. Main thread, at boot.
#include <memory>

#include "net/pump/ClientHooks.h"

class LoginManager;
struct PlayerServices;
namespace plat {
class SecureStore;
}  // namespace plat

// Registers the manager's factory; call before GeneralManager::InitManager.
// `secrets` keeps the saved password under "Password"; without it no password is kept.
bool InstallLoginManager(std::shared_ptr<plat::SecureStore> secrets = nullptr);

// The registered login manager, or null before InitManager.
LoginManager* FindLoginManager();

// Runs the action on the registered manager; the fallback while there is none.
template <typename Result, typename Action>
Result withLoginManager(Result fallback, Action action) {
  LoginManager* manager = FindLoginManager();
  return manager ? action(*manager) : fallback;
}

template <typename Action>
void withLoginManager(Action action) {
  if (LoginManager* manager = FindLoginManager()) action(*manager);
}

// Fills the pump's login hooks; each hook finds the manager when it runs and
// keeps its default answer while none is registered.
void WireClientLoginHooks(Corvane::Net::LoginHooks& hooks);

// The player model's login entries (snapshot start, host login argument).
void WirePlayerLoginServices(PlayerServices& services);
