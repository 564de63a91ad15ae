#pragma once
// Fills the battle screens' hooks that reach the fleets: the fleet alert, the
// formation screen's edit targets, a side's stakes and the next-opponent price, the
// defence editor's stations, and the map fleets' formation types. Idempotent.
void InstallBattleScreenFleetHooks();
