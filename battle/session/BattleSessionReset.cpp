#include "battle/session/BattleSessionReset.h"

#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "platform/sim/BattleRandom.h"

void ResetBattleSession() {
  // Before the generator goes: the last step's hash belongs to its own battle.
  BattleStepHashes::Flush();
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  if (driver) driver->clearBattleScene();
  BattleSceneBehaviour::ClearScene();
  // ClearScene forgets the base; the world as it now stands gives it again.
  if (driver) BattleSceneBehaviour::RestartRegistration();
  if (!driver) BattleEffectManager::SceneCleared();
  BattleManager::m_attacker.reset();
  BattleManager::m_defender.reset();
  BattleManager::sceneState = BattleState::BATTLE_END;
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::colonizeState = ColonizeAttackState::None;
  BattleManager::slgType = SlgBattleType::shipDouble;
  plat::sim::SetRunningBattleRandom(nullptr);
}
