#pragma once
// Colony-station skill buffs: the delayed fleet attack bonus, the turret fire rate and the
// discharge. They act only in a battle of one station against another; the station's
// release skill decides whether it shows their effects.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/GuardReach.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class ColonizeFight;

// What both bonus buffs share: they last existTime and start after StartTime seconds
// (never at 0); the manager calls InitBuff once that has passed, and again in later steps
// while InitBuff leaves isInit unset.
struct DelayedBonus {
  float existTime = 0.0f;
  float startTime = 0.0f;
  bool isInit = false;
  bool isAttack = false;
  plat::Ref<plat::GameObject> skillEffect;
  float StartTime() const { return startTime; }
  void InitBuff() { isInit = true; }

  // The holder's own station: the attacking side's or the defending side's.
  ColonizeFight* OwnStation() const;
  // Station against station (colonizeState 2).
  static bool ColonizeBattle();
  // The object is destroyed after a second.
  static void DestroyLater(const plat::Ref<plat::GameObject>& object);
};

class AddShipDamageBuff : public BattleBuff, public DelayedBonus {
  CORVANE_BUFF_CLASS(AddShipDamageBuff, 52)
  static constexpr float kEffectSeconds = 1.0f;
  float percent = 1.0f;
  std::vector<plat::Ref<plat::GameObject>> skillEffects;

  // existTime parm1, percent parm2 + 1, startTime parm3.
  bool Init() override;
  float ExistTime() const override { return existTime; }
  // Station against station only: every fighting ship's weapons raised to percent.
  void InitBuff();
  // The station's effect (isConlonize) or a fighting ship's, under trans.
  void ReleaseAddDamage(bool isConlonize, const plat::Ref<plat::GameObject>& trans);
  void DestoryEffect();
  void DestoryEffects();
  // The base end always runs; the weapons go back to their base attack when the own
  // station and its ship list are there.
  void Destroy() override;
};

class ShipReleaseElec : public BattleBuff {
  CORVANE_BUFF_CLASS(ShipReleaseElec, 53)
  bool isAttack = false;
  bool isColAttack = false;
  float triggerDis = 0.0f;
  float rangeDis = 0.0f;
  float buffTime = 0.0f;
  std::int16_t sid = 0;
  const GuardReach::UnitList* shipList = nullptr;
  bool isRelease = false;
  // The holder's object, for its transform (a weak handle).
  plat::Ref<plat::GameObject> tran;
  plat::Ref<plat::GameObject> skillEffect;

  bool Init() override;
  // Once per battle: the first enemy within triggerDis sets off the discharge.
  void Step() override;
  // Freezes every enemy within rangeDis for buffTime seconds from now.
  void Release();
  void ReleaseEDCEffect(const plat::Vector3& pos);
  void DestoryEffect();

 private:
  std::shared_ptr<BattleEffect> freeze_;
};

class AddTurretDamageBuff : public BattleBuff, public DelayedBonus {
  CORVANE_BUFF_CLASS(AddTurretDamageBuff, 54)
  float addSpeed = 1.0f;

  // startTime parm1, existTime parm2, addSpeed parm3. A factor of 0 or below (or not a
  // number) would zero the cooldowns and later divide by 0: logged as a configuration
  // error and the buff refused.
  bool Init() override;
  float ExistTime() const override { return existTime; }
  // Station against station only: every turret weapon's cooldown times addSpeed.
  void InitBuff();
  void ShowEffect(const plat::Ref<plat::GameObject>& trans);
  void Destroy() override;
  // The cooldowns divided back by addSpeed when they were changed.
  void DestoryBuff();
  void DestoryEffect();
};
