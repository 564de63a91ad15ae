#pragma once
// Gives the station screen (Building_View) the home scene: the building objects of the
// player's station, the orbit camera's turn to the station, the scene shown under the
// screen and the highlight switched off.
void InstallBuildingScreenScene();
