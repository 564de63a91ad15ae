#pragma once
// The campaign the star map opens with (the star-map manager's current PvE type).
#include <cstdint>

enum class PveType : std::int32_t { None = 0, LaiEn = 1, SaiNa = 2 };
