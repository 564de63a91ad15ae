/*
 * Ties the camp war to the systems that look things up by name. Five manager factories go to
 * GeneralManager and two panel classes to the template registry, while the battle manager receives
 * its panel loader as a callback. No manager is built here: each factory is a lambda that makes a
 * new one when called and hands over its ownership.
 */
#include "strategy/war/InstallCampWar.h"

#include <memory>

#include "core/GeneralManager.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "player/match3v3/SoloManager.h"
#include "player/rankings/RankViewManager.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/GalaxyBattle_View.h"
#include "strategy/war/GalaxyVector_View.h"
#include "strategy/war/SlgCampBattleManager.h"

void InstallCampWar() {
  GeneralManager::SetFactory("GalaxyBattleManager", [] { return std::make_unique<GalaxyBattleManager>(); });
  GeneralManager::SetFactory("SlgCampBattleManager", [] { return std::make_unique<SlgCampBattleManager>(); });
  GeneralManager::SetFactory("SoloManager", [] { return std::make_unique<SoloManager>(); });
  GeneralManager::SetFactory("Slg3v3Manager", [] { return std::make_unique<Slg3v3Manager>(); });
  GeneralManager::SetFactory("RankViewManager", [] { return std::make_unique<RankViewManager>(); });
  plat::ui::TemplateRegistry::Register<GalaxyBattle_View>("GalaxyBattle_View");
  plat::ui::TemplateRegistry::Register<GalaxyVector_View>("GalaxyVector_View");
  // The manager reaches the panel through this callback alone, and it captures nothing, so it can
  // be kept for any length of time.
  GalaxyBattleManager::loadResultPanel = [] { GalaxyVector_View::Load(); };
}
