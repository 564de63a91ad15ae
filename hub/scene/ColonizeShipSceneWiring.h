#pragma once
// Gives the colonize ship screen the home planet's ship in orbit, the home station's
// model and the share switch.
void InstallColonizeShipScene();
