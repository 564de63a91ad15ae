#pragma once
// Colony-station skill buffs: the delayed fleet attack bonus, the turret fire rate and the discharge.
// Named here with the base behaviour; their own behaviour comes with their feature.
#include "battle/buffs/BattleBuff.h"

// What both bonus buffs share: they last existTime and start after StartTime seconds
// (never at 0); the manager calls InitBuff once that has passed.
struct DelayedBonus {
  float existTime = 0.0f;
  float startTime = 0.0f;
  bool isInit = false;
  float StartTime() const { return startTime; }
  void InitBuff() { isInit = true; }
};

class AddShipDamageBuff : public BattleBuff, public DelayedBonus {
  CORVANE_BUFF_CLASS(AddShipDamageBuff, 52)
  // existTime parm1, startTime parm3.
  bool Init() override;
  float ExistTime() const override { return existTime; }
};

class ShipReleaseElec : public BattleBuff {
  CORVANE_BUFF_CLASS(ShipReleaseElec, 53)
};

class AddTurretDamageBuff : public BattleBuff, public DelayedBonus {
  CORVANE_BUFF_CLASS(AddTurretDamageBuff, 54)
  // existTime parm2, startTime parm1.
  bool Init() override;
  float ExistTime() const override { return existTime; }
};
