#pragma once
// A badly damaged ship turned into a ram.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"

class SelfDestruction : public BattleBuff {
  CORVANE_BUFF_CLASS(SelfDestruction, 15)
};
