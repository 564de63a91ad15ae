#pragma once
// The hiding a guard satellite spreads over the units it protects. On the satellite (its
// own releaser) the buff hands its row out to friends within its radius once per battle
// step and reveals the satellite when an attacker comes within its alert range; on a
// friend it hides the friend while the friend stays within the radius of a working
// satellite. Firing does not end it.
#include <cstdint>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/GuardReach.h"
#include "battle/session/BattleStepRoutines.h"

class GuardsHidingBuff : public HidingBuff {
  CORVANE_BUFF_CLASS(GuardsHidingBuff, 13)
  float radius = 0.0f;
  // The unit is shown.
  bool active = true;
  float alert = 0.0f;
  // 1: the satellite hides itself too.
  std::int32_t all = 0;

  bool Init() override;
  // Ends on a friend out of reach; reveals the satellite on guard failure or an attacker in alert range.
  void Step() override;
  void Destroy() override;
  void OnShoot() override {}
  // Shows (true) or hides the holder; nothing when it already is so.
  void AddHideEffect(bool show);
  // The hand-out routine on the battle step: its first pass now, ending with the buff or the satellite.
  BattleStepRoutine AddHideBuff();
  // The unit lies within dis of the holder, dis included.
  bool CheckDis(const FightBehavior& fight, float dis) const;

 private:
  // One pass of the hand-out over the friends; the routine ends once the satellite is gone
  // or the list is empty.
  void HandOut(const GuardReach::UnitList& friends);
  BattleStepRoutine handOut_;
  bool handOutEnded_ = false;
};
