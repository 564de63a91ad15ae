#pragma once
// The upgrade rules of weapon tech rows: the preconditions of the next level in their
// order (top level, metal, crystal, weapon factory level), the improvements it brings,
// and the upgrade command that offers missing resources for coin before it sends.
// A missing next row counts as the top level; a missing weapon factory as level 0.
#include <cstdint>
#include <vector>

#include "base/buildings/BuildingRules.h"
#include "core/tables/rows/Techs.h"

namespace AmmoTechRules {

// The level of the player's weapon factory; 0 without one.
std::int32_t WeaponFactoryLevel();

// Top level, metal and crystal. Without a list: the first unmet one, else NONE. With a
// list: every unmet one added (and, with addMet, the met costs above 0), NONE returned.
UpgradeRequirement CommonUpgradeDetail(const AmmoTech& tech, RequirementList* list, bool addMet);
// The weapon factory level the next row needs, in the same manner.
UpgradeRequirement AmmoUpgradeLimit(const AmmoTech& tech, RequirementList* list, bool addMet);
// Every precondition, met ones included: ISMAX, METAL, CRYSTAL, AMMOFACTORY_LEVEL.
RequirementList GetUpgradeDetail(const AmmoTech& tech);
// One line per (icon, key) pair of the next row's unLockIcons and des; none at the
// top or when its des is empty.
std::vector<BuildingInfo> getInfo(const AmmoTech& tech);
// Not at the top, and the weapon factory reaches the next row's level.
bool CanUpgrade(const AmmoTech& tech);

// The upgrade command: missing metal, then missing crystal, opens the coin offer;
// otherwise 3008/2 with the tech's type. Nothing without a tech. True when it sent.
bool Upgrade(const AmmoTech* tech);

}  // namespace AmmoTechRules
