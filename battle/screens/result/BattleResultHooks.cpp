#include "battle/screens/result/BattleResultHooks.h"

BattleResultHooks& battleResultHooks() {
  static BattleResultHooks hooks;
  return hooks;
}
