#pragma once
// Self-transforming blueprint skills.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/BlueMapBuffs.h"
#include "battle/units/FightBehavior.h"

class BlueMapCrazyBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapCrazyBuff, 18)
};

class BlueMapTimeBackBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapTimeBackBuff, 44)
};

class BlueMapHidingBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapHidingBuff, 45)
};

class BlueMapCloneBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapCloneBuff, 46)
 public:
  // The clone's ship, or none.
  plat::Ref<FightBehavior> cloneShip;
  // The clone dies: its destruction effect and sound, and it leaves the fight.
  virtual void Self_Die();
};
