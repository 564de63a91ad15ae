/*
 * Decides whether a building row may be upgraded, what the step costs and how the player is told
 * why not. Everything starts from nextBulding, which picks the row whose prices, time and level
 * needs count for the step. The checks come in two halves, one for limits that depend on the row's
 * class and one for top level, worker and resources, and both run in two modes: without a list
 * they stop at the first unmet requirement, with a list they collect and go on. The reaction
 * functions at the end use the first mode and turn its single result into a coin offer, a warning
 * or flags for the caller. Player state is read afresh on each call, and no function here changes
 * it.
 */
#include "base/buildings/BuildingRules.h"

#include <fmt/format.h>

#include "base/workers/SCVManager.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "platform/math/Mathf.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerView.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr std::int32_t kBuildingSpeedBuff = 18;  // BLD_UP_SPEEDUP_CORPS

// To report: return at once without a list, else append and go on.
struct Reporter {
  // Null selects the mode that stops at the first unmet requirement; otherwise the caller's list,
  // which is appended to and not cleared.
  RequirementList* list;
  bool isAddOK;

  // True when the caller must return the requirement now.
  bool unmet(const UpgradeRequirement& r) const {
    // The caller has to test this result: true means return r now, false means r is already in the
    // list and the remaining checks must still run.
    if (!list) return true;
    list->push_back(r);
    return false;
  }
  // Met requirements are recorded only for a list with isAddOK, so the mode without a list never
  // sees them.
  void met(const UpgradeRequirement& r) const {
    if (list && isAddOK) list->push_back(r);
  }
};

}  // namespace

std::string UpgradeRequirement::GetTip() const {
  // The localised text is itself the format string, known only at run time, hence fmt::runtime. A
  // text "Needs level {0}" with m_value 5 gives "Needs level 5". A malformed text makes fmt throw;
  // the catch logs it and shows the text unfilled, so a bad translation can't break the screen.
  const auto withValue = [this](const char* key) {
    try {
      return fmt::format(fmt::runtime(localizedKey(key)), m_value);
    } catch (const fmt::format_error&) {
      plat::log::warning(std::string("upgrade tip: the text of ") + key + " is no format");
      return localizedKey(key);
    }
  };
  switch (m_errorType) {
    case UpgradeError::CRYSTAL: return localizedKey("not_enough_crystal");
    case UpgradeError::METAL: return localizedKey("not_enough_metal");
    case UpgradeError::COMMANDCENTER_LEVEL: return withValue("need_commandCenter_level");
    case UpgradeError::PLAYERLEVEL: return withValue("unlock_player_level");
    case UpgradeError::SCV: return localizedKey("not_enough_SCV");
    case UpgradeError::NO_COMMANDCENTER: return localizedKey("no_comandCenter");
    case UpgradeError::COLONIZELEVEL: return withValue("need_colonizeShip_level");
    case UpgradeError::INWORKING: return localizedKey("building_in_working ");
    case UpgradeError::ISMAX: return localizedKey("Tech_maxLevel");
    case UpgradeError::TURRETFACTORY_LEVEL: return withValue("need_turretFactory_level");
    case UpgradeError::AMMOFACTORY_LEVEL: return withValue("need_ammoBuilding_level");
    case UpgradeError::Formation_LEVEL: return withValue("need_Formation_level");
    default: return {};
  }
}

