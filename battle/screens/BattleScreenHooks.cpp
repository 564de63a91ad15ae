/*
 * Keeps the one hook table that the battle screens share and lists its members for the wiring
 * inventory.
 */
#include "battle/screens/BattleScreenHooks.h"

#include "core/WiringInventory.h"

BattleScreenHooks& battleScreenHooks() {
  // Built on the first call, so code running during static initialization can already use the
  // table.
  static BattleScreenHooks hooks;
  return hooks;
}

CORVANE_HOOK_TABLE(BattleScreenHooks, "BattleScreenHooks", battleScreenHooks(), showStatusBar, orbitActive, lockOrbit, allowPinch, orbitMinDistance, resetOrbitView, freeOrbitView, allowOrbitMotion, replacePlanetShip, autoOrbitView, canShare, networkDelay, saveFormationType, setMarchFormationType, formationNotFull, setDrillFleetIndex, setMapFleet, stakes, pvpCost, defenceStation, setDefenceIsAttack, realShip, ownShip, lookOverPlayerInfoAgain, sharedLayoutSharer, refreshSharedLayoutSlots, dropSharedLayout);
