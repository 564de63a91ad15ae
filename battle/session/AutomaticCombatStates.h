#pragma once
// The states of the auto-combat: idle, firing tactical weapons, throwing in fleets and
// releasing blueprint skills. A state never touches units or ammunition: it announces
// what the player's own buttons would do on the event bus.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

class FightBehavior;

enum class AutomaticCombatStateID : std::int32_t {
  NullStateId = 0,
  Idle = 1,
  TacticalWeapon = 2,
  Battleship = 3,
  ReleaseBlueprintSkills = 4,
};

class FSMState : public std::enable_shared_from_this<FSMState> {
 public:
  explicit FSMState(AutomaticCombatStateID id) : stateID(id) {}
  virtual ~FSMState() = default;

  AutomaticCombatStateID ID() const { return stateID; }

  virtual void AddListener() {}
  virtual void RemoveListener() {}
  virtual bool CanEnter() { return false; }
  virtual void EnterState() { AddListener(); }
  virtual void InState() {}
  virtual void ExitState() { RemoveListener(); }

 protected:
  AutomaticCombatStateID stateID;
};

class AutomaticCombatIdleState : public FSMState {
 public:
  AutomaticCombatIdleState() : FSMState(AutomaticCombatStateID::Idle) {}
};

class ReleaseBlueprintSkillsState : public FSMState {
 public:
  ReleaseBlueprintSkillsState() : FSMState(AutomaticCombatStateID::ReleaseBlueprintSkills) {}
};

// Fires the carried tactical weapons at enemy units in a fixed order of preference, and
// healing weapons at a hurt own unit that asked for help.
class TacticalWeaponState : public FSMState {
 public:
  // The ammunition kinds.
  enum class AmmoType : std::int32_t {
    Terminator = 1,
    DecompositionBeam = 2,
    InterferenceBomb = 3,
    TreatmentArm = 4,
    PotentTreatment = 5,
    Splitter = 6,
    ShockBomb = 7,
  };
  // What the state reads of one ammunition carried into the battle.
  struct BattleAmmo {
    AmmoType type = AmmoType::Terminator;
    // The 1-based slot it is equipped in; 0 when in none.
    std::int32_t PosIndex = 0;
    // Left in this battle.
    std::int32_t BallteLastCount = 0;
    // Comma-separated unit kinds, most wanted first.
    std::string targetType;
  };

  TacticalWeaponState() : FSMState(AutomaticCombatStateID::TacticalWeapon) {}

  std::optional<BattleAmmo> ammo;
  bool canFire = false;
  bool needHelp = false;
  float shipHpRate = 0.0f;
  plat::Vector3 ammoTargetPos;

  bool CanEnter() override;
  void EnterState() override;
  // When armed and a weapon and a target are found: E_Automatic_TacticalWeapon with the
  // weapon's 0-based slot and the point, and disarmed.
  void InState() override;
  void ExitState() override;

  // The kinds to consider, most wanted first.
  std::vector<AmmoType> GetAmmoType() const;
  bool ChooseAmmos();
  bool ChooseTarget();
  // The findable defending unit whose kind comes first in the list; none for an empty list.
  static FightBehavior* GetFightBehavior(const std::string& targetType);
};

// Throws the attacking fleet's formations in one after the other.
class BattleshipState : public FSMState {
 public:
  // Seconds between two fleets thrown in.
  static constexpr float kThrowInterval = 1.5f;

  BattleshipState() : FSMState(AutomaticCombatStateID::Battleship) {}

  std::int32_t fleetIndex = 0;

  // Some formation of the attacking fleet still holds ships.
  bool CanEnter() override;
  void EnterState() override;
  // Announces the next formation holding ships (E_Automatic_Battleship) and goes on by
  // timer; a formation without ships is passed at the timer service's next pass.
  void ThrowInShips();
};
