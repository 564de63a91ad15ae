#pragma once
// Buffs over the cycle of a unit's shots: the laser ramp (attack rises with each hit of the
// present beam, back to base at every new shot), re-targeting a fixed time after each end
// of the first weapon's attack, and the space oscillation's pulse on the battle clock that
// detonates enemy projectiles, cuts enemy beams and may hand the enemies a buff.
#include <cstdint>
#include <memory>

#include "battle/buffs/BattleBuff.h"
#include "platform/core/Ref.h"

class ArmerBehavior;
class WeaponBehaviour;

class AddAtkForLaser : public BattleBuff {
  CORVANE_BUFF_CLASS(AddAtkForLaser, 35)
 public:
  plat::Ref<WeaponBehaviour> m_wep;
  float addper = 0.0f;
  float maxPer = 0.0f;
  std::int32_t time = 0;
  std::int32_t m_pos = 0;
  plat::Ref<ArmerBehavior> ship;

  // A slot below 1 or beyond the holder's weapons logs and leaves the buff inert.
  bool Init() override;
  void Destroy() override;
  void OnShoot();
  void HitAction();
};

class SpaceOscillationBuf : public BattleBuff {
  CORVANE_BUFF_CLASS(SpaceOscillationBuf, 47)
 public:
  float cd = 0.0f;
  float curTime = 0.0f;
  // The shared row of parm2, or none.
  std::shared_ptr<const BattleEffect> releaseBuff;

  // The phase from the battle frame: pulses fall on whole multiples of cd of battle time.
  bool Init() override;
  void Step() override;
  void Release();
  // Pulses sent since set-up.
  int pulses = 0;
};

class ReSelectTargetAfterAtackEndBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReSelectTargetAfterAtackEndBuff, 48)
 public:
  float cd = 0.0f;
  float curTime = 0.0f;
  plat::Ref<ArmerBehavior> armer;

  // Inactive until the first weapon's attack ends; a holder that is not armed keeps an
  // inert buff.
  bool Init() override;
  void Destroy() override;
  void OnShootOver();
  void Step() override;

 private:
  plat::Ref<WeaponBehaviour> weapon_;
};
