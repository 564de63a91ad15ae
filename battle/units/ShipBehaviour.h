#pragma once
// A ship in its least form: its ship record and the movement stops buffs call.
#include <memory>

#include "battle/units/ArmerBehavior.h"

class ShipBehaviour : public ArmerBehavior {
 public:
  ShipBehaviour() { m_FightBehaviorType = FightBehaviorType::ship; }

  Ship* ship() const { return dynamic_cast<Ship*>(record.get()); }
  virtual void StopMove(bool /*immediately*/) {}
  virtual void StopRotate() {}
  bool canHide() const override { return true; }
};
