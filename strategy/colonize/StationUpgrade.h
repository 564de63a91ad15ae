#pragma once
// The upgrade checks of a colonize station, which need the player, the workers
// and the player's buffs: its upgrade time and the unmet preconditions in
// their order (top level, worker, metal, crystal of the next row).
#include <cstdint>

#include "base/buildings/BuildingRules.h"
#include "core/tables/rows/ColonizeStation.h"

// levelUpTime / (1 + the percent sum of the player's active type-19 buffs), truncated.
std::int32_t GetLevelUpTime(const ColonizeStation& station);
// Without a list the first unmet precondition, else each unmet one appended;
// then a requirement of kind NONE.
UpgradeRequirement CommonUpgradeDetail(ColonizeStation& station, RequirementList* list);
UpgradeRequirement CanUpgradWithOne(ColonizeStation& station);
UpgradeError CanUpgrade(ColonizeStation& station);
RequirementList CanUpgradeWithDetail(ColonizeStation& station);
