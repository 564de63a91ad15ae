#pragma once
// Shot-bound graviton-beam and friendly-fire debuffs and their release buffs. A release
// lives in the manager of the ship whose beam carries it, follows the shots of that
// ship's first weapon and keeps the one debuff the present shot holds; the debuff ends
// with the shot or with its releaser.
#include <cstdint>
#include <memory>

#include "battle/buffs/BattleBuff.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

class ArmerBehavior;
class ShipBehaviour;
class Ship;
class WeaponBehaviour;

// The part both releases share: the carrying ship, its first weapon with the shot-over
// listener, the row handed out and the debuff the present shot holds.
class ShotBoundRelease : public BattleBuff {
 public:
  plat::Ref<ShipBehaviour> shipb;
  std::shared_ptr<BattleEffect> buff;
  plat::Ref<WeaponBehaviour> wep;
  std::weak_ptr<BattleBuff> bbuff;
  std::int16_t sid = 0;

  // Removes bbuff from target when both are there.
  virtual void ShootOver();
  // ShootOver, the listeners off the weapon, then the base end.
  void Destroy() override;

 protected:
  // The carrying ship and its first weapon, whose shot-over notification this follows;
  // false (the release stays inert) for a holder that is not a ship or has no weapon.
  bool BindShip();
  // The row to hand out, looked up on the first hit; none when missing (one warning).
  const std::shared_ptr<BattleEffect>& HandedRow();
  // The unit holding bbuff, as each release names it.
  virtual FightBehavior* Target() const = 0;

 private:
  bool warned_ = false;
};

class ReleaseGravitonBeamBuff : public ShotBoundRelease {
  CORVANE_BUFF_CLASS(ReleaseGravitonBeamBuff, 26)
  plat::Ref<plat::Animator> m_ani;
  plat::Ref<FightBehavior> target;

  // On a ship: its first animator (enabled), the shot listeners, and the beam opened at once.
  bool Init() override;
  // The beam's look closes 0.7 s before the beam ends.
  void Step() override;
  // Pins the unit hit unless it is pinned already; a beam moving on unpins the last one.
  virtual void AddBuff(FightBehavior* armer);
  virtual void OnShoot();
  void ShootOver() override;
  void PlayAni();
  void StopAni();

 protected:
  FightBehavior* Target() const override { return target.get(); }
};

// The holder cannot move, turn, fire or think while its releaser lives, is not dead and
// is not marching away.
class GravitonBeamBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GravitonBeamBuff, 27)
  plat::Ref<ArmerBehavior> shipb;
  std::shared_ptr<Ship> s;
  plat::Ref<ArmerBehavior> releaseShipBehaviour;

  bool Init() override;
  void Step() override;
  void Destroy() override;
};

class ReleaseFriendlfFireBuff : public ShotBoundRelease {
  CORVANE_BUFF_CLASS(ReleaseFriendlfFireBuff, 28)
  plat::Ref<ArmerBehavior> target;

  bool Init() override;
  // Turns the unit hit against its side, first freeing the last one when it differs.
  virtual void AddBuff(ArmerBehavior* armer);

 protected:
  FightBehavior* Target() const override;
};

// The holder fights its own side while its releaser lives and is not dead.
class FriendlyFire : public BattleBuff {
  CORVANE_BUFF_CLASS(FriendlyFire, 29)
  plat::Ref<ShipBehaviour> shipb;
  std::shared_ptr<Ship> s;

  bool Init() override;
  void Step() override;
  void Destroy() override;
};
