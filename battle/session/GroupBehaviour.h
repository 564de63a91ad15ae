#pragma once
// The fleet group in its least form: it sends one ship of its fleet into the battle.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

class ShipBehaviour;

class GroupBehaviour : public plat::Behaviour {
 public:
  // Frees the ship's body, colours it by the side rule (blue when the mode is EVP xor it
  // attacks), activates and unparents it, turns it to the jump target, plays its jump
  // sound and starts its jump over the distance.
  void shipJump(ShipBehaviour& ship, const plat::Vector3& jumpTarget, float distance);
};
