#include "battle/session/BattleSides.h"

BattleSideServices& battleSideServices() {
  static BattleSideServices services;
  return services;
}
