#pragma once
// A turret mount of a colonize ship: its slot index, by which a turret's death is
// recorded and reported.
#include <cstdint>

#include "platform/core/Behaviour.h"

class TurretBaseBehaviour : public plat::Behaviour {
 public:
  std::int32_t index = 0;
};
