#pragma once
// The battle scene driver: the battle-wide state units read (the two sides, the tick list,
// the colonize ships, the replay, pause and HP switches), the battle clock and buff arena,
// the queue of commands for the next frame, the step, the start of a battle and of a
// replay, clearing, the camera operations of the battle view and spawning the sides.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/session/BattleRecord.h"
#include "battle/session/BuffArena.h"
#include "battle/session/ReAction.h"
#include "battle/units/FightInterface.h"
#include "core/Messenger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Vector3.h"
#include "platform/sim/BattleClock.h"

namespace plat::phys {
class GridIndex;
}

class ArmerBehavior;
class FightBehavior;
class GroupBehaviour;
class ShipBehaviour;
struct SharedLayout;

class BattleSceneBehaviour : public plat::Behaviour {
 public:
  // One entry of the tick list: the object that ticks, and its tick.
  struct FightEntry {
    plat::Ref<plat::Behaviour> owner;
    FightInterface* tick = nullptr;
    // The owner as an armed unit (its weapons fire after its tick), found once on adding.
    ArmerBehavior* armed = nullptr;
    // The owner as a unit (the state hash reads it every step), found once on adding.
    FightBehavior* unit = nullptr;
  };

  // The running driver, or none.
  static inline plat::Ref<BattleSceneBehaviour> current;
  // Incremented at the start of every tick; 0 after clearing.
  static inline std::int32_t battleFrame = 0;
  static inline bool inReplayMode = false;
  // The visibility last asked for the units' info labels.
  static inline bool isShowHP = false;
  static inline std::vector<plat::Ref<FightBehavior>> Attackers;
  static inline std::vector<plat::Ref<FightBehavior>> Defenders;
  // The two sides' colonize ships in the scene, or none.
  static inline plat::Ref<plat::Behaviour> attackColonizeShip;
  static inline plat::Ref<plat::Behaviour> defenderColonizeShip;
  // The record being written, or none.
  static inline std::shared_ptr<BattleRecord> record;
  // The physics-clock time at which the battle record started.
  static inline float recordStartTime = 0.0f;
  // The replayed record holds fleet jumps (its attackers come in through them).
  static inline bool isOldPackage = false;
  // The camera is zoomed in closer than the jump view.
  static inline bool ViewModel = false;
  // The piloted flagship in the scene, or none; dropped when the battle ends.
  static inline plat::Ref<FightBehavior> FlagShip;
  // The flagship may be piloted (reply 3211; cleared when it dies).
  static inline bool IsDriveShipUseable = false;
  // Camera pitch and distance of the jump view and of the tactical-weapon view.
  static inline float JUMP_PITCH = 2.5f;
  static inline float JUMP_DISTANCE = 14.0f;
  static inline float THROW_IN_AMMO = 35.5f;
  static inline float THROW_IN_AMMO_DISTANCE = 8.0f;

  // Set with the scene: where stations stand and jumping ships turn to; one group per
  // formation slot of the attacking player; the reinforcement groups made at run time;
  // the parents of the side-by-side groups (defender, attacker) and of the show groups;
  // the camera anchors of the battle screens.
  plat::Ref<plat::GameObject> colonizeshipPoint;
  std::vector<plat::Ref<GroupBehaviour>> attackFleets;
  std::vector<plat::Ref<GroupBehaviour>> supporters;
  plat::Ref<plat::GameObject> ava_L;
  plat::Ref<plat::GameObject> ava_R;
  plat::Ref<plat::GameObject> attackers_showPoint;
  plat::Ref<plat::GameObject> slg_ava_view;
  plat::Ref<plat::GameObject> colon_atk;
  // The groups found below ava_L, ava_R and attackers_showPoint when the driver woke.
  std::vector<plat::Ref<GroupBehaviour>> ava_defenders;
  std::vector<plat::Ref<GroupBehaviour>> ava_attackers;
  std::vector<plat::Ref<GroupBehaviour>> show_attackers;
  // Finds the groups below the three anchors (inactive ones too) and keeps the authored
  // positions of the side-by-side ones; run when the driver wakes, again once a scene
  // sets its anchors later.
  void BindGroups();

