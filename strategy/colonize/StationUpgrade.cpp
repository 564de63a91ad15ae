#include "strategy/colonize/StationUpgrade.h"

#include "base/workers/SCVManager.h"
#include "player/Player.h"

namespace {

// The buff type that speeds up colonize station upgrades.
constexpr std::int32_t kStationUpgradeBuff = 19;

}  // namespace

std::int32_t GetLevelUpTime(const ColonizeStation& station) {
  const auto& percent = BuildingRules::activeBuffPercent;
  const double sum = percent && Player::player ? percent(kStationUpgradeBuff) : 0.0;
  return static_cast<std::int32_t>(station.levelUpTime / (1.0 + sum));
}

UpgradeRequirement CommonUpgradeDetail(ColonizeStation& station, RequirementList* list) {
  std::vector<UpgradeRequirement> unmet;
  if (station.nextLevelSid == 0) unmet.emplace_back(UpgradeError::ISMAX, 0, false);
  if (!list && !unmet.empty()) return unmet.front();
  if (!SCVManager::haveSCV()) unmet.emplace_back(UpgradeError::SCV, 1, false);
  if (!list && !unmet.empty()) return unmet.front();
  if (auto next = station.nextColonize()) {
    const Player* p = Player::player.get();
    if (next->levelUpMetal > 0 && (p ? p->Metal() : 0) < next->levelUpMetal) {
      unmet.emplace_back(UpgradeError::METAL, next->levelUpMetal, false);
      if (!list) return unmet.front();
    }
    if (next->levelUpCrystal > 0 && (p ? p->Crystal() : 0) < next->levelUpCrystal) {
      unmet.emplace_back(UpgradeError::CRYSTAL, next->levelUpCrystal, false);
      if (!list) return unmet.front();
    }
  }
  if (list) list->insert(list->end(), unmet.begin(), unmet.end());
  return UpgradeRequirement(UpgradeError::NONE, 0, false);
}

UpgradeRequirement CanUpgradWithOne(ColonizeStation& station) { return CommonUpgradeDetail(station, nullptr); }

UpgradeError CanUpgrade(ColonizeStation& station) { return CanUpgradWithOne(station).m_errorType; }

RequirementList CanUpgradeWithDetail(ColonizeStation& station) {
  RequirementList list;
  CommonUpgradeDetail(station, &list);
  return list;
}
