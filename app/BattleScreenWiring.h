#pragma once
// Fills the battle screens' hooks that reach the home scene (orbit camera, status
// bar, the planet's colonize ship), the strategic map's war kinds, energy and carried
// ammunition, and the profile request. Idempotent.
void WireBattleScreens();
