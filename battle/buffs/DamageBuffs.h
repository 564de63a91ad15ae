#pragma once
// Buffs that change the damage hits deal: the on-hit calculators (types 3, 5, 6), the
// weapon-damage factor of before-hit rows (43), the attack rise of a losing ship (7)
// and the damage reduction of a holder (40).
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "platform/core/Ref.h"

class ShipBehaviour;

class DamegeAdditionBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(DamegeAdditionBuff, 3)
  float mDamegeMultiply = 1.0f;
  bool Init() override;
  // The multiplier for a unit of the row's target kinds, else 0.
  float GetDamegeCoeffition(const FightBehavior* unit) const;
};

class MagneticStormBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(MagneticStormBuff, 5)
  float mRatio = 0.0f;
  bool Init() override;
  float DamageCoeffectiont(float maxLife) const { return mRatio * maxLife; }
};

class BeheadBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(BeheadBuff, 6)
  float mLowLifeRatio = 0.0f;
  float mAddtionDamageRatio = 0.0f;
  // parm1 is "threshold|bonus", whole percents.
  bool Init() override;
  float AddtionAttackCoefficient(float lifeRatio) const { return lifeRatio < mLowLifeRatio ? mAddtionDamageRatio : 0.0f; }
  float LowLifeRatio() const { return mLowLifeRatio; }
  float AddtionDamageRatio() const { return mAddtionDamageRatio; }
};

class CoreExcitationBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(CoreExcitationBuff, 7)
  plat::Ref<ShipBehaviour> shipb;
  std::vector<float> mLifeRatios;
  std::vector<float> mAddtionAttackRatio;
  // parm1 is "thresholds|bonuses", comma-separated whole percents, thresholds high to low.
  bool Init() override;
  // Raises every weapon of the ship to the multiplier of its present life.
  void Step() override;
  float GetDamageMultiply() const;
};

class ReduceInjuryBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReduceInjuryBuff, 40)
  float reducePer = 0.0f;
  float existTime = 0.0f;
  // Adds the hook to the holder's hit hooks; parm2 that does not parse means no limit.
  bool Init() override;
  float ExistTime() const override { return existTime; }
  void Destroy() override;
  float OnHitFunc(float damage) const { return reducePer * damage; }
};

class WeaponDamageBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(WeaponDamageBuff, 43)
  float per = 0.0f;
  bool Init() override;
  float GetDamage(float damage) const { return per * damage; }
};
