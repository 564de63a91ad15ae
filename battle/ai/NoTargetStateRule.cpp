/*
 * Chooses a fallback state by a chain of tests in which the earlier ones win. A type 2 unit that
 * does not stay therefore marches in an attack-fleet battle instead of hovering, while type 3 is
 * settled before the battle is looked at.
 */
#include "battle/ai/NoTargetStateRule.h"

#include <string>

#include "battle/ai/CureShipAIState.h"
#include "battle/ai/HoverState.h"
#include "battle/ai/NoTargetStates.h"
#include "battle/session/BattleManager.h"
#include "core/KestrionDebug.h"

std::shared_ptr<AIState> NoTargetStateRule::Make(bool isAttacker, std::int32_t aitype, bool isStay) {
  if (aitype == 3) return std::make_shared<CureShipAIState>();
  if (!isStay && (BattleManager::InAtkFleet() || BattleManager::colonizeState != ColonizeAttackState::None)) {
    return std::make_shared<MarchState>(plat::Vector3{});
  }
  if (aitype == 2) {
    if (isAttacker) return std::make_shared<HoverState>();
    return std::make_shared<DefendHoverState>();
  }
  if (aitype == 1) {
    if (isStay || !isAttacker) return std::make_shared<StayState>();
    return std::make_shared<MarchState>(plat::Vector3{});
  }
  KestrionDebug::LogError("unkown aitype" + std::to_string(aitype));
  // Reached only by units that stay or are outside those battles, since the march above does not
  // look at the type.
  return nullptr;
}

void NoTargetStateRule::Install() { AIState::noTargetProvider = &NoTargetStateRule::Make; }
