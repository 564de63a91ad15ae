#pragma once
// The auto-combat's call for healing, in its least form: a hook the auto-combat sets and
// tests record; without one the call does nothing.
#include <functional>

class FightBehavior;

class AutomaticCombatStateManager {
 public:
  AutomaticCombatStateManager() = delete;

  using NeedAddHpHook = std::function<void(float lifeFraction, FightBehavior& unit)>;
  static inline NeedAddHpHook needAddHp;

  // The unit is damaged down to that fraction of its life.
  static void Need_Add_Hp(float lifeFraction, FightBehavior& unit) {
    if (needAddHp) needAddHp(lifeFraction, unit);
  }
};
