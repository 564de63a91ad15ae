#pragma once
// Fills what the shell takes from the game for task links and the rules panel
// (owned buildings, the home station, the corps, the way to the planet, the
// store page and computer battle a link names, the status bar), and the
// player's id that error reports carry. Main thread only; idempotent.
void InstallShellServices();
