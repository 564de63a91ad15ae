#pragma once
// Installs the turret and guard services: their factories, the snapshot's unit and
// timer sections, and the gains of reply 1313.
void InstallDefence();
