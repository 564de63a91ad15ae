#pragma once
// The kinds of a boss map cell (its type field).
#include <cstdint>

namespace boss_cell {
constexpr std::int32_t kOwnBase = 0;
constexpr std::int32_t kMemberShip = 1;
constexpr std::int32_t kMonster = 2;
constexpr std::int32_t kFort = 3;

// Monsters (the boss among them) and forts: what the raid counts as enemies.
constexpr bool IsEnemy(std::int32_t type) { return type == kMonster || type == kFort; }
}  // namespace boss_cell
