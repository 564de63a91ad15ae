#pragma once
// The battle scene in its least form: the two sides, the battle clock and buff arena,
// and the step that advances the clock and updates every unit while the fight runs.
#include <vector>

#include "battle/session/BuffArena.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/sim/BattleClock.h"

class FightBehavior;

class BattleSceneBehaviour : public plat::Behaviour {
 public:
  static inline std::vector<plat::Ref<FightBehavior>> Attackers;
  static inline std::vector<plat::Ref<FightBehavior>> Defenders;

  static plat::sim::BattleClock& clock();
  static BuffArena& arena();
  // The holder's side.
  static std::vector<plat::Ref<FightBehavior>>& SideOf(const FightBehavior& unit);
  static std::vector<plat::Ref<FightBehavior>>& OtherSideOf(const FightBehavior& unit);

  // Sides forgotten, buffs freed, clock back to step 0.
  static void ClearScene();

  // While the fight runs (state BATTLE_IN_BATTLE, not paused): the clock moves one step,
  // then every unit of the attacking side and then of the defending side that still
  // exists is updated, in list order.
  void FixedUpdate() override;
};
