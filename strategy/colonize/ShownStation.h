#pragma once
// The station whose 3D ship is shown now (home orbit, stage or editor), none
// without a shown ship.
#include <memory>

#include "battle/units/ColonizeShipBehaviour.h"

inline std::shared_ptr<ColonizeStation> ShownColonizeStation() {
  const ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get();
  return shown ? shown->colonizeStation : nullptr;
}
