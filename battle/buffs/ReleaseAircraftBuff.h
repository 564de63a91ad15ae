#pragma once
// A wing of small craft: launched all at once (at set-up without a colonize station, else
// when a guard of the holder's side first sees an enemy) and kept at its size, each lost
// craft replaced after a wait on the battle clock. The launch routine follows executed
// battle steps, so a battle and its replay launch in the same steps. The row's path holds
// the craft's ship row id, so the buff has no effect object.
#include <cstdint>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/session/BattleStepRoutines.h"
#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class ShipBehaviour;

class ReleaseAircraftBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseAircraftBuff, 12)
 public:
  // Scale of the start offsets around the holder.
  static constexpr float kSpacing = 0.05f;
  // Most craft of one wing a row may ask for; beyond it the row is taken as broken.
  static constexpr std::int32_t kMaxCount = 64;

  std::int32_t count = 0;
  std::int16_t sid = 0;
  // Seconds of battle time before a lost craft is replaced: parm2.
  float wait = 0.0f;
  bool isInitFiliver = false;
  std::vector<plat::Ref<ShipBehaviour>> flivvrs;

  // A path that is no ship row id leaves a wing that never launches (logged).
  bool Init() override;
  void Destroy() override;
  // Starts the launch routine unless it has been started.
  void InitCreatFliver();
  // A guard of the side given saw an enemy: starts this wing when the side is the holder's,
  // else logs the layer error.
  void InitFliver(bool isAttack);
  // The launch routine, started: the whole wing at its first pass, then replacements.
  BattleStepRoutine InitFlivvers();
  // One craft; none (logged) when the factory makes none.
  ShipBehaviour* CreatFivver();
  static plat::Vector3 GetPos(std::int32_t i);
  void Flivver_Die(ShipBehaviour* flivver);

 private:
  // One pass of the routine after the first: start the wait for a missing craft.
  void KeepWing();
  // The wait is over: a craft when the buff is active.
  void Replace();
  // The side list of the holder's layer (16 attacks), read at set-up: the craft's list.
  std::vector<plat::Ref<FightBehavior>>& wingSide() const;

  bool attacking_ = false;
  bool hasRow_ = false;

  BattleStepRoutine launch_;
  BattleStepRoutine wait_;
  Messenger::Subscription dieListener_;
  Messenger::Subscription creatListener_;
};
