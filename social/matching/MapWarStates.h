#pragma once
// The matching manager's factory, and the matching screens (MatchScreens) registered
// as the match managers' and the map's MatchView, as InstallMatch3v3Screens does: the room's state once a 3v3 map war
// is entered, the solo end pop-up, the map panel's 3v3 card and guide pop-ups.
void InstallMapWarStates();
// Takes the matching screens off again (the calls are then logged, not shown).
void UninstallMapWarStates();
