#pragma once
// A wing of small craft launched and replaced; its row's path holds a row id, so it has no effect object.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"

class ReleaseAircraftBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseAircraftBuff, 12)
};
