#pragma once
// Installs the camp war: the factories of its two managers and of the least
// solo, 3v3 and ranking managers whose requests the war panels send, and the
// map panel's hook that puts the player's colonize ships into the war.
void InstallCampWar();
