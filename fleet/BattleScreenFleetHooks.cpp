#include "fleet/BattleScreenFleetHooks.h"

#include "battle/screens/BattleScreenHooks.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/formation/AtkFleet.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/ScreenRequests.h"
#include "player/Player.h"
#include "strategy/map/Slg.h"

namespace {

// The walk stops at the first formation that is not full.
bool anyNotFull(const FormationMap& formations) {
  for (const auto& entry : formations) {
    if (entry.second && !entry.second->CheckFull()) return true;
  }
  return false;
}

void wireFormations(BattleScreenHooks& hooks) {
  hooks.formationNotFull = [](const AtkFleet* side) {
    if (side) return anyNotFull(side->formationsDic);
    FormatManager* manager = FormatManager::Find();
    return manager && anyNotFull(manager->Fleets());
  };
  hooks.setDrillFleetIndex = [](std::int32_t drillIndex) {
    if (FormatManager* manager = FormatManager::Find()) manager->drillFleetIndex = static_cast<std::int8_t>(drillIndex);
  };
  hooks.setMapFleet = [](bool mapFleet) { FormationEditTarget::ifslg = mapFleet; };
  hooks.saveFormationType = [](std::int32_t fleetUid, std::int8_t type) { fleet_screen::SaveFormationType(fleetUid, type); };
  hooks.setMarchFormationType = [](std::int32_t fleetUid, std::int8_t type) {
    if (std::shared_ptr<AtkFleet> fleet = Slg::instance().GetAtkFleet(fleetUid)) fleet->formationType = type;
  };
}

void wireStakes(BattleScreenHooks& hooks) {
  hooks.stakes = [](const AtkFleet& side) {
    return BattleScreenHooks::Stakes{side.resMetal, side.resCrystal, side.winUpgradePoint};
  };
  hooks.pvpCost = [] {
    const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
    const auto row = tables && Player::player ? tables->playerLevelSample.get(Player::player->LevelSid()) : nullptr;
    return row ? row->searchPvPNeedMetal : 0;
  };
}

void wireDefence(BattleScreenHooks& hooks) {
  hooks.defenceStation = [](bool attacking) {
    return attacking ? DefendManager::attackStation : DefendManager::defendStation;
  };
  hooks.setDefenceIsAttack = [](bool attacking) { DefendManager::isAttack = attacking; };
}

}  // namespace

void InstallBattleScreenFleetHooks() {
  BattleScreenHooks& hooks = battleScreenHooks();
  wireFormations(hooks);
  wireStakes(hooks);
  wireDefence(hooks);
}
