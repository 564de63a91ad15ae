#pragma once
// Blueprint skills. A ship whose blueprint carries a skill enters the battle with it
// waiting among its self attributes; the fleet's skill button (a recorded release
// broadcast to every waiting skill of the fleet's bind type) or a trigger of the skill
// itself releases it once. The base holds the release rules; the healing, shield-floor,
// speed-burst and freezing skills are here, the self-transforming ones beside.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/session/BattleStepRoutines.h"
#include "core/Messenger.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/Ref.h"

class Ship;
class ShipBehaviour;

// The base of the blueprint skills but the shield.
class BlueMapBuff : public BattleBuff {
 public:
  // The build track of the holder's ship, shared by the ships of one formation.
  std::int32_t bindBldType = 0;
  bool isAttacker = false;
  // The skill's own triggers are armed.
  bool autoRelease = false;
  // The holder as a ship; none for any other holder, which never subscribes or releases.
  plat::Ref<ShipBehaviour> shipb;

  // The base set-up; for a ship holder its bind type, side, the release and auto-combat
  // subscriptions and autoRelease. Inactive until released.
  bool Init() override;
  // The subscriptions go with the skill.
  void Destroy() override;
  virtual void AddListener();
  virtual void RemoveListener();
  // Refused (false, nothing changes) for another bind type, a holder that is gone, a
  // sphere ship or a small craft in flight. Otherwise the release effect, no more
  // subscriptions (but the release one, for a skill that stays subscribed), active,
  // E_Automatic_ThrowInBlueMap.
  virtual bool ReleaseBlueMap(std::int32_t bindType, Weapon* weapon);

  // autoRelease at set-up and on the auto-combat switch, for a holder of that side in the
  // running battle.
  static bool AutoReleaseAtSetUp(bool attacker);
  static bool AutoReleaseOnSwitch(bool attacker, bool automatic);
  // A ship armed only by the auto-combat: its automatic releases are recorded.
  static bool ReleasesThroughRecord(bool attacker);

 protected:
  // An armed trigger fired: the skill releases at once, or, for a ship armed only by the
  // auto-combat, its fleet's release is recorded and carried out at the next frame (once
  // per frame), so a replay repeats it at the same frame.
  void AutoTrigger(Weapon* weapon = nullptr);
  ShipBehaviour* ShipHolder() const;
  // The holder cannot release now: gone, a sphere ship, or a small craft in flight.
  bool Refused() const;
  // The holder's ship record, or none.
  Ship* ShipRecord() const;
  // The row's parameter as a whole number, named in the error when it does not parse.
  std::int32_t ParamInt(int index) const;
  // The skill leaves its holder's self attributes (it ends).
  void End();
  // A released skill that still answers the release broadcast (until it ends).
  virtual bool StaysSubscribedWhenReleased() const { return false; }

 private:
  void OnRelease(std::int32_t bindType);
  void OnChangeAutomatic(bool automatic);

  Messenger::Subscription releaseListener_;
  Messenger::Subscription automaticListener_;
  // The battle step whose recorded release was last asked for; -1 for none.
  std::int64_t askedStep_ = -1;
};

class BlueMapCureBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapCureBuff, 16)
  float per = 0.0f;
  float addPer = 0.0f;
  float minAdd = 0.0f;

  bool Init() override;
  // Armed: releases once the holder's life fraction is at most per.
  void Step() override;
  // Heals every ship of the holder's side within effectRange, then ends.
  bool ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) override;
};

class BlueMapShieldBuff : public ShieldBuff {
  CORVANE_BUFF_CLASS(BlueMapShieldBuff, 17)
  float minShield = 0.0f;
  // The shield buff's pool, raised to minShield.
  bool Init() override;
};

class BlueMapSpeedUp : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapSpeedUp, 19)
  float speedAdd = 0.0f;
  float time = 0.0f;
  // Extra buffs given so far.
  std::int32_t curReleaseTimes = 0;

  bool Init() override;
  // Armed: releases whenever the holder carries a control debuff, even while running.
  void Step() override;
  // Control debuffs cleared, slows cancelled, the bonus added; each release ends on its
  // own after time seconds of battle. While a burst runs, only the holder's own trigger
  // releases it again (a recorded release of the fleet reaches it, a mate's does nothing).
  bool ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) override;
  // Gives the extra buffs while fewer than buffReleaseBuffTimes were given (always for 0).
  void TriggerExtrtaBuff() override;
  void Destroy() override;

 private:
  struct Burst {
    std::int32_t id = 0;
    plat::Ref<plat::GameObject> effect;
    BattleStepRoutine end;
  };
  void EndBurst(std::size_t index);
  // Armed, and the holder carries a control debuff.
  bool Triggered() const;
  // The recorded re-release of a running burst must still reach it.
  bool StaysSubscribedWhenReleased() const override { return true; }
  std::vector<Burst> bursts_;
  std::int32_t burstCount_ = 0;
};

class BlueMapFreezingBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapFreezingBuff, 20)
  std::int16_t effectSid = 0;
  float slgEffectRange = 0.0f;
  float triggerDis = 0.0f;

  bool Init() override;
  // Armed and waiting: releases once an enemy is within triggerDis.
  void Step() override;
  // Freezes (or restarts the freezing of) every enemy within effectRange, then ends.
  bool ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) override;

 private:
  std::vector<plat::Ref<FightBehavior>>& Enemies() const;
};
