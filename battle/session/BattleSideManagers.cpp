#include "battle/session/BattleSideManagers.h"

ViewSlot<BattleSideManagers>& battleSideManagers() {
  static ViewSlot<BattleSideManagers> slot("BattleSideManagers");
  return slot;
}
