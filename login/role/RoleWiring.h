#pragma once
// Connects the role panel to the rest of the game: the panel manager's choice
// of its first panel and its "client has entered" notice, the role panel's
// needReload and relogin through the login manager and the pump, and the
// guest pop-up's calls into the login manager.
class LoginManager;

// True when the role has no name yet or the opening mission (row 10) is
// still among the player's missions; false without a player record.
bool RoleNeedsNaming();

// Fills the shell's roleNeedsNaming and sendClientLogin, the role panel's
// services and the guest pop-up's. The entries find the login manager (and
// the network pump) when they run and do nothing while there is none. Call
// once at start-up.
void InstallRoleCreation();
// The same; the manager is looked up when needed, never kept.
inline void InstallRoleCreation(LoginManager*) { InstallRoleCreation(); }
