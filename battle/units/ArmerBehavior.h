#pragma once
// An armed unit in its least form: weapons, target and AI state, with the calls buffs
// make on them.
#include <memory>
#include <vector>

#include "battle/units/AIState.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/WeaponBehaviour.h"

class ArmerBehavior : public FightBehavior {
 public:
  std::vector<std::shared_ptr<WeaponBehaviour>> weapons;
  plat::Ref<FightBehavior> m_target;
  std::shared_ptr<AIState> mAIState;

  FightBehavior* target() const { return m_target.get(); }
  // Refused (false) while a taunt by another unit holds this one, when the unit already
  // is the target, or when the selection test fails (unless skipped).
  virtual bool SetTarget(FightBehavior* unit, bool skipSelection);
  // Back to the no-target state: the target dropped.
  virtual void ResetAI();
  virtual void StopFire() {}
  // The selection test of SetTarget; the base lets every unit be chosen.
  virtual bool CanSelect(FightBehavior& /*unit*/) const { return true; }
};
