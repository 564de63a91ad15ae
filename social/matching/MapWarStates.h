#pragma once
// Entering a 3v3 or solo map war sets the matching's room state and the solo
// state: the map manager's hooks for them.
void InstallMapWarStates();
