#pragma once
// Installs the strategic map: the map manager's factory, the hooks of the map
// manager that pieces of this library answer, and the map's screens (MapScreens)
// registered as the model's MapView.
void InstallMap();
// Takes the map's screens off again (the model's calls are then logged, not shown).
void UninstallMap();
