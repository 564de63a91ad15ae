#pragma once
// Shot-bound graviton-beam and friendly-fire debuffs and their release buffs.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/ReleasedUnits.h"

class ReleaseGravitonBeamBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseGravitonBeamBuff, 26)
  ReleasedUnits released;
  virtual void AddBuff(FightBehavior* unit) { released.Add(unit); }
};

class GravitonBeamBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GravitonBeamBuff, 27)
};

class ReleaseFriendlfFireBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseFriendlfFireBuff, 28)
  ReleasedUnits released;
  virtual void AddBuff(FightBehavior* unit) { released.Add(unit); }
};

class FriendlyFire : public BattleBuff {
  CORVANE_BUFF_CLASS(FriendlyFire, 29)
};
