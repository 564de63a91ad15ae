/*
 * Decides whether a station can be upgraded and how the player is told if not. CommonUpgradeDetail
 * makes all the checks; the other query functions wrap it, and the two Check functions turn its
 * first unmet requirement into a flag, a tip, an offer or a warning. Purchases and shared
 * reactions go through BuildingRules.
 */
#include "strategy/colonize/StationUpgrade.h"

#include <functional>
#include <utility>

#include "base/workers/SCVManager.h"
#include "player/Player.h"
#include "ui/shell/UITopManager.h"

namespace {

// The buff type that speeds up colonize station upgrades.
constexpr std::int32_t kStationUpgradeBuff = 19;

void offerStationWorker() {
  if (BuildingRules::buyWorkerOffer) BuildingRules::buyWorkerOffer();
}

void warnStationTip(const std::string& tip, std::function<void()> action = {}) {
  Corvane::UI::UITopManager::popWarning(tip, std::move(action), true);
}

}  // namespace

// The buff sum is a fraction: with 0.5 a levelUpTime of 3600 becomes 2400. Without a player or the
// buff hook the sum is 0 and the time stays as it is.
std::int32_t GetLevelUpTime(const ColonizeStation& station) {
  const auto& percent = BuildingRules::activeBuffPercent;
  const double sum = percent && Player::player ? percent(kStationUpgradeBuff) : 0.0;
  return static_cast<std::int32_t>(station.levelUpTime / (1.0 + sum));
}

// The order of the checks decides which requirement a caller without a list sees. Short of both
// metal and crystal, it gets METAL alone, while a list receives METAL and then CRYSTAL. Without a
// list each check returns at once, so the later ones do not run.
UpgradeRequirement CommonUpgradeDetail(ColonizeStation& station, RequirementList* list) {
  std::vector<UpgradeRequirement> unmet;
  if (station.nextLevelSid == 0) unmet.emplace_back(UpgradeError::ISMAX, 0, false);
  if (!list && !unmet.empty()) return unmet.front();
  if (!SCVManager::haveSCV()) unmet.emplace_back(UpgradeError::SCV, 1, false);
  if (!list && !unmet.empty()) return unmet.front();
  if (auto next = station.nextColonize()) {
    // With no player loaded the stock counts as 0, so any positive cost is unmet.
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
  // Also reached with a list that was just filled, so a caller passing one must read the list and
  // not this result.
  return UpgradeRequirement(UpgradeError::NONE, 0, false);
}

UpgradeRequirement CanUpgradWithOne(ColonizeStation& station) { return CommonUpgradeDetail(station, nullptr); }

UpgradeError CanUpgrade(ColonizeStation& station) { return CanUpgradWithOne(station).m_errorType; }

RequirementList CanUpgradeWithDetail(ColonizeStation& station) {
  RequirementList list;
  CommonUpgradeDetail(station, &list);
  return list;
}

void CheckUpgrade(ColonizeStation& station, bool& showWarning, std::string& tip, bool needPopbuy,
                  bool needPopWarning) {
  const UpgradeRequirement r = CanUpgradWithOne(station);
  if (r.m_errorType == UpgradeError::NONE) return;
  // True means the shared reaction has dealt with the requirement, and its changes to the flag and
  // the tip stand.
  if (BuildingRules::ReactToCommonRequirement(r, showWarning, tip, needPopbuy, needPopWarning)) return;
  // A missing worker is offered at once; the other kinds change nothing more.
  if (r.m_errorType != UpgradeError::SCV) return;
  showWarning = true;
  if (needPopbuy) offerStationWorker();
}

bool CheckUpgradeAndPopTip(ColonizeStation& station) {
  const UpgradeRequirement r = CanUpgradWithOne(station);
  switch (r.m_errorType) {
    case UpgradeError::NONE: return true;
    case UpgradeError::CRYSTAL:
    case UpgradeError::METAL: BuildingRules::offerCoinBuy(r); break;
    // The offer is passed as the warning's action and not called here, unlike in CheckUpgrade,
    // which makes it directly.
    case UpgradeError::SCV: warnStationTip(r.GetTip(), offerStationWorker); break;
    case UpgradeError::COMMANDCENTER_LEVEL:
    case UpgradeError::PLAYERLEVEL:
    case UpgradeError::NO_COMMANDCENTER:
    case UpgradeError::COLONIZELEVEL:
    case UpgradeError::INWORKING:
    case UpgradeError::ISMAX: warnStationTip(r.GetTip()); break;
    default: break;
  }
  return false;
}
