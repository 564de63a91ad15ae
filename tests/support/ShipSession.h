#pragma once
// Transitional test set-up of the battle session state the ship reads: each setter says
// whether the session holds that state yet (tests skip otherwise).
#include <cstdint>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"

namespace testing_support {

template <class M = BattleManager>
bool SetColonizeState(std::int32_t state) {
  if constexpr (requires { M::colonizeState; }) {
    M::colonizeState = decltype(M::colonizeState)(state);
    return true;
  } else {
    return state == 0;
  }
}

template <class S = BattleSceneBehaviour>
bool SetColonizeShips(ColonizeShipBehaviour* attacking, ColonizeShipBehaviour* defending) {
  if constexpr (requires { S::defenderColonizeShip; }) {
    S::attackColonizeShip = attacking;
    S::defenderColonizeShip = defending;
    return true;
  } else {
    return !attacking && !defending;
  }
}

template <class S = BattleSceneBehaviour>
void SetPaused(bool paused) {
  S::clock().setPaused(paused);
}

}  // namespace testing_support
