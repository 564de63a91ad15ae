#pragma once
// The destroyed-guard action of the battle record (type 9): carrying it out (through the
// driver's dispatcher) finds the guard of that uid and side, takes it off its side's list
// and runs its death.
#include <cstdint>

#include "battle/session/record/RecordActions.h"

class GuardBehaviour;

class GuardDestoryAction : public NormalDestoryAction {
 public:
  static constexpr std::uint8_t kType = 9;

  GuardDestoryAction() : NormalDestoryAction(kType, 0, false) {}
  GuardDestoryAction(std::int32_t guardUid, bool attacker) : NormalDestoryAction(kType, guardUid, attacker) {}

  // The live guard of that uid and side, or none.
  static GuardBehaviour* Find(std::int32_t uid, bool isAttacker);
};
