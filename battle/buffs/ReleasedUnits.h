#pragma once
// The units a release buff has been handed by its on-hit row, in order.
#include <vector>

#include "platform/core/Ref.h"

class FightBehavior;

struct ReleasedUnits {
  std::vector<plat::Ref<FightBehavior>> targets;
  void Add(FightBehavior* unit);
};
