#pragma once
// A turret mount of a colonize ship: its slot index, by which a turret's death is
// recorded and reported and by which the model hangs it on its battery's same-named anchor.
#include <cstdint>

#include "platform/core/Behaviour.h"

class TurretBaseBehaviour : public plat::Behaviour {
 public:
  std::int32_t index = 0;

  // Takes the slot number from the object's name ("1" to "6" on the models); a name that
  // is not a decimal number keeps the index set with the template and logs a warning.
  void Awake() override;
};
