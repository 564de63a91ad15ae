#pragma once
// The player-piloted flagship: an armed unit of the attacking side whose own AI is off,
// driven by a state machine of drive modes (jump-in, manual, auto, turn-round, dead).
// The pilot's controls reach it by event-bus events (cannon fire and stop, missile
// fire); the piloting panel gives it the cockpit (stick, sight, boost, locks). Its
// energy refills on game time, also while the battle is paused. Nothing of it is
// recorded for replays.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flagship/DriveShipCockpit.h"
#include "battle/units/ArmerBehavior.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Ray.h"
#include "platform/phys/Contacts.h"

class DriveShipState;
class DriveShipJumpInState;
class DriveShipManualState;
class DriveShipAutoState;
class DriveShipTurnRoundState;
class DriveShipDeadState;

class DriveShip : public ArmerBehavior, public plat::phys::ContactReceiver {
 public:
  enum class DriveMode : std::int32_t { None = 0, JumpIn = 1, Manual = 2, Auto = 3, TurnRound = 4, Dead = 5 };
  // "None", "JumpIn", ... for logs and the demo.
  static const char* ModeName(DriveMode mode);

  DriveShip();
  ~DriveShip() override;
  DriveShip(const DriveShip& other);
  DriveShip& operator=(const DriveShip&) = delete;

  // --- Tuning (the template may set other values) -----------------------------------
  float MaxXAngle = 60.0f;  // pitch limit, from the settings' camera angle at creation
  float MaxZAngle = 45.0f;  // roll at full sideways stick
  float JumpSpeed = 20.0f;  // units per second during the jump-in
  float LockDistance = 15.0f;
  float LockRadius = 1.0f;
  std::string BrokenTexture = "flagship_broken";
  std::string MeshRootName = "Flagships_1";
  std::string BoneRootName = "ship_bone_01";

  // The on-screen sight mark, used while no cockpit gives one (tests, tools).
  plat::Ref<plat::GameObject> sightMark;

  // The record's ship kind, or 0 without a ship record.
  std::int32_t ShipKind() const;
  bool IsFlagship() const { return ShipKind() == Ship::KIND_FLAG; }

  // --- Modes ------------------------------------------------------------------------
  DriveMode Mode() const { return mode_; }
  // The only way to change mode: the same mode does nothing; else the current state's
  // exit, the new mode, the new state's entry.
  void SwitchDriveState(DriveMode mode);

  // The panel's side of piloting; kept weakly.
  void SetCockpit(const std::shared_ptr<DriveShipCockpit>& cockpit);
  // Held by the caller for the whole call: a listener it runs may close the panel.
  std::shared_ptr<DriveShipCockpit> Cockpit() const { return cockpit_.lock(); }

  // --- Piloting ---------------------------------------------------------------------
  // The ship's LockSpeed x 7.5 / 3.14: the turn rate of manual piloting (deg/s).
  float RotateSpeed() const;
  // The ship's speed plus the cockpit's boost.
  float DriveShipSpeed() const;
  // From the main camera through the sight's screen point (UI camera, depth 0); without
  // camera or sight, the flagship's own forward ray.
  plat::Ray GetSightRay() const;
  // The sight's screen point as the UI camera that renders it sees it, depth 0; the main
  // camera's view of a plain scene mark; none without a sight.
  bool SightScreenPoint(plat::Vector3& screen) const;

  // --- Weapons and energy -----------------------------------------------------------
  const std::vector<plat::Ref<WeaponBehaviour>>& GetMissileWeaponList() const { return m_MissileWeaponList; }
  const std::vector<plat::Ref<WeaponBehaviour>>& GetCannonWeaponList() const { return m_CannonWeaponList; }
  // The missiles left per launcher (the flagship's own copy of the row's counts).
  const std::vector<std::int32_t>& MissilesLeft() const { return missilesLeft_; }
  float CurrentEnergy() const;
  float EnergyCapacity() const;
  void OnCannonFire();
  void OnCannonStopFire();
  // index 1 to 3.
  void OnMissileFire(std::int32_t index);
  void OnHpChange(float current, Ship* ship);
  // The end event of the first clip: trigger "BackDefault", then Manual.
  void OnTurnRoundAnimEnd();

  // --- Unit overrides ---------------------------------------------------------------
  Fightable* GetFightable() const override { return ship(); }
  bool CanBeFind() const override { return mode_ == DriveMode::Manual; }
  void StartFire() override {}
  bool SetTarget(FightBehavior* unit, bool ignoreCanBeSelected) override;
  void ResetTarget(FightBehavior* /*unit*/) override {}
  // The armed unit's set-up, then the cannon (type 1) and missile (type 3) lists, the
  // missiles left, and full life.
  void BattleInit() override;
  void DieHandler() override;
  void C_Awake() override;
  void C_Start() override;
  void C_OnEnable() override;
  void C_OnDisable() override;
  void C_Destroy() override;
  // Buffs, then the current state's step (the own AI is off).
  void C_FixedUpdate() override;
  void AddBattleListener() override;
  void RemoveBattleListener() override;
  // The first touch of the flagship's box collider (on only in Manual).
  void OnCollisionEnter(const plat::phys::Collision& collision) override;
  // "OnTurnRoundAnimEnd" from the first clip's end event.
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

  // The damage look now playing: "phase1" ... "phase3", or empty.
  std::string CurrentBrokenPhase() const;
  // States, for the panel and tests.
  DriveShipManualState& ManualState() const { return *m_DriveShipManualState; }
  DriveShipTurnRoundState& TurnRoundState() const { return *m_DriveShipTurnRoundState; }

  static constexpr std::int32_t kLockLayerMask = 1 << 17;

 private:
  plat::Routine AddEnergy();

  DriveMode mode_ = DriveMode::None;
  std::weak_ptr<DriveShipCockpit> cockpit_;
  DriveShipState* m_CurrentState = nullptr;
  std::unique_ptr<DriveShipJumpInState> m_DriveShipJumpInState;
  std::unique_ptr<DriveShipManualState> m_DriveShipManualState;
  std::unique_ptr<DriveShipAutoState> m_DriveShipAutoState;
  std::unique_ptr<DriveShipTurnRoundState> m_DriveShipTurnRoundState;
  std::unique_ptr<DriveShipDeadState> m_DriveShipDeadState;
  std::vector<plat::Ref<WeaponBehaviour>> m_CannonWeaponList;
  std::vector<plat::Ref<WeaponBehaviour>> m_MissileWeaponList;
  std::vector<std::int32_t> missilesLeft_;
  std::array<plat::Ref<plat::GameObject>, 3> m_BrokenEffectParticleObjectList;
  plat::Ref<plat::GameObject> m_CurrentPlayingBrokenEffectObject;
  plat::RoutineHandle energyRoutine_;
  Messenger::Subscription cannonFire_, cannonStop_, missileFire_, hpChange_;
  bool listening_ = false;
};
