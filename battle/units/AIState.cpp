#include "battle/units/AIState.h"

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "core/RandomNew.h"
#include "core/tools/UnitDistance.h"

AIState::AIState() : mStartLazy(RandomNew::Range(100, 200)) {}

std::shared_ptr<AIState> AIState::GetNoTargetState(bool isAttacker, std::int32_t aitype, bool isStay) {
  return noTargetProvider ? noTargetProvider(isAttacker, aitype, isStay) : nullptr;
}

float AIState::Distance(const FightBehavior& a, const FightBehavior& b) { return UnitDistance::Distance(a, b); }

const UnitList& AIState::GetEnemyList(const ArmerBehavior& owner) const {
  return BattleSceneBehaviour::OtherSideOf(owner);
}

const UnitList& CureShipAIState::GetEnemyList(const ArmerBehavior& owner) const {
  return BattleSceneBehaviour::SideOf(owner);
}
