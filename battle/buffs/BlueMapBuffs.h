#pragma once
// Blueprint-skill buffs and their base.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/ShieldBuffs.h"

// The base of the blueprint skills but the shield.
class BlueMapBuff : public BattleBuff {
 public:
  virtual void AddListener() {}
  virtual void RemoveListener() {}
};

class BlueMapCureBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapCureBuff, 16)
};

class BlueMapShieldBuff : public ShieldBuff {
  CORVANE_BUFF_CLASS(BlueMapShieldBuff, 17)
};

class BlueMapSpeedUp : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapSpeedUp, 19)
};

class BlueMapFreezingBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapFreezingBuff, 20)
};
