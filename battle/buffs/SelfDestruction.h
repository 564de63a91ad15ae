#pragma once
// A badly damaged ship turned into a ram: below its life threshold it speeds up, turns
// without delay, gives up its range and charges its target; on contact every enemy around
// takes a fixed damage and the ship dies. Active only while charging (target choice,
// separation and turning ask for that).
#include "battle/buffs/BattleBuff.h"
#include "platform/core/Ref.h"
#include "platform/phys/Collider.h"

class Ship;
class ShipBehaviour;

class SelfDestruction : public BattleBuff {
  CORVANE_BUFF_CLASS(SelfDestruction, 15)
 public:
  // Contact distance to the target.
  static constexpr float kContact = 0.2f;
  // Turning bonus of the charge.
  static constexpr float kTurnBonus = 9000.0f;

  float lifePer = 0.0f;
  float damagePer = 0.0f;
  float minDamage = 0.0f;
  float damage = 0.0f;
  float speedAdd = 0.0f;
  plat::Ref<ShipBehaviour> behaviour;
  bool first = true;
  plat::Ref<plat::phys::Collider> m_collider;

  // Inactive until the charge; a holder that is not a ship keeps an inert buff.
  bool Init() override;
  // Replaces the base step.
  void Step() override;

 private:
  void Charge(ShipBehaviour& ship, Ship& row);
  void Explode(ShipBehaviour& ship);
  // Once: the ship's death only takes effect at the step's end.
  bool exploded_ = false;
};
