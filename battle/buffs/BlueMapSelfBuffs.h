#pragma once
// Blueprint skills that transform their own ship: the frenzy (shorter weapon cycles, each
// shot costing life), the time rewind (reduced damage for a while, then back where and as
// healthy as it was), the cloak (hidden and stronger for a while) and the clone (a weaker
// copy that fights on and takes over the ship's death). Release rules as the base's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/BlueMapBuffs.h"
#include "battle/session/BattleStepRoutines.h"
#include "battle/units/FightBehavior.h"
#include "core/Messenger.h"
#include "platform/math/Vector3.h"

class WeaponBehaviour;

class BlueMapCrazyBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapCrazyBuff, 18)
  float cdReducePer = 0.0f;
  // Shots left.
  std::int32_t time = 0;
  float lifePer = 0.0f;
  float lockSpeedAdd = 0.0f;
  std::vector<plat::Ref<WeaponBehaviour>> weapons;
  std::shared_ptr<Ship> ship;

  bool Init() override;
  bool ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) override;
  // Applies (add) or removes the frenzy on every weapon; nothing without holder or weapons.
  void SetAttackCD(bool add);
  // Each shot of the last weapon: releases when armed and waiting, costs lifePer of the
  // current life, and the last counted shot ends the frenzy.
  void OnShoot();
  void Destroy() override;

 private:
  void AttachShot();
  void DetachShot();
  void Paint(bool red);
  plat::Ref<WeaponBehaviour> shotWeapon_;
  bool applied_ = false;
};

class BlueMapTimeBackBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapTimeBackBuff, 44)
  float time = 0.0f;
  float reducePer = 0.0f;
  float beforeHp = 0.0f;
  plat::Vector3 beforePosition;
  plat::Vector3 beforeRotation;
  std::string backEffectPathHide = "timeback_02";
  std::string backEffectPathShow = "timeback_02";
  plat::Ref<plat::GameObject> loopEffect;

  bool Init() override;
  // Active: counts down and rewinds at 0.
  void Step() override;
  bool ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) override;
  // The damage filter: reduced once released (or unarmed); the releasing hit counts whole.
  float OnHitFunc(float damage);
  void Rewind();
  void Destroy() override;

 private:
  void AttachFilter();
  void DetachFilter();
  bool filtered_ = false;
};

class BlueMapHidingBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapHidingBuff, 45)
  // Seconds of cloak left.
  float time = 0.0f;
  std::int16_t buffSid = 0;
  float atkAddPer = 0.0f;
  plat::Ref<ShipBehaviour> shipTemp;
  // The buff held while hidden, or none.
  std::shared_ptr<BattleBuff> addBuff;

  bool Init() override;
  // Active: counts down and stops hiding at 0; armed and waiting: releases under a
  // control debuff.
  void Step() override;
  bool ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) override;
  void Hide(Weapon* weapon);
  void StopHide();
  // The holder is visible again once it was hidden.
  void Destroy() override;

 private:
  void See(bool show);
  bool hidden_ = false;
};

class BlueMapCloneBuff : public BlueMapBuff {
  CORVANE_BUFF_CLASS(BlueMapCloneBuff, 46)
 public:
  static constexpr const char* kCloneMaterial = "E_boll_grid_05";

  float atkPer = 0.0f;
  float cloneTime = 0.0f;
  float lifePer = 0.0f;
  std::string cloneDieEffect = "replisome_damage_01";
  plat::Ref<ShipBehaviour> shipTemp;
  // The clone, or none.
  plat::Ref<FightBehavior> cloneShip;
  // The holder has handed its death to the clone.
  bool isDead = false;
  BattleStepRoutine lifeTimer;
  std::vector<plat::Ref<WeaponBehaviour>> weapons;

  bool Init() override;
  // The base step; once the holder handed its death over, its hidden life follows the
  // clone's and it dies for real when the clone is gone.
  void Step() override;
  bool ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) override;
  // A hit would kill the holder: it leaves the fight out of sight and lives on through
  // the clone. Without a clone the skill ends.
  virtual void Self_Die();
  void OnShoot();
  // E_Flivver_Die.
  void OnFlivverDie(ShipBehaviour* ship);
  void LifetimeOver();
  void Destroy() override;

 private:
  void CloneGone();
  plat::Ref<WeaponBehaviour> shotWeapon_;
  Messenger::Subscription flivverListener_;
};
