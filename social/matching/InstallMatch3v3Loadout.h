#pragma once
// Installs the 3v3 loadout where the lower libraries ask for it: the shipyard's ships,
// the weapon service's weapons and the map battle's ammo block read (which also makes
// the slotted weapons the battle loadout during a 3v3 war), and the ships pop-up for
// its template. The player's buildings ask the manager themselves.
void InstallMatch3v3Loadout();
