#pragma once
// What the colonize station defending home adds to the home's economy: its
// equipment's share of the refineries' output and its fleet's ship population.
#include <cstdint>

// The percent of every line-2 equipment the defending station wears; 0 without one.
float DefendHomeEquipmentShare();
// getFleetCap of the defending station; 0 without one.
std::int32_t DefendHomeFleetPopulation();
