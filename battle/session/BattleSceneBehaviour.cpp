/*
 * Drives a battle in fixed steps, live or from a record. FixedUpdate raises battleFrame, gathers
 * the actions due, runs them, then ticks the registered fighters with their weapons and the step
 * routines. Live commands wait in curFrameActions_ and are stamped with the next frame, so a
 * replay runs them at the same step. Much of the state is static and outlives the scene object, so
 * ClearScene must reset it between battles. A replay is prepared by initReplayBattle and stays
 * gated until StartReplay.
 */
#include "battle/session/BattleSceneBehaviour.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/ai/NoTargetStateRule.h"
#include "battle/ammo/AmmoAble.h"
#include "battle/session/BattleEndDigest.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleStepRoutines.h"
#include "battle/session/StateHash.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/UnitActions.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/UnitQueries.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Recognizers.h"
#include "platform/phys/GridIndex.h"
#include "battle/session/spawn/SpawnServices.h"
#include "platform/log/Log.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/sound/BGMManager.h"

namespace {

// Moves the queue's actions due at the frame (from the cursor on) to the end of the list.
template <class Queue>
void takeDue(const Queue& queue, std::size_t& cursor, std::int32_t frame,
             std::vector<std::shared_ptr<ReAction>>& into) {
  while (cursor < queue.size() && queue[cursor] && queue[cursor]->frame <= frame) into.push_back(queue[cursor++]);
  while (cursor < queue.size() && !queue[cursor]) ++cursor;
}

void switchMusic(BGMManager::BgmTag tag) {
  if (BGMManager* music = BGMManager::Instance()) music->switchBGM(tag);
}

// One failing action or entry is logged; the rest of the tick goes on, live and in replays.
template <class Work>
void guarded(const char* what, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    plat::log::error(std::string(what) + " err:" + error.what());
  } catch (...) {
    plat::log::error(std::string(what) + " err");
  }
}

}  // namespace

plat::sim::BattleClock& BattleSceneBehaviour::clock() {
  // One clock serves all battles; it is reset rather than replaced, so references to it stay
  // valid.
  static plat::sim::BattleClock battleClock(0.02f);
  return battleClock;
}

BuffArena& BattleSceneBehaviour::arena() {
  static BuffArena buffs;
  return buffs;
}

// Returns the live list, not a copy, so changes made through the reference change the battle.
std::vector<plat::Ref<FightBehavior>>& BattleSceneBehaviour::SideOf(const FightBehavior& unit) {
  return unit.IsAttacker() ? Attackers : Defenders;
}

std::vector<plat::Ref<FightBehavior>>& BattleSceneBehaviour::OtherSideOf(const FightBehavior& unit) {
  return unit.IsAttacker() ? Defenders : Attackers;
}

void BattleSceneBehaviour::PauseTime(bool pause) {
  // Units hear only real changes; a repeated call with the same value does not reach PauseSelf
  // again.
  if (pause == pauseTime_) return;
  pauseTime_ = pause;
  clock().setPaused(pause);
  for (auto* side : {&Attackers, &Defenders}) {
    // Walks by index and rereads the size, because PauseSelf may change the lists and would
    // invalidate an iterator.
    for (std::size_t i = 0; i < side->size(); ++i) {
      plat::Ref<FightBehavior> unit = (*side)[i];
      if (FightBehavior* alive = unit.get()) alive->PauseSelf(pause);
    }
  }
}

void BattleSceneBehaviour::AddCurAcion(std::shared_ptr<ReAction> action) {
  if (!action) return;
  // FixedUpdate raises battleFrame before it runs actions, so a command given at frame 41 runs in
  // step 42 and is stamped 42.
  action->frame = battleFrame + 1;
  action->timeOffset = clock().time() - recordStartTime;
  curFrameActions_.push_back(std::move(action));
}

void BattleSceneBehaviour::AddAndRecord(std::shared_ptr<ReAction> action) {
  if (!action) return;
  AddCurAcion(action);
  // The record gets the same object. It stamps the action again, with equal values, since neither
  // frame nor clock has moved in between.
  if (record) record->addReAction(std::move(action));
}

