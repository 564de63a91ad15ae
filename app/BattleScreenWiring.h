#pragma once
// Fills the battle screens' hooks that reach the home scene (orbit camera, status
// bar, the planet's colonize ship), the shipyard's ships and the profile request.
// Idempotent.
void WireBattleScreens();
