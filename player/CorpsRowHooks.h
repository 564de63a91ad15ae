#pragma once
// Gives the corps record what it asks of the player: the user id, zone names,
// duration texts and the tech buff timers.
void InstallCorpsRowHooks();