void BattleSceneBehaviour::PointFirePre(FightBehavior& target, std::int32_t uid) {
  Messenger::Broadcast(EGameEvent::E_SetFireTarget, &target.gameObject());
  // In a replay the fire action already comes from the record; adding it here would run it a
  // second time and lengthen the record. The broadcast above still goes out.
  if (inReplayMode) return;
  AddAndRecord(std::make_shared<PointFireReAction>(uid));
}

void BattleSceneBehaviour::AddFightInfo(plat::Behaviour& owner, FightInterface& tick) {
  // A tick is held once at most, so a second registration cannot make a fighter act twice in a
  // step.
  if (InFightInfo(tick)) return;
  // The casts are made once here, so the step loop need not repeat them. Either pointer is null
  // when the owner is not of that kind.
  fightInfo_.push_back({plat::Ref<plat::Behaviour>(owner), &tick, dynamic_cast<ArmerBehavior*>(&owner),
                        dynamic_cast<FightBehavior*>(&owner)});
}

void BattleSceneBehaviour::RemoveFightInfo(const FightInterface& tick) {
  auto it = std::find_if(fightInfo_.begin(), fightInfo_.end(), [&tick](const FightEntry& e) { return e.tick == &tick; });
  if (it == fightInfo_.end()) return;
  // During the step loop the entry is only blanked, because erasing would shift the later ones and
  // the loop would skip a fighter. FixedUpdate erases blanks after the loop.
  if (ticking_) {
    *it = FightEntry{};
  } else {
    fightInfo_.erase(it);
  }
}

bool BattleSceneBehaviour::InFightInfo(const FightInterface& tick) {
  // A blanked entry has a null tick and matches nothing, so a fighter removed during a step can
  // register again in that same step.
  return std::any_of(fightInfo_.begin(), fightInfo_.end(), [&tick](const FightEntry& e) { return e.tick == &tick; });
}

std::size_t BattleSceneBehaviour::FightInfoCount() {
  return std::size_t(std::count_if(fightInfo_.begin(), fightInfo_.end(), [](const FightEntry& e) { return e.tick; }));
}

void BattleSceneBehaviour::ClearScene() {
  // Comes first, while battleFrame and the unit lists still belong to the battle being cleared.
  BattleStepHashes::Flush();
  Attackers.clear();
  Defenders.clear();
  attackColonizeShip = nullptr;
  defenderColonizeShip = nullptr;
  fightInfo_.clear();
  curFrameActions_.clear();
  lastFrameActions_.clear();
  battleFrame = 0;
  inReplayMode = false;
  isOldPackage = false;
  replayGated_ = false;
  replayCursor_ = 0;
  computerCursor_ = 0;
  pauseTime_ = false;
  registrationBase_ = 0;
  FlagShip = nullptr;
  recordStartTime = 0.0f;
  record.reset();
  BattleStepRoutines::Clear();
  arena().Clear();
  clock().Reset();
  // PauseTime moves pauseTime_ and the clock's pause together, so both are reset here. With only
  // the flag reset, the clock would stay paused and PauseTime(false) would return early without
  // releasing it.
  clock().setPaused(false);
}

void BattleSceneBehaviour::startBattle() {
  BattleEndDigest::Open(inReplayMode);
  BattleStepHashes::Restart();
  switchMusic(BGMManager::BgmTag::battleBGM);
  battleFrame = 0;
  clock().Reset();
  if (inReplayMode) return;
  // Read after the clock's reset, since the time offsets of recorded actions are measured from
  // this value.
  recordStartTime = clock().time();
  if (!record) return;
  if (BattleManager::InAtkFleet()) {
    std::int8_t defend = sideFormationType(false);
    std::int8_t attacker = sideFormationType(true);
    // Recorded but not queued, so it has no effect on the live battle. initReplayBattle looks for
    // this action at the front of the list, so it has to be recorded before any command.
    record->addReAction(std::make_shared<FormationTypeAction>(defend, attacker));
  }
}

void BattleSceneBehaviour::endBattle() {
  // A battle that ends while paused is released here, so that its remaining units do not stay
  // paused.
  PauseTime(false);
  switchMusic(BGMManager::BgmTag::None);
  FlagShip = nullptr;
  // The SlgMap layer is left open; any other layer is closed with the battle.
  if (DUIManager* layers = DUIManager::Instance(); layers && layers->curTag != DUIManager::UiTag::SlgMap) {
    layers->switchTo(DUIManager::UiTag::None);
  }
}

