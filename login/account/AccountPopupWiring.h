#pragma once
// Points the account pop-ups at the login manager. Each entry finds the
// manager when it runs and keeps its default while there is none.
// Main thread, at boot.
#include <functional>

class EmailLogin_View;
class LoginManager;
namespace Corvane::Net {
struct UiHooks;
}  // namespace Corvane::Net

// `find` gives the manager (empty: the registered one).
void WireAccountPopups(std::function<LoginManager*()> find = {});

// Lets the manager find the open e-mail login (its hide and the login retry).
void RememberEmailLogin(LoginManager& manager, EmailLogin_View& view);

// The logout dialog's "change binding": the binding pop-up under the panels,
// shown with the dialog's arguments.
void WireChangeBindOpener(Corvane::Net::UiHooks& hooks);
