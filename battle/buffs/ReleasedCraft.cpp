/*
 * Keeps a made craft's entries in its maker's list and its side's list in step, from joining to
 * death.
 */
#include "battle/buffs/ReleasedCraft.h"

#include <algorithm>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"

namespace released_craft {

void Join(CraftList& craft, UnitList& side, ShipBehaviour& made) {
  craft.emplace_back(made);
  BattleSceneBehaviour::AddFightInfo(made, made);
  side.emplace_back(made);
}

bool Leave(CraftList& craft, UnitList& side, const ShipBehaviour* dead) {
  auto found =
      std::find_if(craft.begin(), craft.end(), [dead](const plat::Ref<ShipBehaviour>& c) { return c.get() == dead; });
  // The maker's list decides: another maker's ship stops here, before the side's list is touched.
  if (found == craft.end()) return false;
  craft.erase(found);
  std::erase_if(side, [dead](const plat::Ref<FightBehavior>& u) { return u.get() == dead; });
  return true;
}

}  // namespace released_craft
