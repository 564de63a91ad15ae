#pragma once
// The destroyed-guard action of the battle record (type 9): carrying it out finds the
// guard of that uid and side, takes it off its side's list and runs its death.
#include <cstdint>

#include "battle/session/ReAction.h"

class GuardBehaviour;

class GuardDestoryAction : public ReAction {
 public:
  static constexpr std::int32_t kType = 9;

  GuardDestoryAction(std::int32_t guardUid, bool attacker) : uid(guardUid), isAttacker(attacker) {}

  std::int32_t uid = 0;
  bool isAttacker = false;

  // The live guard of that uid and side, or none.
  static GuardBehaviour* Find(std::int32_t uid, bool isAttacker);
  void replayAction() override;
};
