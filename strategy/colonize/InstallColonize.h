#pragma once
// Installs the colonize subsystem: the station record reader of the player
// snapshot and the population need of a station's fleet cells.
void InstallColonize();
