#include "battle/session/BattleWiring.h"

#include <memory>

#include "battle/ammo/AmmoManager.h"
#include "battle/screens/BattleEnd_View.h"
#include "battle/screens/BattleScreen_View.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleTimers.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/session/fightlog/FightLog.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/scripts/SceneScriptComponents.h"
#include "core/GeneralManager.h"

void InstallBattleSession() {
  GeneralManager::SetFactory("BattleManager", [] { return std::make_unique<BattleManager>(); });
  InstallAmmoManager();
  BattleScreen_View::Register();
  BattleEnd_View::Register();
  BattleCommands::Install();
  BattleSessionHooks& hooks = battleSessionHooks();
  if (!hooks.clearBattleScene) hooks.clearBattleScene = [] { BattleSceneBehaviour::ClearScene(); };
  FightLog::InstallFightLog();
  InstallBattleTimerReplies();
  InstallMapWarReplies();
  RegisterSceneScriptComponents();
}
