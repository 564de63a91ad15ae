#pragma once
// Installs the game above the login road: every feature's wiring, the
// main-view manager's factory, the hub's template components and every hook
// the lower libraries leave for the ones above them (level-up queue, coin
// purchase, the status bar's name, icons and showing for the fleet screens, the
// way back to the planet, the settings panel's bar and clipboard, the flying
// effects' targets, the station scene, the sky box and the battle screens'
// orbit and profile hooks, the background notifications' sources). Main thread only.
class LoginManager;
namespace Corvane::Net {
struct ClientHooks;
}

// Before the managers are made (the login scene's boot). Idempotent.
void InstallHub();
// Once the managers exist: the login manager's hooks into the hub.
void WireHubLoginHooks(LoginManager* login);
// The game pump's store question on a return from the background with purchases
// pending and the line up: the payment mark cleared and the store's latest state
// asked (3018/18) through the store's orders.
void WireStorePump(Corvane::Net::ClientHooks& hooks);
