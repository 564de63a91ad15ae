#include "battle/units/AIState.h"

#include <cmath>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "core/RandomNew.h"

namespace {

float diagonal(const FightBehavior& unit) {
  plat::phys::Collider* collider = unit.m_colider.get();
  return collider ? collider->bounds().size().magnitude() : 0.0f;
}

}  // namespace

AIState::AIState() : mStartLazy(RandomNew::Range(100, 200)) {}

std::shared_ptr<AIState> AIState::GetNoTargetState(bool isAttacker, std::int32_t aitype, bool isStay) {
  return noTargetProvider ? noTargetProvider(isAttacker, aitype, isStay) : nullptr;
}

float AIState::Distance(const FightBehavior& a, const FightBehavior& b) {
  float centres = plat::Vector3::Distance(a.transform().position(), b.transform().position());
  return std::fabs(centres - (diagonal(a) + diagonal(b)) / 4.0f);
}

const UnitList& AIState::GetEnemyList(const ArmerBehavior& owner) const {
  return BattleSceneBehaviour::OtherSideOf(owner);
}

const UnitList& CureShipAIState::GetEnemyList(const ArmerBehavior& owner) const {
  return BattleSceneBehaviour::SideOf(owner);
}
