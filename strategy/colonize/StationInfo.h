#pragma once
// The attribute lines of a colonize station's upgrade panel: life, hangar
// capacity, resources and turret slots, each against the next level (the
// station's own row at the top level).
#include <vector>

#include "base/buildings/BuildingRules.h"
#include "core/tables/rows/ColonizeStation.h"

std::vector<BuildingInfo> getInfo(ColonizeStation& station);
