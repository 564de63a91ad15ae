#include "battle/buffs/BlueMapSelfBuffs.h"

void BlueMapCloneBuff::Self_Die() {
  if (FightBehavior* clone = cloneShip.get()) clone->Die();
}
