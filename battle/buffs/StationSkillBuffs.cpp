#include "battle/buffs/StationSkillBuffs.h"

bool AddShipDamageBuff::Init() {
  BattleBuff::Init();
  existTime = Param(1);
  startTime = Param(3);
  return true;
}

bool AddTurretDamageBuff::Init() {
  BattleBuff::Init();
  existTime = Param(2);
  startTime = Param(1);
  return true;
}
