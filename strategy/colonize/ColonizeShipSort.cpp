/*
 * Compares stations as tuples of negated level, type and uid, and sorts lists of shared records
 * with that comparison.
 */
#include "strategy/colonize/ColonizeShipSort.h"

#include <algorithm>
#include <tuple>

// The level is widened before it is negated, because negating the smallest 32-bit value would
// overflow. As a signed 8-bit value a type of 200 counts as -56 and sorts before 1.
bool StationOrderBefore(const ColonizeStation& a, const ColonizeStation& b) {
  return std::make_tuple(-static_cast<long long>(a.level), static_cast<std::int8_t>(a.type), a.uid) <
         std::make_tuple(-static_cast<long long>(b.level), static_cast<std::int8_t>(b.type), b.uid);
}

void SortStationsByID(std::vector<std::shared_ptr<ColonizeStation>>& stations) {
  std::stable_sort(stations.begin(), stations.end(), [](const auto& a, const auto& b) {
    // Two missing records compare as equal, which keeps the ordering valid for the sort.
    if (!a || !b) return a != nullptr && b == nullptr;
    return StationOrderBefore(*a, *b);
  });
}
