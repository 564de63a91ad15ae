#pragma once
// Shot-bound graviton-beam and friendly-fire debuffs and their release buffs.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/units/FightBehavior.h"

class ReleaseGravitonBeamBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseGravitonBeamBuff, 26)
  // The units passed by the on-hit rows, in order.
  std::vector<plat::Ref<FightBehavior>> targets;
  virtual void AddBuff(FightBehavior* unit) { targets.emplace_back(unit); }
};

class GravitonBeamBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GravitonBeamBuff, 27)
};

class ReleaseFriendlfFireBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseFriendlfFireBuff, 28)
  // The units passed by the on-hit rows, in order.
  std::vector<plat::Ref<FightBehavior>> targets;
  virtual void AddBuff(FightBehavior* unit) { targets.emplace_back(unit); }
};

class FriendlyFire : public BattleBuff {
  CORVANE_BUFF_CLASS(FriendlyFire, 29)
};
