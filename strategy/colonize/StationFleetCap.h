#pragma once
// The population of a colonize station's defending fleet, which reads the
// player's ship rows.
#include <cstdint>

#include "core/tables/rows/ColonizeStation.h"

// The sum of needPop of the player's ship row of each fleet cell's ship type
// (a type without a row adds nothing); 0 when no player record is loaded.
std::int32_t getFleetCap(const ColonizeStation& station);
