#pragma once
// Row ids of the tables are 16-bit; cells carry them as 32-bit numbers.
#include <cstdint>

inline bool FitsRowId(std::int32_t sid) { return sid >= INT16_MIN && sid <= INT16_MAX; }
