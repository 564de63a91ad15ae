#pragma once
// Buffs that change what a unit may do or whom it fights. Most of their effect is the
// unit code asking whether the unit holds one; the classes keep durations, stop or
// restart the unit and manage their visuals.
#include <memory>

#include "battle/buffs/BattleBuff.h"
#include "platform/core/Ref.h"

class ShipBehaviour;
class WeaponBehaviour;

class PriorityAttackBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(PriorityAttackBuff, 1)
};

class HidingBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(HidingBuff, 2)
  plat::Ref<WeaponBehaviour> weapon;
  plat::Ref<ShipBehaviour> behaviour;
  bool canBeFind = false;

  // The hidden look on; on a ship, listens to the shots of its first weapon.
  bool Init() override;
  // Ends every hiding buff of the holder once it is taunted.
  void Step() override;
  void Destroy() override;
  // After each shot of the weapon listened to: leaves the self-attribute list.
  virtual void OnShoot();
};

class FreezingBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(FreezingBuff, 4)
  float mFreezingTime = 0.0f;
  bool Init() override;
  void Destroy() override;
  float ExistTime() const override { return mFreezingTime; }
};

class TauntBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(TauntBuff, 11)
  plat::Ref<plat::GameObject> mTauntEff;
  float maccTime = 0.0f;
  // Refuses every holder but a ship.
  bool Init() override;
  void Step() override;
  void Destroy() override;
  void RefreshEffect();
};

class ShuttleBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ShuttleBuff, 21)
};

class ForbidAttackBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ForbidAttackBuff, 49)
  float m_existTime = 0.0f;
  bool Init() override;
  float ExistTime() const override { return m_existTime; }
};

class SpecializedBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(SpecializedBuff, 50)
  float existTime = 0.0f;
  bool Init() override;
  float ExistTime() const override { return existTime; }
};
