#include "battle/screens/BattleScreenHooks.h"

BattleScreenHooks& battleScreenHooks() {
  static BattleScreenHooks hooks;
  return hooks;
}
