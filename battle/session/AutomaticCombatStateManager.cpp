/*
 * Runs the auto-combat as a state machine: Awake fills the state map, FixedUpdate steps the
 * current state while the switch is on, and events from the battle change the state. Ammunition
 * replies and ended cooldowns turn to the fleets when no tactical weapon can be fired, while a
 * help request asks for a healing weapon. The tactical state's CanEnter is more than a test, since
 * it also chooses the weapon and the target. The id and the state object are held apart and can
 * differ after FallBack. Delayed actions look Instance up when they run instead of capturing the
 * manager.
 */
#include "battle/session/AutomaticCombatStateManager.h"

#include <algorithm>

#include "battle/ammo/AmmoManager.h"
#include "battle/units/FightBehavior.h"
#include "core/WiringInventory.h"
#include "core/tables/rows/Combat.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/BootComponents.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

void AutomaticCombatStateManager::Need_Add_Hp(float lifeFraction, FightBehavior& unit) {
  if (needAddHp) {
    needAddHp(lifeFraction, unit);
  } else if (AutomaticCombatStateManager* manager = Instance.get()) {
    manager->NeedAddHp(lifeFraction, unit);
  }
}

void AutomaticCombatStateManager::Install() {
  BootComponents::SetAttach("AutomaticCombatStateManager",
                            [](plat::GameObject& object) { object.AddComponent<AutomaticCombatStateManager>(); });
  realBattleAmmo = [](AmmoType type) -> std::optional<BattleAmmo> {
    // Copies out just the values the states read, so they hold no ammunition row; a kind not
    // carried and a null entry both read as none.
    const std::shared_ptr<Ammo>* carried = AmmoManager::RealBattleAmmo.find(static_cast<std::int8_t>(type));
    if (!carried || !*carried) return std::nullopt;
    const Ammo& row = **carried;
    return BattleAmmo{type, row.PosIndex, row.BallteLastCount, row.targetType};
  };
  AmmoManager::useConfirmed = [](std::int8_t type) {
    // The zeros only fill the parameters, as AMMO_USE_RSP uses none of its values.
    if (AutomaticCombatStateManager* manager = Instance.get()) manager->AMMO_USE_RSP(0.0f, 0.0f, type);
  };
}

void AutomaticCombatStateManager::isAutomaticCombat(bool value) {
  if (value == isAutomaticCombat_) return;
  isAutomaticCombat_ = value;
  Messenger::Broadcast(EGameEvent::E_Change_Automatic, value);
}

void AutomaticCombatStateManager::CurrentStateID(AutomaticCombatStateID id) {
  if (id == currentStateID_) return;
  currentStateID_ = id;
  // Entering comes before the broadcast, so a listener finds CurrentState already switched. The
  // first E_Automatic_Battleship, sent from within EnterState, can therefore arrive ahead of the
  // id.
  SetCurrentState(id);
  Messenger::Broadcast(EGameEvent::E_Change_AutomaticState, id);
}

TacticalWeaponState* AutomaticCombatStateManager::tacticalWeapon() const {
  auto it = states.find(AutomaticCombatStateID::TacticalWeapon);
  return it == states.end() ? nullptr : dynamic_cast<TacticalWeaponState*>(it->second.get());
}

BattleshipState* AutomaticCombatStateManager::battleship() const {
  auto it = states.find(AutomaticCombatStateID::Battleship);
  return it == states.end() ? nullptr : dynamic_cast<BattleshipState*>(it->second.get());
}

void AutomaticCombatStateManager::InitManager() {
  states.clear();
  AddState(std::make_shared<AutomaticCombatIdleState>());
  AddState(std::make_shared<TacticalWeaponState>());
  AddState(std::make_shared<BattleshipState>());
  AddState(std::make_shared<ReleaseBlueprintSkillsState>());
}

void AutomaticCombatStateManager::AddState(std::shared_ptr<FSMState> state) {
  if (!state) {
    plat::log::error("FSM ERROR: Null reference is not allowed");
    return;
  }
  if (states.count(state->ID())) {
    plat::log::error("FSM ERROR:Already has this state");
    return;
  }
  // std::move is only a cast here, so ID() is read before emplace takes the pointer over, in
  // whatever order the arguments are evaluated.
  states.emplace(state->ID(), std::move(state));
}

void AutomaticCombatStateManager::DeleteState(AutomaticCombatStateID id) {
  if (id == AutomaticCombatStateID::NullStateId) return;
  states.erase(id);
}

void AutomaticCombatStateManager::SetCurrentState(AutomaticCombatStateID id) {
  // The copy keeps the leaving state alive through ExitState. An id without an entry, as
  // NullStateId after InitManager, then leaves no current state.
  if (std::shared_ptr<FSMState> leaving = currentState_) leaving->ExitState();
  auto it = states.find(id);
  if (it == states.end()) {
    currentState_.reset();
    return;
  }
  currentState_ = it->second;
  currentState_->EnterState();
}

