#pragma once
// Guard-satellite release buffs (shield, slow, taunt, traction) and the debuffs they give.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"

// The rhythm of a guard satellite's releases.
class GuardBuff : public BattleBuff {
 public:
  virtual void ReleaseBuff() {}
  virtual void CheckRelease() {}
};

class GuardsSlowBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GuardsSlowBuff, 10)
};

class GuardReleaseShieldBuff : public GuardBuff {
  CORVANE_BUFF_CLASS(GuardReleaseShieldBuff, 23)
};

class GuardReleaseSlowBuff : public GuardBuff {
  CORVANE_BUFF_CLASS(GuardReleaseSlowBuff, 24)
};

class GuardReleaseTauntBuff : public GuardReleaseSlowBuff {
  CORVANE_BUFF_CLASS(GuardReleaseTauntBuff, 25)
};

class ReleaseGuardTractionBuff : public GuardReleaseSlowBuff {
  CORVANE_BUFF_CLASS(ReleaseGuardTractionBuff, 33)
};

class GuardTractionBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GuardTractionBuff, 34)
  // Speed of the pull toward the releaser, added to the held ship's velocity.
  float m_speed = 0.0f;
};