  static plat::sim::BattleClock& clock();
  static BuffArena& arena();
  // The running driver's index of the world's colliders for the units' queries, or none.
  static plat::phys::GridIndex* unitIndex();
  // The holder's side.
  static std::vector<plat::Ref<FightBehavior>>& SideOf(const FightBehavior& unit);
  static std::vector<plat::Ref<FightBehavior>>& OtherSideOf(const FightBehavior& unit);
  // No defending colonize ship in the scene.
  static bool SLGBattle() { return !defenderColonizeShip; }

  static bool PauseTime() { return pauseTime_; }
  // A new value is stored, stops or restarts the battle clock and goes to PauseSelf of every
  // unit of the attacking and then the defending side; the same value does nothing.
  static void PauseTime(bool pause);

  // Queues the action for the next tick (frame battleFrame + 1).
  static void AddCurAcion(std::shared_ptr<ReAction> action);
  // Queues the action and appends it to the record when one is written.
  static void AddAndRecord(std::shared_ptr<ReAction> action);
  // A focus-fire order on the target: E_SetFireTarget with its object, then (unless
  // replaying) the action with the uid recorded and queued.
  static void PointFirePre(FightBehavior& target, std::int32_t uid);
  // The actions the tick in progress (or the last one) carried out.
  static const std::vector<std::shared_ptr<ReAction>>& lastFrameActions() { return lastFrameActions_; }

  // The tick list: each object joins once; one leaving during a tick leaves a gap that the
  // tick skips and closes at its end.
  static void AddFightInfo(plat::Behaviour& owner, FightInterface& tick);
  static void RemoveFightInfo(const FightInterface& tick);
  static bool InFightInfo(const FightInterface& tick);
  static std::size_t FightInfoCount();
  // The tick list as it stands (gaps of a running tick included).
  static const std::vector<FightEntry>& fightInfo() { return fightInfo_; }

  // Sides, tick list and queues forgotten, buffs freed, clock and frame back to 0, replay
  // and pause off, the record dropped: the process as before any battle.
  static void ClearScene();

  // --- Battles and replays ----------------------------------------------------------
  // E_BattleStart: the frame and the battle clock back to 0, the record's start time, and
  // for an attack-fleet battle the formation types recorded (not queued).
  void startBattle();
  // E_BattleEnd: pause off, music off, the flagship dropped.
  void endBattle();
  // Takes the record for replaying: the scene is cleared, a leading formation-type action
  // runs now (and not again), fleet jumps mark isOldPackage, the session is in battle and
  // replay mode on. The tick stays shut until StartReplay.
  void initReplayBattle(std::shared_ptr<BattleRecord> replay);
  // The replay screen has spawned the sides: the frame and clock back to 0, the tick opens.
  static void StartReplay();
  // The replay's sides are spawned and its tick waits for StartReplay.
  static bool ReplayGated() { return replayGated_; }
  // Empties the scene: groups, effects, the flagship, both sides and stations, every unit
  // object; a failure on the way is logged "clear err" and the objects tagged "0" and "1"
  // still go. Registration numbers restart and idle battle-pool copies are destroyed.
  void clearBattleScene();
  // The collider registration numbers the battle's clearing found taken by what was in
  // the world before it (the home scene, say): a battle's own colliders are numbered
  // from this on. 0 until a clearing and after ClearScene.
  static std::uint32_t RegistrationBase() { return registrationBase_; }
  // Renumbers the world's colliders (Physics::ResetRegistration) and takes the base from them.
  static void RestartRegistration();
  // Destroys every scene object carrying the tag.
  static void DestoryFightObj(std::string_view tag);
  // Hands the battle effects back in slices of the pool limit, 0.1 s apart.
  void StartClearEffects();

