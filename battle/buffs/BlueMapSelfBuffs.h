#pragma once
// Self-transforming blueprint skills.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/BlueMapBuffs.h"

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
};
