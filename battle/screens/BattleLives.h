#pragma once
// The hit-point sync of a map war or a boss raid: the units' hit points (3006/29), then
// the life of the defending and of the attacking colonize ship (3006/20), each only when
// present. Outside those battles nothing is sent.

// True during a map war (the strategic map model is in a war) or a boss raid.
bool BattleSendsLives();
void SendBattleLives();
