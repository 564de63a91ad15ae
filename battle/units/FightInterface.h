#pragma once
// What the battle driver ticks once per battle step: units and shots alike.
class FightInterface {
 public:
  virtual ~FightInterface() = default;
  virtual void C_FixedUpdate() = 0;
};
