#pragma once
// On-hit knock-back, vulnerability and guard-failure debuffs and their release buffs.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include <vector>
#include <utility>

#include "battle/buffs/BattleBuff.h"
#include "platform/math/Vector3.h"
#include "battle/buffs/ReleasedUnits.h"

class ReleaseGuardFailureBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseGuardFailureBuff, 31)
  ReleasedUnits released;
  virtual void AddBuff(FightBehavior* unit) { released.Add(unit); }
};

class GuardFailureBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GuardFailureBuff, 32)
};

class ReleaseVulnerabilityBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseVulnerabilityBuff, 36)
  ReleasedUnits released;
  virtual void AddBuff(FightBehavior* unit) { released.Add(unit); }
};

class VulnerabilityBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(VulnerabilityBuff, 37)
};

class ReleaseConcussiveBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseConcussiveBuff, 41)
  // The areas passed by the on-hit rows: where, and whether the hit unit attacks.
  std::vector<std::pair<plat::Vector3, bool>> areas;
  void AddBuff(const plat::Vector3& position, bool isAttack) { areas.emplace_back(position, isAttack); }
};

class ConcussiveBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ConcussiveBuff, 42)
  // The push: its direction and the speed it has now (which replace the ship's velocity).
  plat::Vector3 dir;
  float curSpeed = 0.0f;
  virtual float GetCurSpeed() const { return curSpeed; }
};
