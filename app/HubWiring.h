#pragma once
// Installs the main hub above the login road: the main-view manager's
// factory, the hub's template components and every hook the lower
// subsystems leave for the hub (level-up queue, coin purchase, the status
// bar's name and icons, the settings panel's bar and clipboard, the flying
// effects' targets, the station scene, the sky box and the battle screens'
// camera, map-war and profile hooks). Main thread only.
class LoginManager;

// Before the managers are made (the login scene's boot). Idempotent.
void InstallHub();
// Once the managers exist: the login manager's hooks into the hub.
void WireHubLoginHooks(LoginManager* login);
