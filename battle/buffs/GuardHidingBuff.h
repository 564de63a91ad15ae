#pragma once
// The hiding a guard satellite spreads over the units it protects.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/ControlBuffs.h"

class GuardsHidingBuff : public HidingBuff {
  CORVANE_BUFF_CLASS(GuardsHidingBuff, 13)
};
