#pragma once
// Test units built on the least battle-unit classes: every kind, with the AI and
// movement calls buffs make recorded in order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"

namespace testing_support {

// What buffs asked of a unit, in order ("ResetAI", "StopFire", "StopMove", "StopRotate",
// "SetTarget <name or none>", "Die").
struct AiCalls {
  std::vector<std::string> calls;
  int count(const std::string& call) const;
};

template <class Base>
class Recorded : public Base {
 public:
  AiCalls ai;
  bool hideable = true;
  // Whether the hidden look is on (what AddAttackerHideEffect last set).
  bool hiddenLook = false;
  // The divisor of every weapon hit; 0 leaves it to the record's armour.
  float armour = 0.0f;
  // Run after each recorded ResetAI, for tests that act from inside a buff's end.
  std::function<void()> onResetAI;

  std::shared_ptr<AIState> ResetAI() override {
    ai.calls.push_back("ResetAI");
    std::shared_ptr<AIState> state = Base::ResetAI();
    if (onResetAI) onResetAI();
    return state;
  }
  void StopFire() override {
    ai.calls.push_back("StopFire");
    Base::StopFire();
  }
  bool SetTarget(FightBehavior* unit, bool skipSelection) override {
    bool set = Base::SetTarget(unit, skipSelection);
    if (set) ai.calls.push_back("SetTarget " + (unit ? unit->gameObject().name() : std::string("none")));
    return set;
  }
  bool canHide() const override { return hideable; }
  void AddAttackerHideEffect(bool show) override {
    hiddenLook = !show;
    Base::AddAttackerHideEffect(show);
  }
  float ArmourDivisor(std::int32_t attackType) const override {
    return armour > 0.0f ? armour : Base::ArmourDivisor(attackType);
  }
  void DieHandler() override { ai.calls.push_back("Die"); }
};

class TestShip : public Recorded<ShipBehaviour> {
 public:
  void StopMove(bool) override { ai.calls.push_back("StopMove"); }
  void StopRotate() override { ai.calls.push_back("StopRotate"); }
};

class TestGuard : public Recorded<GuardBehaviour> {};

// Turrets, colonize stations, refinery ships and units of no listed kind (the flagship).
class TestArmed : public Recorded<ArmerBehavior> {};

}  // namespace testing_support
