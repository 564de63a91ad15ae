#pragma once
// The battle side of the client as the game installs it, for rigs and tools that run a
// battle without the boot: the components the scene and battle templates name, the
// battle session and fleet wiring, the managers and their reply handlers, the bare battle,
// result and replay panels, and the reset of the session's statics. Header-only: it needs
// the hub, base, fleet and battle libraries, which only the programs that include it link.
#include <string_view>

#include "base/refinery/RefineryBattle.h"
#include "battle/effects/BattleComponents.h"
#include "battle/factories/UnitComponents.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSessionReset.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/BattleSideManagers.h"
#include "battle/session/BattleWiring.h"
#include "battle/session/record/ReplayServices.h"
#include "core/GeneralManager.h"
#include "fleet/FleetWiring.h"
#include "hub/scene/SceneComponents.h"
#include "tests/support/BattleSideManagersStub.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"

namespace testing_support {

// The session as before any battle (the reset the client makes before a replay), then
// the manager's statics, the session's hooks and the manager registry.
inline void ResetBattleClient() {
  ResetBattleSession();
  BattleManager::ResetForTests();
  if (BattleSideManagers* managers = battleSideManagers().get()) battleSideManagers().Unregister(*managers);
  battleSessionHooks() = {};
  replayServices() = {};
  mapWarServices() = {};
  MapWarBlood::encode = {};
  GeneralManager::ResetForTests();
}

// The components, the session and fleet wiring (a station's refineries with theirs), the
// managers and their replies; the ready panel offers the start (the fleet comes in the
// server's readying reply).
inline void InstallBattleClient() {
  RegisterServiceComponents();
  RegisterBattleComponents();
  RegisterUnitComponents();
  RegisterSceneComponents();
  InstallRefineryBattle();
  InstallBattleSession();
  InstallFleet();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  // Process-long: the registration never outlives it.
  static BattleSideManagersStub fleetHoldsShips;
  fleetHoldsShips.hasShipInFleet = [] { return true; };
  fleetHoldsShips.Reregister();
}

// The package's battle, result and replay panels with their views and nothing else (their
// components and children giving way); none for other paths.
inline ResourcesLoader::TemplatePtr BareBattlePanels(std::string_view path) {
  auto panel = [path](const char* view) {
    return PackageStandIn(path, nlohmann::json::array({{{"type", "DataContext"}}, {{"type", view}}}));
  };
  if (path == "Battle") return panel("BattleScreen_View");
  if (path == "BattleResult") return panel("BattleEnd_View");
  if (path == "BattleReplay") return panel("BattleReplay_View");
  return nullptr;
}

}  // namespace testing_support
