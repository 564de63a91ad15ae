#pragma once
// The battle scene driver in its least form: the battle-wide state units read (the two
// sides, the tick list, the colonize ships, the replay, pause and HP switches), the battle
// clock and buff arena, the queue of commands for the next frame, and the step.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/session/BattleRecord.h"
#include "battle/session/BuffArena.h"
#include "battle/session/ReAction.h"
#include "battle/units/FightInterface.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/sim/BattleClock.h"

class FightBehavior;

class BattleSceneBehaviour : public plat::Behaviour {
 public:
  // One entry of the tick list: the object that ticks, and its tick.
  struct FightEntry {
    plat::Ref<plat::Behaviour> owner;
    FightInterface* tick = nullptr;
  };

  // The running driver, or none.
  static inline plat::Ref<BattleSceneBehaviour> current;
  // Incremented at the start of every tick; 0 after clearing.
  static inline std::int32_t battleFrame = 0;
  static inline bool inReplayMode = false;
  // The visibility last asked for the units' info labels.
  static inline bool isShowHP = false;
  // The piloted flagship may be used (reply 3211).
  static inline bool IsDriveShipUseable = false;
  static inline std::vector<plat::Ref<FightBehavior>> Attackers;
  static inline std::vector<plat::Ref<FightBehavior>> Defenders;
  // The two sides' colonize ships in the scene, or none.
  static inline plat::Ref<plat::Behaviour> attackColonizeShip;
  static inline plat::Ref<plat::Behaviour> defenderColonizeShip;
  // The record being written, or none.
  static inline std::shared_ptr<BattleRecord> record;
  // The physics-clock time at which the battle record started.
  static inline float recordStartTime = 0.0f;

  static plat::sim::BattleClock& clock();
  static BuffArena& arena();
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
  // and pause off.
  static void ClearScene();

  void Awake() override;
  void OnDestroy() override;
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
};
