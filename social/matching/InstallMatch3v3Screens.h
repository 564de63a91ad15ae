#pragma once
// Registers the 3v3 screens' views for their templates: the room screen, its
// invitation sub-panel, the invitation pop-up, the ready check, the history and
// the solo screens: matching, end pop-up and history (once; a second call
// changes nothing); and registers the matching screens as MatchView: the room's state
// once a 3v3 map war is entered, the solo end pop-up, the map panel's 3v3 card and
// guide pop-ups.
void InstallMatch3v3Screens();
// Takes the matching screens off as MatchView (its calls are then logged, not shown);
// the views stay registered for their templates.
void UninstallMatch3v3Screens();
