#pragma once
// What a refinery does when its life runs out in battle: a live battle
// records the building's destruction for the replay and reports it to the
// server (3006/8); a replay only replays. Either way the refinery leaves its
// side's list.
#include <cstdint>
#include <functional>

#include "core/tables/rows/Refinery.h"

// The refinery object's place in the battle: its camp (1 attacker, 2
// defender, 3 the attacker's reinforcement) and its side's list.
struct RefineBattleSide {
  std::int32_t camp = 0;
  // Whether the object is in the attackers' (true) or defenders' (false) list.
  std::function<bool(bool attackers)> inList;
  std::function<void(bool attackers)> removeFromList;
};

// Request 3006/8: int8 building type, bool attacking side; never in a replay.
void sendBuildingDie(std::int8_t buildingType, bool attackingSide);

// Nothing without a row or while the row lives.
void RefineDieHandler(const RefineBuilding* row, const RefineBattleSide& side);
