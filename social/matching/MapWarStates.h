#pragma once
// The matching manager's factory and the battle-mode hub's 3v3 requests. The matching
// screens the map war reaches (MatchView) are InstallMatch3v3Screens'.
void InstallMapWarStates();
