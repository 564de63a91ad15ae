#pragma once
// The player-piloted flagship in its least form: an armed unit whose ship kind says
// whether it is a flagship, with the sight mark the player aims through. Shots fired
// without a target follow the sight ray.
#include <cstdint>

#include "battle/units/ArmerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Ray.h"

class DriveShip : public ArmerBehavior {
 public:
  // The record's ship kind, or 0 without a ship record.
  std::int32_t ShipKind() const;
  bool IsFlagship() const { return ShipKind() == Ship::KIND_FLAG; }

  // The on-screen sight mark (a scene object the camera sees), or none.
  plat::Ref<plat::GameObject> sightMark;

  // From the main camera through the screen position of the sight mark; without camera
  // or mark, the flagship's own forward ray.
  plat::Ray GetSightRay() const;
};
