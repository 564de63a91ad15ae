#pragma once
// The two unit kinds the turret factory produces: the shared defence kinds plus
// what only the factory asks of them, the bound name of the in-progress cell's
// icon and the rows a factory level produces.
#include <string_view>

#include "base/buildings/BuildingRules.h"
#include "base/turrets/DefenceKinds.h"
#include "core/tables/rows/Buildings.h"

struct FactoryTurrets : TurretUnitKind {
  // The bound name of the in-progress cell's icon.
  static constexpr std::string_view kIconName = "TurretIcon";
  static constexpr auto kBuildable = &BuildingRules::getAllBuildTurrets;
};

struct FactoryGuards : GuardUnitKind {
  static constexpr std::string_view kIconName = "GuardIcon";
  static constexpr auto kBuildable = &BuildingRules::getAllBuildGuards;
};
