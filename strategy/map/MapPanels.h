#pragma once
// The map panel's place in the game: its template components, the calls that
// reach it from the cameras, the formation screen and the map war's battles,
// and the map's own entry listener (E_INTO_SLG enters the panel; the hub enters it itself).
class Slg_View;

// The map panel when it is the current panel, else null.
Slg_View* CurrentMapPanel();

// Registers the panel's components and fills the hooks that reach it.
void InstallMapPanels();
