#pragma once
// The fighting units of the colonize ship in view (its ships, refineries and guard
// satellites built for a fight or a shown share), which a shared layout's save writes.
#include <optional>

#include "fleet/defend/DefendManager.h"

// None without a ship in view or while it holds no fighting unit.
std::optional<FightUnitLists> ShownStationFightUnits();
