#pragma once
// Installs the game above the login road: every feature's wiring, the
// main-view manager's factory, the hub's template components and every hook
// the lower libraries leave for the ones above them (level-up queue, coin
// purchase, the status bar's name, icons and showing for the fleet screens, the
// way back to the planet, the settings panel's bar and clipboard, the flying
// effects' targets, the station scene, the sky box and the battle screens'
// orbit and profile hooks, the background notifications' sources). Main thread only.
class LoginManager;

// Before the managers are made (the login scene's boot). Idempotent.
void InstallHub();
// Once the managers exist: the login manager's hooks into the hub.
void WireHubLoginHooks(LoginManager* login);
