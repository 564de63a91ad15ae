/*
 * Answers the battle session's questions about drill fleets, stations and turrets by passing them
 * to the formation and defence managers. The object holds no state of its own. Installing it
 * registers the one instance and sets the reader for station fights.
 */
#include "fleet/formation/FleetBattleSides.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "battle/session/BattleSideManagers.h"
#include "battle/session/station/StationFight.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/formation/FormatManager.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/Formation.h"

namespace {

class FleetBattleSides final : public BattleSideManagers {
 public:
  void SetDrillFleet(std::int32_t item, const AtkFleet& side) override {
    FormatManager* manager = FormatManager::Find();
    // Valid items run from 0 to one below the number of sets; with two sets, 2 is ignored. The
    // check comes before clear(), so a bad item wipes nothing.
    if (!manager || item < 0 || item >= static_cast<std::int32_t>(manager->DrillFleets.size())) return;
    FormationMap& drill = manager->DrillFleets[static_cast<std::size_t>(item)];
    drill.clear();
    for (const auto& [track, formation] : side.formationsDic) drill.insert(track, formation);
  }
  bool HasShipInFleet() override {
    FormatManager* manager = FormatManager::Find();
    // Without a formation manager the answer is false.
    return manager && manager->HasShipInFleet();
  }
  void SetAttackStation(std::shared_ptr<ColonizeStation> station) override {
    DefendManager::attackStation = std::move(station);
  }
  void SetDefendStation(std::shared_ptr<ColonizeStation> station) override {
    DefendManager::defendStation = std::move(station);
  }
  bool IsTurret() override { return DefendManager::isTurret; }
  void ClearTurret() override { DefendManager::isTurret = false; }
};

}  // namespace

void InstallFleetBattleSides() {
  // Process-long: the registration never outlives it.
  static FleetBattleSides sides;
  battleSideManagers().Register(sides);
  AtkFleet::readStationFight = fightBytesRead;
}