namespace BuildingRules {

// For a station building whose type the player doesn't own, the first step is to build it, so its
// own row holds the price and needs. Ownership goes by type alone, whatever the row or level. The
// clone is needed because a plain reference can't be handed out as a shared pointer. In other
// cases a linked m_nextBuilding wins over the table lookup, and a nextLevelSid of 0 means the top.
std::shared_ptr<const Building> nextBulding(const Building& building) {
  if (building.buildLocation == Building::LOCATION_STATION && !ownedBuilding(building.type)) {
    return std::static_pointer_cast<const Building>(building.Clone());
  }
  if (building.m_nextBuilding) return building.m_nextBuilding;
  if (building.nextLevelSid == 0) return nullptr;
  auto tables = SampleFactoryComponent::Tables();
  return tables ? tables->buildingSample.get(building.nextLevelSid) : nullptr;
}

// Gives none before a player or building map exists. The pointer is the player's live object, not
// a copy, so changes made through it show everywhere.
std::shared_ptr<Building> ownedBuilding(std::int8_t buildingType) {
  if (!Player::player || !Player::player->Buildings()) return nullptr;
  const auto& map = *Player::player->Buildings();
  const auto it = map.find(buildingType);
  return it == map.end() ? nullptr : it->second;
}

// Scans in table order and clones the match, so the caller may change the result without touching
// the shared table row.
std::shared_ptr<Building> findFirstBuilding(std::int8_t buildingType) {
  auto tables = SampleFactoryComponent::Tables();
  if (!tables) return nullptr;
  for (const Building& row : tables->buildingSample) {
    if (row.type == buildingType) return std::static_pointer_cast<Building>(row.Clone());
  }
  return nullptr;
}

// A row's levelUpMetal is the price of reaching that row, so it is read from the next row and not
// from the one passed in. At the top the result is 0, which alone doesn't tell a free step from no
// step.
std::int32_t GetLevelUpMetal(const Building& building) {
  const auto next = nextBulding(building);
  return next ? next->levelUpMetal : 0;
}

std::int32_t GetLevelUpCrystal(const Building& building) {
  const auto next = nextBulding(building);
  return next ? next->levelUpCrystal : 0;
}

std::int32_t GetLevelUpEXP(const Building& building) {
  const auto next = nextBulding(building);
  return next ? next->exp : 0;
}

std::int32_t GetLevelUpTime(const Building& building) {
  const auto next = nextBulding(building);
  if (!next) return 0;
  const float sum = activeBuffPercent ? activeBuffPercent(kBuildingSpeedBuff) : 0.0f;
  // The buffs divide the time instead of being subtracted: a levelUpTime of 100 with a sum of 0.5
  // gives 100 / 1.5, truncated to 66. With no hook set the sum is 0 and the time stays as in the
  // row.
  return plat::Mathf::TruncateToInt(static_cast<float>(next->levelUpTime) / (1.0f + sum));
}

// With a list the return value is NONE even when requirements are unmet; only the list tells.
// Without one the order of the checks decides which is reported, so a player short of both
// resources hears of metal only.
UpgradeRequirement CommonUpgradeDetail(const Building& building, RequirementList* list, bool isAddOK) {
  const Reporter report{list, isAddOK};
  if (building.nextLevelSid == 0) {
    UpgradeRequirement top(UpgradeError::ISMAX, 0, false);
    if (report.unmet(top)) return top;
  }
  if (!SCVManager::haveSCV()) {
    UpgradeRequirement worker(UpgradeError::SCV, 1, false);
    if (report.unmet(worker)) return worker;
  } else {
    report.met(UpgradeRequirement(UpgradeError::SCV, 1, true));
  }
  if (const auto next = nextBulding(building)) {
    const Player* p = Player::player.get();
    // Holds a value only when the outer function must return at once. A cost of 0 or less adds no
    // line at all, not even a met one, and a missing player counts as holding 0.
    const auto price = [&](std::int32_t cost, std::int32_t have, UpgradeError code) -> std::optional<UpgradeRequirement> {
      if (cost <= 0) return std::nullopt;
      if (have < cost) {
        UpgradeRequirement r(code, cost, false);
        if (report.unmet(r)) return r;
        return std::nullopt;
      }
      report.met(UpgradeRequirement(code, cost, true));
      return std::nullopt;
    };
    if (auto r = price(next->levelUpMetal, p ? p->Metal() : 0, UpgradeError::METAL)) return *r;
    if (auto r = price(next->levelUpCrystal, p ? p->Crystal() : 0, UpgradeError::CRYSTAL)) return *r;
  }
  return UpgradeRequirement(UpgradeError::NONE, 0, false);
}

namespace {

UpgradeRequirement baseLimit(const Building& building, RequirementList* list, bool isAddOK) {
  const Reporter report{list, isAddOK};
  const UpgradeRequirement none(UpgradeError::NONE, 0, false);
  if (building.type == Building::BLD_COMMAND_CENTER) return none;
  const bool track = building.IsTransportTrack();
  // Transport tracks are measured against the hangar, other buildings against the command centre.
  // A missing hangar is reported with the same NO_COMMANDCENTER code.
  const auto reference = ownedBuilding(track ? Building::BLD_HANGAR : Building::BLD_COMMAND_CENTER);
  if (!reference) {
    UpgradeRequirement missing(UpgradeError::NO_COMMANDCENTER, 0, false);
    return report.unmet(missing) ? missing : none;
  }
  if (const auto next = nextBulding(building)) {
    const UpgradeError code = track ? UpgradeError::Formation_LEVEL : UpgradeError::COMMANDCENTER_LEVEL;
    // The need comes from the row being reached: with needMainLevel 5, a reference at level 4
    // yields an unmet requirement of value 5, and at level 5 a met one.
    if (reference->level >= next->needMainLevel) {
      report.met(UpgradeRequirement(code, next->needMainLevel, true));
      return none;
    }
    UpgradeRequirement low(code, next->needMainLevel, false);
    return report.unmet(low) ? low : none;
  }
  return none;
}

UpgradeRequirement centerLimit(const CenterBuilding& building, RequirementList* list, bool isAddOK) {
  const UpgradeRequirement first = baseLimit(building, list, isAddOK);
  if (!list && first.m_errorType != UpgradeError::NONE) return first;
  const Reporter report{list, isAddOK};
  const UpgradeRequirement none(UpgradeError::NONE, 0, false);
  // needPlayLevel is read through CenterBuilding, so the next row has to be of that class too;
  // otherwise, or at the top, no player level is asked for.
  const auto next = std::dynamic_pointer_cast<const CenterBuilding>(nextBulding(building));
  if (!next) return none;
  const std::int32_t level = Player::player ? Player::player->Level() : 0;
  if (level < next->needPlayLevel) {
    UpgradeRequirement low(UpgradeError::PLAYERLEVEL, next->needPlayLevel, false);
    return report.unmet(low) ? low : none;
  }
  report.met(UpgradeRequirement(UpgradeError::PLAYERLEVEL, next->needPlayLevel, true));
  return none;
}

UpgradeRequirement trackLimit(const PortalBuilding& building, RequirementList* list, bool isAddOK) {
  const UpgradeRequirement first = baseLimit(building, list, isAddOK);
  if (!list && first.m_errorType != UpgradeError::NONE) return first;
  const Reporter report{list, isAddOK};
  const UpgradeRequirement none(UpgradeError::NONE, 0, false);
  const auto hangar = ownedBuilding(Building::BLD_HANGAR);
  // The track must be strictly below the hangar before the step: a level 3 track is held back by a
  // level 3 hangar and allowed by a level 4 one.
  if (!hangar || building.level >= hangar->level) {
    UpgradeRequirement high(UpgradeError::HANGAR_LEVEL, 0, false);
    return report.unmet(high) ? high : none;
  }
  return none;
}

// A refinery is limited only by the level of the colonize station shown (none
// shown: level 0) against the next row's need.
UpgradeRequirement refineLimit(const RefineBuilding& building, RequirementList* list, bool isAddOK) {
  const UpgradeRequirement none(UpgradeError::NONE, 0, false);
  const auto next = nextBulding(building);
  if (!next) return none;
  const ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get();
  const std::int32_t stationLevel = shown && shown->colonizeStation ? shown->colonizeStation->level : 0;
  const Reporter report{list, isAddOK};
  if (stationLevel < next->needColoLevel) {
    UpgradeRequirement low(UpgradeError::COLONIZELEVEL, next->needColoLevel, false);
    if (report.unmet(low)) return low;
  } else {
    report.met(UpgradeRequirement(UpgradeError::COLONIZELEVEL, next->needColoLevel, true));
  }
  return none;
}

}  // namespace

// The row's class picks the rule, not its type field. A class without a branch here gets
// baseLimit, so a new kind with its own limit needs its own cast.
UpgradeRequirement BuildingUpgradeLimit(const Building& building, RequirementList* list, bool isAddOK) {
  if (const auto* center = dynamic_cast<const CenterBuilding*>(&building)) return centerLimit(*center, list, isAddOK);
  if (const auto* track = dynamic_cast<const PortalBuilding*>(&building)) return trackLimit(*track, list, isAddOK);
  if (const auto* refine = dynamic_cast<const RefineBuilding*>(&building)) return refineLimit(*refine, list, isAddOK);
  return baseLimit(building, list, isAddOK);
}

// Because the limits come first, CRYSTAL or METAL appears only when the level needs are met and a
// worker is free, so coin isn't offered for a step that is still locked.
UpgradeRequirement CanUpgradWithOne(const Building& building) {
  const UpgradeRequirement limit = BuildingUpgradeLimit(building, nullptr, false);
  if (limit.m_errorType != UpgradeError::NONE) return limit;
  return CommonUpgradeDetail(building, nullptr, false);
}

UpgradeError CanUpgrade(const Building& building) { return CanUpgradWithOne(building).m_errorType; }

RequirementList CanUpgradeWithDetail(const Building& building) {
  RequirementList list;
  CommonUpgradeDetail(building, &list, false);
  BuildingUpgradeLimit(building, &list, false);
  return list;
}

RequirementList GetUpgradeDetail(const Building& building) {
  RequirementList list;
  CommonUpgradeDetail(building, &list, true);
  BuildingUpgradeLimit(building, &list, true);
  return list;
}

void offerCoinBuy(const UpgradeRequirement& r) {
  PlayerView* view = playerView().For("PopCoinBuyRes");
  if (!view) return;
  const Player* p = Player::player.get();
  // m_value is the full price, so the holdings are taken off: a need of 500 with 320 held offers
  // 180.
  if (r.m_errorType == UpgradeError::CRYSTAL) view->PopCoinBuyRes(r.m_value - (p ? p->Crystal() : 0), 0);
  if (r.m_errorType == UpgradeError::METAL) view->PopCoinBuyRes(0, r.m_value - (p ? p->Metal() : 0));
}

bool CheckUpgradeAndPopTip(const Building& building) {
  const UpgradeRequirement r = CanUpgradWithOne(building);
  const auto code = static_cast<std::int32_t>(r.m_errorType);
  if (r.m_errorType == UpgradeError::NONE) return true;
  if (r.m_errorType == UpgradeError::CRYSTAL || r.m_errorType == UpgradeError::METAL) {
    offerCoinBuy(r);
  } else if (code >= 3 && code <= 9) {
    Corvane::UI::UITopManager::popWarning(r.GetTip(), {}, true);
  }
  return false;
}

// showWarning is only ever set to true, never cleared, so the caller must start it at false. The
// tip is overwritten in each case, also when the result is false.
bool ReactToCommonRequirement(const UpgradeRequirement& r, bool& showWarning, std::string& tip, bool needPopbuy,
                              bool needPopWarning) {
  tip = r.GetTip();
  switch (r.m_errorType) {
    case UpgradeError::CRYSTAL:
    case UpgradeError::METAL:
      showWarning = true;
      if (needPopbuy) offerCoinBuy(r);
      return true;
    case UpgradeError::COMMANDCENTER_LEVEL:
    case UpgradeError::PLAYERLEVEL:
    case UpgradeError::NO_COMMANDCENTER:
      showWarning = true;
      if (needPopWarning) Corvane::UI::UITopManager::popWarning(tip, {}, true);
      return true;
    default: return false;
  }
}

void CheckUpgrade(const Building& building, bool& showWarning, std::string& tip, bool needPopbuy,
                  bool needPopWarning) {
  const UpgradeRequirement r = CanUpgradWithOne(building);
  // When nothing is unmet, both showWarning and tip keep the values the caller gave them.
  if (r.m_errorType == UpgradeError::NONE) return;
  if (ReactToCommonRequirement(r, showWarning, tip, needPopbuy, needPopWarning)) return;
  switch (r.m_errorType) {
    case UpgradeError::SCV:
      showWarning = true;
      // The worker warning follows needPopbuy, not needPopWarning, since it carries an action that
      // opens an offer. The lambda tests buyWorkerOffer when it runs, so a hook set or emptied in
      // the meantime is respected.
      if (needPopbuy) Corvane::UI::UITopManager::popWarning(tip, [] { if (buyWorkerOffer) buyWorkerOffer(); }, true);
      return;
    case UpgradeError::INWORKING:
    case UpgradeError::ISMAX: showWarning = true; return;
    default: return;
  }
}

}  // namespace BuildingRules

CORVANE_HOOK_SLOT("BuildingRules", buyWorkerOffer, BuildingRules::buyWorkerOffer);
CORVANE_HOOK_SLOT("BuildingRules", activeBuffPercent, BuildingRules::activeBuffPercent);
