#pragma once
// Shot-cycle and pulse buffs: laser ramp, re-targeting and space oscillation.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"

class AddAtkForLaser : public BattleBuff {
  CORVANE_BUFF_CLASS(AddAtkForLaser, 35)
};

class SpaceOscillationBuf : public BattleBuff {
  CORVANE_BUFF_CLASS(SpaceOscillationBuf, 47)
};

class ReSelectTargetAfterAtackEndBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReSelectTargetAfterAtackEndBuff, 48)
};
