/*
 * Holds the process's one hook table and fills in the four fleet-group hooks; the others start
 * empty until something assigns them.
 */
#include "battle/session/spawn/SpawnServices.h"

#include "battle/session/BattleManager.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/WiringInventory.h"

SpawnServices SpawnServices::Defaults() {
  SpawnServices s;
  s.initFleet = [](GroupBehaviour& group, bool attackerSide, BattleCamp camp, bool visible) {
    // The side is looked up on each call, so the hook follows a fleet set later; without one the
    // group is not touched.
    const std::shared_ptr<AtkFleet> fleet = attackerSide ? BattleManager::attacker() : BattleManager::defender();
    if (fleet) group.initFleet(fleet.get(), camp, visible);
  };
  s.groupShips = [](GroupBehaviour& group) {
    // A copy: changing the returned list leaves the group's queue alone.
    return std::vector<plat::Ref<ShipBehaviour>>(group.ships.begin(), group.ships.end());
  };
  s.clearGroup = [](GroupBehaviour& group) { group.clear(); };
  s.fleetIndex = [](const GroupBehaviour& group) { return group.fleetIndex; };
  return s;
}

SpawnServices& spawnServices() {
  static SpawnServices services = SpawnServices::Defaults();
  return services;
}

CORVANE_HOOK_TABLE(SpawnServices, "SpawnServices", spawnServices(), hasSide, formationType, createForFight, equipmentEffects, setColonizeSkill, createSharedStation, initFleet, groupShips, clearGroup, fleetIndex);
