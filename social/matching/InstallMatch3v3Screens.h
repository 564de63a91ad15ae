#pragma once
// Registers the 3v3 screens' views for their templates: the room screen, its
// invitation sub-panel, the invitation pop-up, the ready check, the history and
// the solo screens: matching, end pop-up and history (once; a second call
// changes nothing); and registers the matching screens as MatchView.
void InstallMatch3v3Screens();
