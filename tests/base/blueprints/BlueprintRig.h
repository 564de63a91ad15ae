#pragma once
// The blueprint tables, the shipyard and the blueprint manager installed and
// started, with a player; everything reset when the rig goes.
#include <memory>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/GeneralManager.h"
#include "core/tables/rows/UnitServices.h"
#include "player/Player.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/BlueprintTables.h"

namespace blueprint_tests {

class BlueprintRig {
 public:
  BlueprintRig() {
    reset();
    tables = testing_support::blueprintTables();
    InstallShipFactoryManager();
    InstallBlueMapManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    GeneralManager::Initialize();
    ShipFactoryManager::Find()->RefreshShipCache();
    manager = BlueMapManager::Find();
    Player::player = std::make_shared<Player>();
  }
  ~BlueprintRig() { reset(); }
  BlueprintRig(const BlueprintRig&) = delete;
  BlueprintRig& operator=(const BlueprintRig&) = delete;

  static void reset() {
    player_tests::PlayerRig::reset();
    unitServices() = {};
  }

  std::shared_ptr<SampleFactory> tables;
  BlueMapManager* manager = nullptr;
};

}  // namespace blueprint_tests
