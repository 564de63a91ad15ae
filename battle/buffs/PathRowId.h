#pragma once
// Rows whose path holds the id of a ship row instead of an effect template.
#include <cstdint>
#include <optional>

class BattleEffect;

// The row's path as a ship row id; none, with a warning naming the row, when it is not a
// whole number within 16 bits (the buff then makes no units).
std::optional<std::int16_t> PathRowId(const BattleEffect& row);
