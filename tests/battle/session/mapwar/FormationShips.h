#pragma once
// A ship of the battle rig placed in a formation: its cell (h, h + 1, h + 2) and
// the formation index the life report groups it by.
#include <cstdint>
#include <memory>

#include "player/fleets/CombatUnit.h"
#include "tests/support/BattleRig.h"

namespace mapwar_testing {

inline ShipBehaviour& formationShip(testing_support::BattleRig& rig, const char* name, BattleCamp camp,
                                    std::int32_t index, std::int8_t h, float life) {
  testing_support::UnitSetup setup;
  setup.life = life;
  auto& unit = rig.Ship(name, camp, setup);
  unit.formationUnit = std::make_shared<CombatUnit>();
  unit.formationUnit->setLocation(h, std::int8_t(h + 1), std::int8_t(h + 2));
  unit.formationUnit->formationIndex = index;
  return unit;
}

}  // namespace mapwar_testing
