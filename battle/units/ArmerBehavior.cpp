#include "battle/units/ArmerBehavior.h"

#include "battle/buffs/ControlBuffs.h"
#include "battle/session/BattleSceneBehaviour.h"

bool ArmerBehavior::SetTarget(FightBehavior* unit, bool skipSelection) {
  if (auto* taunt = mBuffMgr->getBuff<TauntBuff>(); taunt && taunt->Releaser() != unit) return false;
  if (unit && m_target.get() == unit) return false;
  if (unit && !skipSelection && !CanSelect(*unit)) return false;
  m_target = unit;
  return true;
}

void ArmerBehavior::ResetAI() { m_target = nullptr; }

const UnitList& AIState::GetEnemyList(const ArmerBehavior& owner) const {
  return BattleSceneBehaviour::OtherSideOf(owner);
}

const UnitList& CureShipAIState::GetEnemyList(const ArmerBehavior& owner) const {
  return BattleSceneBehaviour::SideOf(owner);
}
