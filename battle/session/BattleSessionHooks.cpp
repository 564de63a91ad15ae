#include "battle/session/BattleSessionHooks.h"

BattleSessionHooks& battleSessionHooks() {
  static BattleSessionHooks hooks;
  return hooks;
}