  // --- Camera and labels ------------------------------------------------------------
  void lookatAttacker();
  void SetToNeedView(bool isJumpView);
  void SetCameraToFarest(bool isJumpView);
  void SetCameraPosAndRotation(const plat::Vector3& pos, float offset);
  void OnPinch(const plat::Gesture& gesture);
  void ShowFightInfo(bool isAttacker, bool show);
  void ShowAllFightInfo(bool show);
  // False with the warning "flagship_destroyed" when the flagship is in the scene and dead.
  static bool CheckCanJumpFlagShip();

  // --- Spawning the sides -----------------------------------------------------------
  // Clears the scene, spawns both sides by the battle's mode and shape, starts a new record.
  void battleReady();
  void initAttacker();
  void initDefender();
  void Attack();
  void Defend();
  void initAttack_Editor();
  void initDefend_Editor();
  void initAVA_Attacker();
  void initAVA_Defender();
  void initShow_Attacker();
  void ChangeFormationList(std::int8_t defender, std::int8_t attacker);
  void PlaceFormation(bool isAttacker, std::int8_t type);
  void InitColonizeShipEffect();
  void SetDestructionLaser(bool isAttack, std::int32_t effectSid);
  void SetEffect(bool isAttack, std::int32_t type);
  // The replay screen's spawn of a replayed battle by its kind (0 fleets on both sides,
  // 1 stations on both, 2 fleets against a station, 3 a station against fleets); the
  // defender's groups of kind 3 are placed for its formation type as the live battle did.
  void SpawnReplaySides(std::int32_t slgType, bool onStrategicMap);
  // Shows another player's colonize layout as the defending side; nothing of it fights.
  // False, after the warning, when the layout's station row does not exist.
  bool ShareReady(const SharedLayout& layout);
  // The layout as ShareReady shows it: of the first 64 units of each kind those at a finite
  // position whose row exists (a second turret on a slot or refinery of a type is dropped), ship
  // levels turned into equipment levels (level / 20 + 1); every skip is logged.
  static SharedLayout CheckSharedLayout(const SharedLayout& layout);

  void Awake() override;
  void OnDestroy() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;


  // While a battle runs and is not paused: the frame and the clock move one step, the due
  // actions run in order, then every entry of the tick list by index (entries added on the
  // way included) runs its tick and, for an armed unit, right after it its weapons' fire checks.
  void FixedUpdate() override;

 private:
  static inline bool pauseTime_ = false;
  static inline bool ticking_ = false;
  static inline std::vector<FightEntry> fightInfo_;
  static inline std::vector<std::shared_ptr<ReAction>> curFrameActions_;
  static inline std::vector<std::shared_ptr<ReAction>> lastFrameActions_;
  void restoreGroupPositions();
  void installPhysicsGate();
  void removePhysicsGate();
  plat::Routine ClearEffects();
  void spawnStation(bool attacker);
  // Takes the side's station and the units it brought out of the scene, then spawns it anew.
  void rebuildStation(bool attacker);
  void spawnAva(bool attacker);

  static inline bool replayGated_ = false;
  static inline std::uint32_t registrationBase_ = 0;
  // The tick ran in the fixed step under way (the physics gate reads and resets it).
  static inline bool tickRan_ = false;
  std::function<void(plat::Engine&)> plainPhysics_;
  bool gateInstalled_ = false;
  // The driver's own registrations; a copy of the object makes its own when it wakes.
  std::vector<Messenger::Handle> listeners_;
  // The authored local positions of the side-by-side groups, restored by clearing.
  std::vector<std::pair<plat::Ref<GroupBehaviour>, plat::Vector3>> authoredPositions_;
  // Made as the driver wakes (cell size from UnitQueries::settings()), emptied by clearing.
  std::shared_ptr<plat::phys::GridIndex> unitIndex_;
  // The next record entry a replay plays.
  static inline std::size_t replayCursor_ = 0;
  static inline std::size_t computerCursor_ = 0;
};
