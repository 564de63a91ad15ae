/*
 * Gives the network pump callables that reach the session's state at each call, so no value is
 * copied here; only the remaining time can be written.
 */
#include "battle/session/ClientBattleHooks.h"

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"

void WireClientBattleHooks(Corvane::Net::BattleHooks& hooks) {
  hooks.startRemainTime = [] { return BattleManager::startRemainTime; };
  hooks.battleRemainTime = [] { return BattleManager::battleRemainTime; };
  hooks.setBattleRemainTime = [](float remain) { BattleManager::battleRemainTime = remain; };
  hooks.pauseTime = [] { return BattleSceneBehaviour::PauseTime(); };
}
