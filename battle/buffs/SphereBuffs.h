#pragma once
// The sphere ship's split and the mosquito ships' jumps.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"

class SphereShipBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(SphereShipBuff, 38)
 public:
  // The split: the holder ship is marked divided (its burst comes with the feature).
  virtual void ReleaseSphereBuff();
};

class MosquitoShipBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(MosquitoShipBuff, 39)
};
