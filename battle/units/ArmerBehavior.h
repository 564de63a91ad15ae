#pragma once
// The base of every armed unit: its weapons bound to named slots of its model, its target,
// the AI state it hosts and steps each battle step, unit-wide fire control, and the range
// and aim tests the AI states use. Movement and turning do nothing here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/AIState.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/Messenger.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "ui/services/anchored/DUIAdapter.h"

class ArmerBehavior : public FightBehavior {
 public:
  std::shared_ptr<AIState> mAIState;
  plat::Ref<FightBehavior> m_target;
  // In the order of the record's weapons; each lives on a slot object of the model.
  std::vector<plat::Ref<WeaponBehaviour>> weapons;
  plat::Ref<DUIAdapter> battleTag;
  // Every armed unit runs its own AI but a guard satellite.
  bool m_ownAI = true;

  // The record as a ship record (turrets and guards have one too), or none.
  Ship* ship() const { return record ? record->AsShip() : nullptr; }
  FightBehavior* target() const { return m_target.get(); }

  virtual bool CanFind(FightBehavior& /*unit*/) const { return true; }
  virtual void StopMove(bool /*immediately*/) {}
  virtual void StopRotate() {}
  virtual void RotateToTarget(const plat::Vector3& /*point*/, bool /*immediately*/) {}
  virtual void KeepMove(bool /*immediately*/, bool /*ignoreOrigin*/) {}
  // An attacker that opens fire loses its hiding buff; then every weapon may fire.
  virtual void StartFire();
  virtual void StopFire();
  // Refused (false) while a taunt by another unit holds this one, when the unit already
  // is the target (none included), or when the unit refuses to be selected (unless
  // skipped).
  virtual bool SetTarget(FightBehavior* unit, bool ignoreCanBeSelected);
  // Binds one weapon behaviour per weapon of the record to a free slot named after its
  // attack type, depth first; a weapon without a slot is skipped with a warning. Once.
  virtual void BattleInit();
  // The unit's own attributes (its record's attribute effects and blueprint skill) as
  // buffs it holds for the battle.
  virtual void InitBeforeBattleBuff() { InitSelfAttriAndBuff(); }
  // Missiles: anything ahead; others: less than 5 degrees off the nose.
  virtual bool IsAimTarget(FightBehavior* unit) const;
  virtual void AddBattleListener();
  virtual void RemoveBattleListener();
  // Drops the unit when it is the target, then back to the no-target state.
  virtual void ResetTarget(FightBehavior* unit);

  // Keeps the label, hidden.
  void bindBattleTag(DUIAdapter& label);
  void SetLastFireTime();
  void StopSelf(bool immediately);
  // Pausing stops the unit at once; resuming fires again when it is attacking.
  void PauseSelf(bool pause) override;
  void FireTarget(FightBehavior* unit);
  // Whether the first weapon has that attack type.
  bool isWeaponType(std::int32_t attackType) const;
  // Leaves the current state for the given one (nothing when it is current) and returns
  // the state current afterwards.
  std::shared_ptr<AIState> SwitchState(std::shared_ptr<AIState> state);
  // The no-target state for the unit's side, AI type and stay flag; the current state
  // stays when the rule gives none.
  virtual std::shared_ptr<AIState> ResetAI();
  // One AI step: the state's step, its change held while the side's colonize ship moves.
  void RunAI();
  // 0 full life with a shield, 1 hurt with a shield, 2 full life, 3 hurt.
  std::int32_t GetInjuredLevel() const;
  // The alert rule at this moment: which units at which distance are in alert range. It
  // reads only this unit and the battle, so a search over many units reads it once.
  struct AlertRule {
    bool admitsAll = false;    // no further check
    bool admitsFound = false;  // any unit this one can find
    bool hasAlert = false;     // else one it can find nearer than alert
    float alert = 0.0f;
    // The distance part: false rules the unit out whatever it is.
    bool reaches(float distance) const { return admitsAll || admitsFound || (hasAlert && distance < alert); }
  };
  AlertRule CurrentAlertRule() const;
  bool InAlertRange(const AlertRule& rule, float distance, FightBehavior* unit) const;
  bool InAlertRange(float distance, FightBehavior* unit) const { return InAlertRange(CurrentAlertRule(), distance, unit); }
  // rangeMin < unit distance < range, both strict; false for none.
  bool InAtkRange(FightBehavior* unit) const override;

  // The unit's step: buffs, then the AI while the battle runs and the unit is neither
  // frozen nor held by a graviton beam.
  void C_FixedUpdate() override;
  // The buff step alone.
  void Base_C_FixedUpdate() { FightBehavior::C_FixedUpdate(); }

  // Whether it runs its own AI, and the target-reset listener.
  void C_Awake() override;
  // Leaves the current state; the listener goes.
  void C_Destroy() override;
  // A copy's weapons are the copy's own slot behaviours; it starts without a state.
  void RemapReferences(const plat::CloneMap& map) override;

  // The free slot named name at or below the object: itself, else its children in order,
  // each tested before its own children; one that holds a weapon behaviour is passed over.
  static plat::GameObject* FindFreeSlot(plat::GameObject& object, const std::string& name);
  // "cannon", "laser", "missile"; empty for other attack types.
  static std::string SlotName(std::int32_t attackType);

 private:
  // A copied unit subscribes on its own.
  struct Listening {
    Messenger::Subscription subscription;
    bool subscribed = false;
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) { return *this; }
  };

  bool HeldByColonizeShip() const;
  Listening resetTargetListener_;
};
