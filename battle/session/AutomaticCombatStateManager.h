#pragma once
// The auto-combat: while the switch is on it plays for the attacking player, firing the
// carried tactical weapons at enemies in a fixed order of preference, healing weapons at
// hurt own units, and throwing the remaining fleets in one after the other. It only
// announces its choices on the event bus; the in-battle display answers them through the
// player's own recorded action path, so replays need no auto-combat.
//
// One component of the boot object, living for the whole process. Delays run on the
// timer service; the manager cancels its timers when it goes. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/session/AutomaticCombatStates.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class FightBehavior;
class TimeEvent;

class AutomaticCombatStateManager : public plat::Behaviour {
 public:
  using AmmoType = TacticalWeaponState::AmmoType;
  using BattleAmmo = TacticalWeaponState::BattleAmmo;

  // Seconds after the switch before the first state is chosen, and between two help
  // requests taken.
  static constexpr float kBeginDelay = 0.2f;
  static constexpr float kHelpInterval = 3.0f;

  // The running manager, or none.
  static inline plat::Ref<AutomaticCombatStateManager> Instance;

  // The ammunition of that kind carried into this battle (AmmoManager.RealBattleAmmo), or
  // none; the ammunition manager installs it.
  static inline std::function<std::optional<BattleAmmo>(AmmoType type)> realBattleAmmo;

  // Replaces the help call for tests of the units; without it the call goes to Instance.
  using NeedAddHpHook = std::function<void(float lifeFraction, FightBehavior& unit)>;
  static inline NeedAddHpHook needAddHp;

  // A unit of the attacking side was damaged down to that fraction of its life.
  static void Need_Add_Hp(float lifeFraction, FightBehavior& unit);

  // The boot object attaches the manager under its boot name.
  static void Install();

  bool canReceiveHelp = true;
  std::map<AutomaticCombatStateID, std::shared_ptr<FSMState>> states;

  bool isAutomaticCombat() const { return isAutomaticCombat_; }
  // A new value is stored and broadcast (E_Change_Automatic).
  void isAutomaticCombat(bool value);
  AutomaticCombatStateID CurrentStateID() const { return currentStateID_; }
  // A new id is stored, its state entered and the id broadcast (E_Change_AutomaticState).
  void CurrentStateID(AutomaticCombatStateID id);
  FSMState* CurrentState() const { return currentState_.get(); }
  TacticalWeaponState* tacticalWeapon() const;
  BattleshipState* battleship() const;

  // A fresh state map with the four states.
  void InitManager();
  void AddState(std::shared_ptr<FSMState> state);
  void DeleteState(AutomaticCombatStateID id);
  // Leaves the current state and enters the one registered under the id, or none.
  void SetCurrentState(AutomaticCombatStateID id);
  // kBeginDelay after the switch went on: the tactical weapons if one can be fired,
  // else the fleets if one holds ships.
  void SetBegainStateId();
  // After a successful ammunition-use reply; the values are not used here.
  void AMMO_USE_RSP(float cd, float cd2, std::int8_t type);
  // No ammunition button cools down any longer.
  void AmmosCd_Over();
  void NeedAddHp(float hpRate, FightBehavior& unit);
  // Off, and no state.
  void ResetManager();

  // Runs the action after the delay on the timer service unless the manager is gone first.
  static void Schedule(float seconds, std::function<void()> action);

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  // The tactical weapons cannot: the fleets when they can, else the id alone is cleared.
  void FallBack();
  void ClearTimers();

  bool isAutomaticCombat_ = false;
  AutomaticCombatStateID currentStateID_ = AutomaticCombatStateID::NullStateId;
  std::shared_ptr<FSMState> currentState_;
  std::vector<std::weak_ptr<TimeEvent>> timers_;
};
