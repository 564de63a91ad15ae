#pragma once
// The small ships a buff makes (mosquitoes, a wing's craft): each joins its maker's list,
// the battle's tick list and a side's list at once, and leaves the two lists on its death.
#include <vector>

#include "platform/core/Ref.h"

class FightBehavior;
class ShipBehaviour;

namespace released_craft {

using CraftList = std::vector<plat::Ref<ShipBehaviour>>;
using UnitList = std::vector<plat::Ref<FightBehavior>>;

void Join(CraftList& craft, UnitList& side, ShipBehaviour& made);
// False, changing nothing, when the dead ship is not one of the list.
bool Leave(CraftList& craft, UnitList& side, const ShipBehaviour* dead);

}  // namespace released_craft
