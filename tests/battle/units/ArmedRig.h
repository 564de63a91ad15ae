#pragma once
// The battle rig with every armed unit's fire checks run after the units' step, until
// the battle step runs them itself.
#include "battle/session/BattleManager.h"
#include "battle/units/ArmerBehavior.h"
#include "tests/support/BattleRig.h"

namespace testing_support {

class FireChecks : public plat::Behaviour {
 public:
  static constexpr int executionOrder = 100;
  void FixedUpdate() override {
    if (BattleManager::sceneState != BattleState::BATTLE_IN_BATTLE || BattleSceneBehaviour::clock().paused()) return;
    for (auto* side : {&BattleSceneBehaviour::Attackers, &BattleSceneBehaviour::Defenders}) {
      for (std::size_t i = 0; i < side->size(); ++i) {
        auto* armed = dynamic_cast<ArmerBehavior*>((*side)[i].get());
        if (!armed) continue;
        for (std::size_t w = 0; w < armed->weapons.size(); ++w) {
          if (WeaponBehaviour* weapon = armed->weapons[w].get()) weapon->OnFire();
        }
      }
    }
  }
};

struct ArmedRig {
  explicit ArmedRig(double uptime = 0.0) : rig(uptime) {
    rig.harness().engine().CreateObject("FireChecks").AddComponent<FireChecks>();
  }
  BattleRig rig;
};

}  // namespace testing_support
