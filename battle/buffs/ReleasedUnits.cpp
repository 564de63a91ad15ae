/*
 * Appends each unit handed over to the list, duplicates included.
 */
#include "battle/buffs/ReleasedUnits.h"

#include "battle/units/FightBehavior.h"

void ReleasedUnits::Add(FightBehavior* unit) { targets.emplace_back(unit); }
