#pragma once
// The upgrade checks of a colonize station, which need the player, the workers
// and the player's buffs: its upgrade time, the unmet preconditions in their
// order (top level, worker, metal, crystal of the next row) and the reactions
// of the upgrade buttons to the first of them.
#include <cstdint>
#include <string>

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

// Nothing when the station can be upgraded. Otherwise `tip` takes the first
// unmet precondition's tip and, for missing resources, a missing worker or a
// centre or player level, `showWarning` is set; with `needPopbuy` the missing
// crystal, metal or worker is offered for coin, with `needPopWarning` a level
// tip is shown. Other kinds leave the flag as it was.
void CheckUpgrade(ColonizeStation& station, bool& showWarning, std::string& tip, bool needPopbuy,
                  bool needPopWarning);
// True when the station can be upgraded. Otherwise false after the reaction:
// missing crystal or metal offered for coin, a missing worker warned with the
// worker offer as the confirm action, the other kinds below 10 warned with
// their tip.
bool CheckUpgradeAndPopTip(ColonizeStation& station);
