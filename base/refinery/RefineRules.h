#pragma once
// The refinery values that depend on the player or on the next level's row:
// production with the player's buffs, the collect threshold, and the gains of
// the next level with their texts. Display and threshold only; the server
// keeps the stock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
// "{0}/{1}" of proResource (without bonuses) and the localised "hour".
std::string GetMineRateStr(const RefineBuilding& refine);
// "{0}/{1}" of GetMineNextAddRate and the localised "hour".
std::string GetNextMineRateStr(const RefineBuilding& refine);

// The next level's row from the process's tables; none at the top level or without tables.
std::shared_ptr<const RefineBuilding> NextRefine(const RefineBuilding& refine);
// The next level's value minus the refinery's own; 0 when there is no next level.
std::int32_t GetMineNextAddRate(const RefineBuilding& refine);
std::int32_t GetRepairNextAdd(const RefineBuilding& refine);
float GetLifeNextAdd(const RefineBuilding& refine);
std::int32_t GetNextAddResourceCap(const RefineBuilding& refine);
// The proResource of the ship's next-level row minus its own; 0 when that row is
// missing or no refinery-ship row.
std::int32_t GetNextAddProResource(const RefineShip& ship);
// Whether the stock may be collected: always below player level 3 or while
// mission 80 is open, else from five minutes of production on.
bool needCollect(const RefineBuilding& refine);

}  // namespace RefineRules
