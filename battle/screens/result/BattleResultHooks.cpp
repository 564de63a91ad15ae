/*
 * Holds the one hook table that the result screen calls through, created on first use.
 */
#include "battle/screens/result/BattleResultHooks.h"

#include "core/WiringInventory.h"

BattleResultHooks& battleResultHooks() {
  static BattleResultHooks hooks;
  return hooks;
}

CORVANE_HOOK_TABLE(BattleResultHooks, "BattleResultHooks", battleResultHooks(), showBlur, officialQQGroupNumber, officialQQKey);
