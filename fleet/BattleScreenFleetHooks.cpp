/*
 * Connects the battle screens to fleet data by filling the shared hook table with small functions.
 * The functions hold no fleet state: they look up managers, tables and the shared layout when they
 * are called, so they can be installed before those exist. Where something is missing, they fall
 * back to false, zero, none or no action. The shared layout hooks all work on
 * DefendManager::shareColoMsg and its cached list.
 */
#include "fleet/BattleScreenFleetHooks.h"

#include "battle/screens/BattleScreenHooks.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/ShareColoMsg.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/formation/FormationRules.h"
#include "fleet/screen/ScreenRequests.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/Slg.h"

namespace {

// The walk stops at the first formation that is not full.
bool anyNotFull(const FormationMap& formations) {
  // Null entries are skipped, and an empty map counts as having nothing to fill.
  for (const auto& entry : formations) {
    if (entry.second && !CheckFull(*entry.second)) return true;
  }
  return false;
}

void wireFormations(BattleScreenHooks& hooks) {
  // A given side is judged by its own formations alone; only a null side falls back to the
  // manager's fleets. Without a manager there is no alert.
  hooks.formationNotFull = [](const AtkFleet* side) {
    if (side) return anyNotFull(side->formationsDic);
    FormatManager* manager = FormatManager::Find();
    return manager && anyNotFull(manager->Fleets());
  };
  hooks.setDrillFleetIndex = [](std::int32_t drillIndex) {
    // The index is narrowed to eight bits, so it must lie within -128 to 127.
    if (FormatManager* manager = FormatManager::Find()) manager->drillFleetIndex = static_cast<std::int8_t>(drillIndex);
  };
  hooks.setMapFleet = [](bool mapFleet) { FormationEditTarget::ifslg = mapFleet; };
  hooks.saveFormationType = [](std::int32_t fleetUid, std::int8_t type) { fleet_screen::SaveFormationType(fleetUid, type); };
  hooks.setMarchFormationType = [](std::int32_t fleetUid, std::int8_t type) {
    // A uid for which the map returns no fleet is ignored.
    if (std::shared_ptr<AtkFleet> fleet = Slg::instance().GetAtkFleet(fleetUid)) fleet->formationType = type;
  };
}

void wireStakes(BattleScreenHooks& hooks) {
  hooks.stakes = [](const AtkFleet& side) {
    return BattleScreenHooks::Stakes{side.resMetal, side.resCrystal, side.winUpgradePoint};
  };
  hooks.pvpCost = [] {
    const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
    // The row depends on loaded tables and a present player, tested in that order before the level
    // is read. If either or the row itself is missing, the price is 0.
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

// The type of the colonize station row the shared layout names; 0 for none.
std::int32_t sharedStationType() {
  const auto& shared = DefendManager::shareColoMsg;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Both the shared layout and the tables must be there before the row is looked up by coloSid.
  const auto station = shared && tables ? tables->colonizeStation.get(shared->coloSid) : nullptr;
  return station ? station->type : 0;
}

void wireSharedLayout(BattleScreenHooks& hooks) {
  hooks.sharedLayoutSharer = []() -> std::optional<BattleScreenHooks::Sharer> {
    const auto& shared = DefendManager::shareColoMsg;
    if (!shared) return std::nullopt;
    return BattleScreenHooks::Sharer{shared->corpsName, shared->playerName, shared->rank};
  };
  hooks.refreshSharedLayoutSlots = [](plat::bind::ObservableList<plat::bind::Context>& slots) {
    constexpr std::int32_t kSlots = 5;
    // Items are created only for an empty list. Later calls refresh the same objects, so whatever
    // is bound to them stays connected.
    if (slots.empty()) {
      for (std::int32_t i = 0; i < kSlots; ++i) slots.add(std::make_shared<ColFormationListItem>(i));
    }
    const std::int32_t type = sharedStationType();
    const std::size_t held = DefendManager::m_colFormationInfoListCache.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
      auto item = std::dynamic_pointer_cast<ColFormationListItem>(slots.at(i));
      if (!item) continue;
      // Slots count from 0 but layouts from 1, hence the added 1. With two layouts held, slots 0
      // and 1 show layouts 1 and 2, while slots 2 to 4 get only their own index as text.
      if (i < held) {
        item->Refresh(DefendManager::GetColFormationInfo(static_cast<std::int32_t>(i) + 1, type));
      } else {
        item->Refresh(std::to_string(i));
      }
    }
  };
  // After this the sharer is none and the station type is 0 until another layout is set.
  hooks.dropSharedLayout = [] { DefendManager::shareColoMsg.reset(); };
}

}  // namespace

void InstallBattleScreenFleetHooks() {
  // Each step assigns its own members of the one hook table, so the four can run in any order and
  // a repeated run just replaces the functions.
  BattleScreenHooks& hooks = battleScreenHooks();
  wireFormations(hooks);
  wireStakes(hooks);
  wireDefence(hooks);
  wireSharedLayout(hooks);
}
