#pragma once
// Buffs that restore life to the holder's own side: a one-off area heal, a repair
// ship's choice of target, and a pulse that heals and cleanses allies once one of them
// carries a debuff.
#include "battle/buffs/BattleBuff.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class ArmerBehavior;

class CureBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(CureBuff, 14)
  float per = 0.0f;
  bool Init() override;
  // Heals every unit of the holder's side strictly within effectRange.
  void AddEffect();
  void SetHp(FightBehavior& unit);
};

class CureShipBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(CureShipBuff, 30)
  plat::Ref<ArmerBehavior> m_amer;
  float lifePer = 0.0f;
  bool Init() override;
  void Step() override;
  // The target bits and a life fraction at or below lifePer.
  bool IsCureTarget(const FightBehavior* unit) const;
  FightBehavior* FindTar() const;
  FightBehavior* GetMinTar(bool fallback) const;
};

class PurifyDebuffBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(PurifyDebuffBuff, 51)
  float cd = 0.0f;
  float lifeAddPer = 0.0f;
  float curTime = 0.0f;
  plat::Vector3 effectScale = plat::Vector3::one;
  bool Init() override;
  void Step() override;
  void InitEffect(FightBehavior& unit);
};