void BattleSceneBehaviour::initReplayBattle(std::shared_ptr<BattleRecord> replay) {
  // Cleared first: clearing puts the groups back where the scene has them, and the
  // record's leading formation types then place them for the replay.
  clearBattleScene();
  isOldPackage = false;
  record = std::move(replay);
  std::size_t cursor = 0;
  if (record && !record->actions.empty() && record->actions.front() &&
      record->actions.front()->type == FormationTypeAction::kType) {
    std::shared_ptr<ReAction> formation = record->actions.front();
    // The formation action runs right here, so the cursor starts at 1 and the first step does not
    // run it again.
    cursor = 1;
    guarded("replay action", [&] { formation->replayAction(); });
  }
  if (record) {
    for (std::size_t i = cursor; i < record->actions.size(); ++i) {
      // A single fleet jump action anywhere after the leading formation entry is enough to mark
      // the record as an old package.
      if (record->actions[i] && record->actions[i]->type == FleetJumpReAction::kType) isOldPackage = true;
    }
  }
  replayCursor_ = cursor;
  computerCursor_ = 0;
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  switchMusic(BGMManager::BgmTag::battleBGM);
  inReplayMode = true;
  // Keeps FixedUpdate from stepping until StartReplay, so the prepared scene can be shown without
  // using up frames.
  replayGated_ = true;
}

void BattleSceneBehaviour::StartReplay() {
  BattleEndDigest::Open(true);
  BattleStepHashes::Restart();
  replayGated_ = false;
  // The first step after this runs frame 1, the lowest frame that recording stamps on an action.
  battleFrame = 0;
  clock().Reset();
}

void BattleSceneBehaviour::Awake() {
  current = this;
  NoTargetStateRule::Install();
  // Weapons fire their shots through the projectiles from the first battle scene on.
  AmmoAble::InstallLaunch();
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_BattleStart, this, &BattleSceneBehaviour::startBattle));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_BattleEnd, this, &BattleSceneBehaviour::endBattle));
  BindGroups();
  // The player's pinch on the battle scene reaches OnPinch on this object.
  plat::EnsureGesture<plat::PinchRecognizer>(gameObject(), "OnPinch");
  installPhysicsGate();
  unitIndex_ = std::make_shared<plat::phys::GridIndex>(plat::Engine::current().physicsWorld(),
                                                       UnitQueries::settings().cellSize);
  const UnitQueries::Settings& use = UnitQueries::settings();
  // Contact pairs come from the index only when both useIndex and indexContacts are set. The
  // settings are read here, so later changes to these flags do not reach this index by themselves.
  unitIndex_->setContactPairs(use.useIndex && use.indexContacts, use.checkContactPairs);
}

// Null when no driver is alive, so callers need a way to work without the index.
plat::phys::GridIndex* BattleSceneBehaviour::unitIndex() {
  BattleSceneBehaviour* driver = current.get();
  return driver ? driver->unitIndex_.get() : nullptr;
}

void BattleSceneBehaviour::OnDestroy() {
  for (const auto& handle : listeners_) Messenger::RemoveListener(handle);
  listeners_.clear();
  removePhysicsGate();
  unitIndex_.reset();
  // Another driver's Awake may already have put itself here, and that one must not be cleared.
  if (current.get() == this) current = nullptr;
}

bool BattleSceneBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<BattleSceneBehaviour> table{{"OnPinch", &BattleSceneBehaviour::OnPinch}};
  // Names missing from the table go on to the base class.
  return table.Invoke(*this, method, gesture) || Behaviour::ReceiveGesture(method, gesture);
}

void BattleSceneBehaviour::installPhysicsGate() {
  plat::Engine& engine = plat::Engine::current();
  // The hook found here is kept, both to be called from the gate and to be put back by
  // removePhysicsGate.
  plainPhysics_ = engine.hooks().physics;
  // Battle bodies move only in steps the tick ran; outside a battle the world runs as before.
  engine.hooks().physics = [plain = plainPhysics_](plat::Engine& running) {
    bool battle = BattleManager::sceneState == BattleState::BATTLE_READY ||
                  BattleManager::sceneState == BattleState::BATTLE_IN_BATTLE;
    // The flag is consumed on every call, outside battles too, so one tick allows one physics run.
    // A paused step sets no flag, and the bodies hold still with it.
    bool ran = std::exchange(tickRan_, false);
    if (battle && !ran) return;
    if (plain) plain(running);
  };
  gateInstalled_ = true;
}

