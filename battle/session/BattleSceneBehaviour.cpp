#include "battle/session/BattleSceneBehaviour.h"

#include <algorithm>

#include "battle/session/BattleManager.h"
#include "battle/session/UnitActions.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "battle/units/ArmerBehavior.h"

plat::sim::BattleClock& BattleSceneBehaviour::clock() {
  static plat::sim::BattleClock battleClock(0.02f);
  return battleClock;
}

BuffArena& BattleSceneBehaviour::arena() {
  static BuffArena buffs;
  return buffs;
}

std::vector<plat::Ref<FightBehavior>>& BattleSceneBehaviour::SideOf(const FightBehavior& unit) {
  return unit.IsAttacker() ? Attackers : Defenders;
}

std::vector<plat::Ref<FightBehavior>>& BattleSceneBehaviour::OtherSideOf(const FightBehavior& unit) {
  return unit.IsAttacker() ? Defenders : Attackers;
}

void BattleSceneBehaviour::PauseTime(bool pause) {
  if (pause == pauseTime_) return;
  pauseTime_ = pause;
  clock().setPaused(pause);
  for (auto* side : {&Attackers, &Defenders}) {
    for (std::size_t i = 0; i < side->size(); ++i) {
      plat::Ref<FightBehavior> unit = (*side)[i];
      if (FightBehavior* alive = unit.get()) alive->PauseSelf(pause);
    }
  }
}

void BattleSceneBehaviour::AddCurAcion(std::shared_ptr<ReAction> action) {
  if (!action) return;
  action->frame = battleFrame + 1;
  action->timeOffset = clock().time() - recordStartTime;
  curFrameActions_.push_back(std::move(action));
}

void BattleSceneBehaviour::AddAndRecord(std::shared_ptr<ReAction> action) {
  if (!action) return;
  AddCurAcion(action);
  if (record) record->addReAction(std::move(action));
}

void BattleSceneBehaviour::PointFirePre(FightBehavior& target, std::int32_t uid) {
  Messenger::Broadcast(EGameEvent::E_SetFireTarget, &target.gameObject());
  if (inReplayMode) return;
  AddAndRecord(std::make_shared<FocusFireAction>(uid, &target));
}

void BattleSceneBehaviour::AddFightInfo(plat::Behaviour& owner, FightInterface& tick) {
  if (InFightInfo(tick)) return;
  fightInfo_.push_back({plat::Ref<plat::Behaviour>(owner), &tick});
}

void BattleSceneBehaviour::RemoveFightInfo(const FightInterface& tick) {
  auto it = std::find_if(fightInfo_.begin(), fightInfo_.end(), [&tick](const FightEntry& e) { return e.tick == &tick; });
  if (it == fightInfo_.end()) return;
  if (ticking_) {
    *it = FightEntry{};
  } else {
    fightInfo_.erase(it);
  }
}

bool BattleSceneBehaviour::InFightInfo(const FightInterface& tick) {
  return std::any_of(fightInfo_.begin(), fightInfo_.end(), [&tick](const FightEntry& e) { return e.tick == &tick; });
}

std::size_t BattleSceneBehaviour::FightInfoCount() {
  return std::size_t(std::count_if(fightInfo_.begin(), fightInfo_.end(), [](const FightEntry& e) { return e.tick; }));
}

void BattleSceneBehaviour::ClearScene() {
  Attackers.clear();
  Defenders.clear();
  attackColonizeShip = nullptr;
  defenderColonizeShip = nullptr;
  fightInfo_.clear();
  curFrameActions_.clear();
  lastFrameActions_.clear();
  battleFrame = 0;
  inReplayMode = false;
  pauseTime_ = false;
  recordStartTime = 0.0f;
  record.reset();
  arena().Clear();
  clock().Reset();
  clock().setPaused(false);
}

void BattleSceneBehaviour::Awake() { current = this; }

void BattleSceneBehaviour::OnDestroy() {
  if (current.get() == this) current = nullptr;
}

void BattleSceneBehaviour::FixedUpdate() {
  if (pauseTime_ || !BattleManager::InBattle()) return;
  ++battleFrame;
  clock().Advance();
  lastFrameActions_.clear();
  lastFrameActions_.swap(curFrameActions_);
  for (std::size_t i = 0; i < lastFrameActions_.size(); ++i) {
    std::shared_ptr<ReAction> action = lastFrameActions_[i];
    action->replayAction();
  }
  ticking_ = true;
  for (std::size_t i = 0; i < fightInfo_.size(); ++i) {
    FightEntry entry = fightInfo_[i];
    plat::Behaviour* owner = entry.owner.get();
    if (!entry.tick || !owner || owner->destroying()) continue;
    entry.tick->C_FixedUpdate();
    auto* armed = dynamic_cast<ArmerBehavior*>(owner);
    if (!armed || armed->destroying()) continue;
    for (std::size_t w = 0; w < armed->weapons.size(); ++w) {
      plat::Ref<WeaponBehaviour> weapon = armed->weapons[w];
      if (WeaponBehaviour* live = weapon.get()) live->OnFire();
    }
  }
  ticking_ = false;
  std::erase_if(fightInfo_, [](const FightEntry& e) { return !e.tick; });
}
