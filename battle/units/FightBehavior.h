#pragma once
// The base of every fighting unit, in its least form: what buffs read and call. Kind,
// camp, record and collider; the buff manager and self-attribute buffs with the
// wrappers over both; the hit pipeline with its hook chains; life changes; hiding and
// taunt lists. The battle units grow it.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/buffs/BattleBuffMgr.h"
#include "battle/units/HookList.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/phys/Collider.h"

class HitEvent;

enum class FightBehaviorType : std::int32_t { none = 0, colonizeShip = 1, turret = 2, guard = 3, ship = 4, refine = 5 };
enum class BattleCamp : std::int32_t { None = 0, Attacker = 1, Defender = 2, Reinforcement = 3 };

class FightBehavior : public plat::Behaviour {
 public:
  FightBehavior();

  FightBehaviorType m_FightBehaviorType = FightBehaviorType::none;
  std::shared_ptr<Fightable> record;
  plat::Ref<plat::phys::Collider> m_colider;
  std::shared_ptr<BattleBuffMgr> mBuffMgr;
  std::vector<std::shared_ptr<BattleBuff>> mSelfAttrib;
  // Hit hooks: each gets the same damage, the last result wins.
  HookList<float(float)> onHitFunc;
  // Hit listeners: the damage so far and the hit's weapon (or none).
  HookList<void(float, Weapon*)> onHit;
  // The units this unit taunts.
  std::vector<plat::Ref<FightBehavior>> tauntTargets;

  BattleCamp battleCamp() const { return camp_; }
  // Also the object's layer (16 attacking, 17 otherwise) and tag ("0" / "1").
  void setBattleCamp(BattleCamp camp);
  bool IsAttacker() const { return camp_ == BattleCamp::Attacker || camp_ == BattleCamp::Reinforcement; }
  virtual Fightable* GetFightable() const { return record.get(); }
  bool IsDead() const { return !record || record->IsDead(); }
  bool IsAlive() const { return !IsDead(); }
  plat::phys::BoxCollider* boxCollider() const;

  // One battle step: the buff manager, then the self-attribute buffs by index.
  void C_FixedUpdate();

  // Buff wrappers: a missing releaser is the unit itself.
  BattleBuff* AddBattleBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser = nullptr);
  BattleBuff* AddGuardBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser);
  // The normal set, else the guard set; whether either removed it.
  bool RemoveBattleBuff(BattleBuff* buff);
  template <class T>
  void RemoveBattleBuff() {
    mBuffMgr->RemoveBuff<T>();
  }
  // Out of the self-attribute list when there, and ended in every case.
  void RemoveSelfAttrib(BattleBuff* buff);
  template <class T>
  T* GetAttrib() const {
    for (const auto& buff : mSelfAttrib) {
      if (auto* found = dynamic_cast<T*>(buff.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* getBuff() const {
    if (T* found = mBuffMgr->getBuff<T>()) return found;
    if (T* found = mBuffMgr->GetGuardBuff<T>()) return found;
    return GetAttrib<T>();
  }
  template <class T>
  bool HasBuff() const {
    return getBuff<T>() != nullptr;
  }
  template <class T>
  BuffListView<T> getBuffList() const {
    BuffListView<T> guard = mBuffMgr->GetGuardBuffList<T>();
    return guard.hasList() ? guard : mBuffMgr->getBuffList<T>();
  }

  // The hit pipeline; none does nothing.
  virtual void OnAmmoHit(HitEvent* hit);
  // The record's life by the amount (added, or taken), clamped, while the object is active.
  virtual void setHp(Fightable& unit, float amount, bool add);
  // Heals by the amount, then runs the on-hit effects of a hit carrying it.
  virtual void AddHp(float amount, const std::shared_ptr<Weapon>& weapon);
  // The divisor of hit damage for the weapon's attack type.
  virtual float ArmourDivisor(std::int32_t attackType) const;
  // Called once the life is gone after a hit.
  virtual void DieHandler() {}

  virtual bool canHide() const { return false; }
  bool EnableHiding() const { return tauntTargets.empty(); }
  virtual void AddAttackerHideEffect(bool show) { hiddenLook = !show; }
  void AddTauntTarget(FightBehavior& unit);
  void RemoveTauntTarget(FightBehavior& unit);
  // Whether the hidden look is on (what AddAttackerHideEffect last set).
  bool hiddenLook = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  BattleCamp camp_ = BattleCamp::None;
};
