#pragma once
// The upgrade rules of building rows: the next level's row, its prices and
// buff-shortened time, the requirement checks in their order of precedence,
// the reactions to an unmet requirement, and the attribute lines of the
// upgrade panels. Each kind's own limit and lines are chosen by its row class.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"

enum class UpgradeError : std::int32_t {
  NONE = 0,
  CRYSTAL = 1,
  METAL = 2,
  COMMANDCENTER_LEVEL = 3,
  PLAYERLEVEL = 4,
  SCV = 5,
  NO_COMMANDCENTER = 6,
  COLONIZELEVEL = 7,
  INWORKING = 8,
  ISMAX = 9,
  TURRETFACTORY_LEVEL = 10,
  HANGAR_LEVEL = 11,
  AMMOFACTORY_LEVEL = 12,
  Formation_LEVEL = 13,
};

// One upgrade precondition; NONE stands for "nothing prevents the upgrade".
struct UpgradeRequirement {
  UpgradeRequirement() = default;
  UpgradeRequirement(UpgradeError error, std::int32_t value, bool isOk)
      : m_errorType(error), m_value(value), m_isOk(isOk) {}

  UpgradeError m_errorType = UpgradeError::NONE;
  std::int32_t m_value = 0;
  bool m_isOk = false;

  // The localised tip; the tips with a value fill "{0}" with it. Empty for
  // NONE, HANGAR_LEVEL and codes outside 0-13.
  std::string GetTip() const;
};

// What an attribute line stands for; building lines are NONE.
using AttributeEnum = ColonizeStation::AttributeEnum;

// One attribute line of an upgrade panel.
struct BuildingInfo {
  // Marks a line that carries only its text.
  static constexpr float TextOnly = 2147483648.0f;

  BuildingInfo(std::string icon, std::string name, float percent, float nextPercent, std::int32_t value,
               float offset, AttributeEnum index = AttributeEnum::NONE)
      : m_icon(std::move(icon)), m_name(std::move(name)), m_percent(percent), m_nextPercent(nextPercent),
        m_value(value), m_offset(offset), m_index(index) {}
  BuildingInfo(std::string icon, std::string name, float percent, float nextPercent, std::int32_t value,
               std::int32_t offset, AttributeEnum index = AttributeEnum::NONE)
      : BuildingInfo(std::move(icon), std::move(name), percent, nextPercent, value, static_cast<float>(offset),
                     index) {}

  std::string m_icon;
  std::string m_name;
  float m_percent;
  float m_nextPercent;
  std::int32_t m_value;
  float m_offset;
  AttributeEnum m_index;
};

using RequirementList = std::vector<UpgradeRequirement>;

namespace BuildingRules {

// The sum of the percent fractions of the player's active buffs of a buff
// type; set by the buff feature. Empty: no buff is active.
inline std::function<float(std::int32_t buffType)> activeBuffPercent;
// The status bar's offer to buy a worker; set by the hub. Empty: nothing opens.
inline std::function<void()> buyWorkerOffer;

// The row the next step reaches: the row itself for a station building not
// owned yet, else the next level's shared row, none at the top.
std::shared_ptr<const Building> nextBulding(const Building& building);
// A copy of the first row of the type in table order, or none.
std::shared_ptr<Building> findFirstBuilding(std::int8_t buildingType);
// The player's own building of the type, or none.
std::shared_ptr<Building> ownedBuilding(std::int8_t buildingType);

std::int32_t GetLevelUpMetal(const Building& building);
std::int32_t GetLevelUpCrystal(const Building& building);
std::int32_t GetLevelUpEXP(const Building& building);
// The next row's time over (1 + the active type-18 buffs), truncated; 0 at the top.
std::int32_t GetLevelUpTime(const Building& building);

// The two halves of the check. Without a list the first unmet requirement is
// returned; with one, requirements are appended (met ones too with isAddOK).
UpgradeRequirement CommonUpgradeDetail(const Building& building, RequirementList* list, bool isAddOK);
UpgradeRequirement BuildingUpgradeLimit(const Building& building, RequirementList* list, bool isAddOK);

// The first unmet requirement: the kind's limits first, then top level,
// worker, metal and crystal.
UpgradeRequirement CanUpgradWithOne(const Building& building);
UpgradeError CanUpgrade(const Building& building);
// The unmet requirements, common ones first.
RequirementList CanUpgradeWithDetail(const Building& building);
// Met and unmet, for the upgrade panel.
RequirementList GetUpgradeDetail(const Building& building);

// The status bar's coin offer for what a CRYSTAL or METAL requirement lacks
// (the required value less what the player holds); nothing for other kinds.
void offerCoinBuy(const UpgradeRequirement& requirement);

// The reaction of an upgrade button that every row shares, for a requirement
// that is not NONE: `tip` takes its tip; missing crystal or metal sets the
// flag and, with needPopbuy, is offered for coin; a centre or player level
// sets the flag and, with needPopWarning, warns the tip. False (only the tip
// set) for the other kinds, which each row handles its own way.
bool ReactToCommonRequirement(const UpgradeRequirement& requirement, bool& showWarning, std::string& tip,
                              bool needPopbuy, bool needPopWarning);

// True when the upgrade may go ahead; otherwise offers the missing resource
// for coin or warns, by code.
bool CheckUpgradeAndPopTip(const Building& building);
void CheckUpgrade(const Building& building, bool& showWarning, std::string& tip, bool needPopbuy,
                  bool needPopWarning);

// The attribute lines of the level step; none where the kind shows none.
std::optional<std::vector<BuildingInfo>> getInfo(const Building& building);

// The turret and guard rows this turret-factory level produces, parsed once
// into the row's shared lists.
const std::vector<std::shared_ptr<Fort>>& getAllBuildTurrets(const AmmunitionBuilding& building);
const std::vector<std::shared_ptr<GuardSatellite>>& getAllBuildGuards(const AmmunitionBuilding& building);

// One flagship per ship type: the player's own flagships first, in their
// collection's order, then a copy of each flagship row of a type not yet listed,
// in table order.
std::vector<std::shared_ptr<Ship>> getAllStarShips();

}  // namespace BuildingRules
