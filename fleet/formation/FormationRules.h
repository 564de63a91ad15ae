#pragma once
// The rules of an attack formation that ask the shipyard and the player's tracks:
// the fleet's behaviour on the formation record (player/fleets/Formation.h).
// Main thread only.
#include <cstdint>

class Formation;

// The population the placed ships take: the needPop of each cell's own ship type.
std::int32_t getTotalUnitsPop(const Formation& formation);
// No further ship of its type fits: track at capacity, or (outside a map war other
// than the corps war) none in stock and no room to build one. False when the player
// owns no ship record of the type. No transport track building: capacity 0, full.
bool CheckFull(const Formation& formation);