void BattleSceneBehaviour::removePhysicsGate() {
  if (!gateInstalled_) return;
  plat::Engine::current().hooks().physics = plainPhysics_;
  plainPhysics_ = nullptr;
  gateInstalled_ = false;
}

void BattleSceneBehaviour::FixedUpdate() {
  // Stands before the early return, so what the last step left is flushed even when this one is
  // paused or gated.
  BattleStepHashes::Flush();
  if (pauseTime_ || !BattleManager::InBattle() || replayGated_) return;
  // Kept in a local because an action or a fighter may clear the scene during the step, which sets
  // battleFrame back to 0.
  const std::int32_t step = ++battleFrame;
  clock().Advance();
  tickRan_ = true;
  lastFrameActions_.clear();
  if (inReplayMode) {
    // Takes overdue actions as well as those of this frame. With frames 1, 1 and 3 in the record,
    // step 1 takes two, step 2 none and step 3 the last.
    if (record) takeDue(record->actions, replayCursor_, battleFrame, lastFrameActions_);
    // Nothing issues commands in a replay; one queued all the same runs after the record's.
    lastFrameActions_.insert(lastFrameActions_.end(), curFrameActions_.begin(), curFrameActions_.end());
    curFrameActions_.clear();
  } else {
    // The list was just cleared, so the swap leaves the command queue empty. Commands given while
    // this step runs land there and wait for the next step.
    lastFrameActions_.swap(curFrameActions_);
    if (BattleManager::battleMode == BattleType::EVP && record) {
      // Marks where the player's commands end, so the filter below touches only computer actions.
      // A copied command is the same object in both parts and must survive in the first. With two
      // commands and three due computer actions, one of them a copy, four remain.
      const auto players = std::ptrdiff_t(lastFrameActions_.size());
      takeDue(record->computerActions, computerCursor_, battleFrame, lastFrameActions_);
      // The player's own commands copied there for saving run from the command queue only.
      const BattleRecord& saved = *record;
      lastFrameActions_.erase(std::remove_if(lastFrameActions_.begin() + players, lastFrameActions_.end(),
                                             [&saved](const auto& action) { return saved.IsCopiedCommand(*action); }),
                              lastFrameActions_.end());
    }
  }
  for (std::size_t i = 0; i < lastFrameActions_.size(); ++i) {
    // The pointer is copied because the action may clear the scene, which empties this list while
    // the action is still running.
    std::shared_ptr<ReAction> action = lastFrameActions_[i];
    guarded("replay action", [&] { action->replayAction(); });
  }
  ticking_ = true;
  // The size is read again on each pass, so a fighter registered during the loop is ticked in this
  // same step.
  for (std::size_t i = 0; i < fightInfo_.size(); ++i) {
    // Read by field, not copied: the list may grow (and move) during the tick.
    FightInterface* tick = fightInfo_[i].tick;
    if (!tick) continue;
    plat::Behaviour* owner = fightInfo_[i].owner.get();
    if (!owner || owner->destroying()) continue;
    ArmerBehavior* armed = fightInfo_[i].armed;
    guarded("fight update", [&] {
      tick->C_FixedUpdate();
      // The fighter's own update may have destroyed it, in which case its weapons must not fire.
      // An exception in the update also skips them, but the next fighter still gets its turn.
      if (!armed || armed->destroying()) return;
      for (std::size_t w = 0; w < armed->weapons.size(); ++w) {
        if (WeaponBehaviour* live = armed->weapons[w].get()) live->OnFire();
      }
    });
  }
  ticking_ = false;
  // Removals of this step leave in one stable pass.
  std::erase_if(fightInfo_, [](const FightEntry& e) { return !e.tick; });
  // Runs after all fighters have moved and removed entries are gone, so the routines see the
  // finished state of the step.
  BattleStepRoutines::RunStep();
  // A step that cleared its battle (a replay's end marker) leaves nothing of it to hash.
  if (battleFrame == step) BattleStepHashes::Due(battleFrame);
}
