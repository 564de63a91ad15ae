#pragma once
// The order of the colonize ship lists: level descending, then kind ascending (as a
// signed 8-bit value), then uid ascending; stable, missing records last.
#include <memory>
#include <vector>

#include "core/tables/rows/ColonizeStation.h"

bool StationOrderBefore(const ColonizeStation& a, const ColonizeStation& b);
// Sorts the list in place.
void SortStationsByID(std::vector<std::shared_ptr<ColonizeStation>>& stations);
