#pragma once
// Installs the camp war: the factories of its two managers and of the player's
// solo, 3v3 and ranking managers whose requests the war panels send, and the
// map panel's hook that puts the player's colonize ships into the war, the
// camp war panel and the result panel for their templates, the loading of the
// result panel when the last result arrives, and the war id that a report from
// the camp war panel carries.
void InstallCampWar();
