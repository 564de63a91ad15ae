#pragma once
// An armed unit's AI state in its least form: the candidate list of its target search.
#include <vector>

#include "platform/core/Ref.h"

class ArmerBehavior;
class FightBehavior;

using UnitList = std::vector<plat::Ref<FightBehavior>>;

class AIState {
 public:
  virtual ~AIState() = default;
  // The other side's units.
  virtual const UnitList& GetEnemyList(const ArmerBehavior& owner) const;
};

// Repair ships search their own side.
class CureShipAIState : public AIState {
 public:
  const UnitList& GetEnemyList(const ArmerBehavior& owner) const override;
};
