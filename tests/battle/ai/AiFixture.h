#pragma once
// Shared pieces of the AI state tests: a battle rig with tuning values of its own, units
// placed without colliders, and states entered on a unit outside the battle step.
#include <memory>
#include <string>

#include "battle/units/ArmerBehavior.h"
#include "core/boot/CommonSetting.h"
#include "platform/sim/DrawCheck.h"
#include "tests/support/BattleRig.h"

namespace ai_testing {

using testing_support::BattleRig;
using testing_support::UnitSetup;

// A rig whose CommonSetting the test may change.
struct AiRig : BattleRig {
  CommonSetting* tuning = nullptr;
  AiRig() {
    auto& object = harness().engine().CreateObject("CommonSetting");
    tuning = &object.AddComponent<CommonSetting>();
  }
};

inline UnitSetup at(float x, float z = 0.0f, bool collider = false) {
  UnitSetup setup;
  setup.position = {x, 0, z};
  if (!collider) setup.box = {0, 0, 0};
  return setup;
}

// Runs the fixture code as if outside a battle: its draws are the fixture's.
template <class F>
auto Unstepped(F&& f) {
  bool running = plat::sim::DrawCheck::battleRunning();
  plat::sim::DrawCheck::setBattleRunning(false);
  auto result = f();
  plat::sim::DrawCheck::setBattleRunning(running);
  return result;
}

// A new state of that class, switched to on the unit (its entry runs).
template <class S, class... Args>
std::shared_ptr<S> Enter(ArmerBehavior& unit, Args&&... args) {
  return Unstepped([&] {
    auto state = std::make_shared<S>(std::forward<Args>(args)...);
    unit.SwitchState(state);
    return state;
  });
}

// A state bound to the unit without entry.
template <class S, class... Args>
std::shared_ptr<S> Bind(ArmerBehavior& unit, Args&&... args) {
  return Unstepped([&] {
    auto state = std::make_shared<S>(std::forward<Args>(args)...);
    state->SelfShip = unit;
    return state;
  });
}

inline Ship& RecordOf(ArmerBehavior& unit) { return *unit.ship(); }

}  // namespace ai_testing