void AutomaticCombatStateManager::SetBegainStateId() {
  Schedule(kBeginDelay, [] {
    AutomaticCombatStateManager* self = Instance.get();
    if (!self) return;
    if (TacticalWeaponState* tactical = self->tacticalWeapon(); tactical && tactical->CanEnter()) {
      self->CurrentStateID(AutomaticCombatStateID::TacticalWeapon);
    } else if (BattleshipState* fleets = self->battleship(); fleets && fleets->CanEnter()) {
      self->CurrentStateID(AutomaticCombatStateID::Battleship);
    }
  });
}

void AutomaticCombatStateManager::FallBack() {
  if (BattleshipState* fleets = battleship(); fleets && fleets->CanEnter()) {
    // With the fleets already the current id this changes nothing, so a running series of throws
    // is not started again from the first slot.
    CurrentStateID(AutomaticCombatStateID::Battleship);
  } else {
    // Only the id: the state object stays current and keeps its steps.
    currentStateID_ = AutomaticCombatStateID::NullStateId;
  }
}

void AutomaticCombatStateManager::AMMO_USE_RSP(float, float, std::int8_t) {
  if (!isAutomaticCombat_) return;
  if (TacticalWeaponState* tactical = tacticalWeapon(); tactical && tactical->CanEnter()) return;
  FallBack();
}

void AutomaticCombatStateManager::AmmosCd_Over() {
  if (!isAutomaticCombat_) return;
  if (TacticalWeaponState* tactical = tacticalWeapon(); tactical && tactical->CanEnter()) {
    // Arming is enough when the tactical state object is still current, even with its id cleared
    // by FallBack, because FixedUpdate steps the object and not the id.
    tactical->canFire = true;
    return;
  }
  FallBack();
}

void AutomaticCombatStateManager::NeedAddHp(float hpRate, FightBehavior& unit) {
  if (!isAutomaticCombat_ || !canReceiveHelp) return;
  // The interval starts with the request, whether or not a weapon can answer it: after one at 0 s,
  // another at 2 s is dropped.
  canReceiveHelp = false;
  Schedule(kHelpInterval, [] {
    if (AutomaticCombatStateManager* self = Instance.get()) self->canReceiveHelp = true;
  });
  TacticalWeaponState* tactical = tacticalWeapon();
  if (!tactical) return;
  // Both values must be set before CanEnter, which picks the kinds to try from them.
  tactical->needHelp = true;
  tactical->shipHpRate = hpRate;
  if (!tactical->CanEnter()) return;
  CurrentStateID(AutomaticCombatStateID::TacticalWeapon);
  // CurrentStateID returns early when the tactical weapons are already the state, so EnterState
  // cannot be relied on to arm them. The point is set here because ChooseTarget leaves it alone in
  // help mode.
  tactical->canFire = true;
  tactical->ammoTargetPos = unit.transform().position();
}

void AutomaticCombatStateManager::ResetManager() {
  isAutomaticCombat(false);
  CurrentStateID(AutomaticCombatStateID::NullStateId);
}

void AutomaticCombatStateManager::Schedule(float seconds, std::function<void()> action) {
  AutomaticCombatStateManager* self = Instance.get();
  if (!self) return;
  // Drops the entries of finished countdowns, so the list does not grow with each delay.
  std::erase_if(self->timers_, [](const std::weak_ptr<TimeEvent>& t) { return t.expired(); });
  // The service keeps a fired countdown no longer; the list holds it only weakly.
  self->timers_.push_back(TimeEventManager::Instance().DelyAction(seconds, std::move(action)));
}

void AutomaticCombatStateManager::ClearTimers() {
  for (const std::weak_ptr<TimeEvent>& timer : timers_) {
    if (std::shared_ptr<TimeEvent> running = timer.lock()) TimeEventManager::Instance().removeTimeEvent(running);
  }
  timers_.clear();
}

void AutomaticCombatStateManager::Awake() {
  Instance = this;
  InitManager();
}

void AutomaticCombatStateManager::FixedUpdate() {
  if (!isAutomaticCombat_) return;
  // The copy keeps the state alive should a listener of its broadcasts change the current state
  // during InState.
  if (std::shared_ptr<FSMState> state = currentState_) state->InState();
}

void AutomaticCombatStateManager::OnDestroy() {
  ClearTimers();
  // Cleared only when it still points here, so a manager that woke later stays reachable.
  if (Instance.get() == this) Instance = nullptr;
}

CORVANE_HOOK_SLOT("AutomaticCombatStateManager", realBattleAmmo, AutomaticCombatStateManager::realBattleAmmo);
