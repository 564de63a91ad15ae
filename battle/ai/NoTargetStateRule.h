#pragma once
// The no-target rule: the state a unit falls back to when it has nothing to fight, by its
// side, AI type and whether it stays (guards and turrets). Installed as the AI's provider.
#include <cstdint>
#include <memory>

class AIState;

struct NoTargetStateRule {
  // Cure ship for type 3; march in an attack-fleet or colonize battle unless staying;
  // hover (attacking) or defend-hover for type 2; stay or march for type 1. Any other
  // type logs "unkown aitype" with the number and gives none (the unit keeps its state).
  static std::shared_ptr<AIState> Make(bool isAttacker, std::int32_t aitype, bool isStay);
  // Sets the rule as AIState's no-target provider.
  static void Install();
};
