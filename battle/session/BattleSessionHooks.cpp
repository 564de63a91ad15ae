/*
 * Holds the process's single table of battle session hooks, built on the first call and shared by
 * its callers, and enters its members by name in the wiring inventory.
 */
#include "battle/session/BattleSessionHooks.h"

#include "core/WiringInventory.h"

BattleSessionHooks& battleSessionHooks() {
  static BattleSessionHooks hooks;
  return hooks;
}

CORVANE_HOOK_TABLE(BattleSessionHooks, "BattleSessionHooks", battleSessionHooks(), battleReady, clearBattleScene, setCameraToFarest, showAllFightInfo, showFightInfo, initColonizeShipEffect, initDefender, initAttackEditor, initDefendEditor, sendFightLogOpening, readReport, sendReplayUpload, readComputerActions, currentStarSid, clearEffects, automaticCombatOff, curPveType, leaveBattleUi);
