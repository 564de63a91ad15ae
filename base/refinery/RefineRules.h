#pragma once
// The refinery values that depend on the player: production with the
// player's buffs and the collect threshold. Display and threshold only; the
// server keeps the stock.
#include <cstdint>
#include <functional>

#include "core/tables/rows/Refinery.h"

namespace RefineRules {

// The mission that makes every stock collectable while it is open.
constexpr std::int16_t Mission_ID_CollectionRes = 80;

// The share that the equipment of the station defending home adds to every
// refinery; set by the colonize stations' feature. Empty: 0.
inline std::function<float()> defendStationBonus;

// The number raised by the active buffs whose rows have either type (each
// buff counted once) and the defending station's equipment: number × (1 +
// sum) in single precision, truncated. Without a player the number itself.
std::int32_t LegionAddition(std::int32_t number, std::int32_t typeA, std::int32_t typeB);
// Production per hour with the bonuses of the refinery's resource.
std::int32_t GetMineRate(const RefineBuilding& refine);
// Whether the stock may be collected: always below player level 3 or while
// mission 80 is open, else from five minutes of production on.
bool needCollect(const RefineBuilding& refine);

}  // namespace RefineRules
