/*
 * Keeps the buffs of one unit in two sets, its own and the guard ones, each holding one list per
 * buff class. Adding a buff checks admission, creates it and files it in its class list, where the
 * row's sameHanle decides whether it replaces or joins the earlier ones. Step then ends expired
 * buffs, starts delayed ones and steps the rest. Destroying or stepping a buff can call back into
 * this manager, so lists are emptied before their buffs are destroyed and stay allocated until a
 * running walk is over.
 */
#include "battle/buffs/BattleBuffMgr.h"

#include <algorithm>

#include "battle/buffs/BlueMapBuffs.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/GuardReleaseBuffs.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/buffs/StationSkillBuffs.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"

namespace {

BuffList* find(BattleBuffMgr::BuffSet& set, std::int32_t classId) {
  for (auto& entry : set) {
    if (entry.classId == classId) return entry.list.get();
  }
  return nullptr;
}

// The delayed start of the station bonus buffs: the delay's test and the start.
template <class T>
bool TryStart(BattleBuff& buff, float clock) {
  // The class id is compared first, which is what makes the static_cast below valid.
  if (buff.classId() != T::kClassId) return false;
  auto& bonus = static_cast<T&>(buff);
  // The delay must be strictly exceeded: with a start time of 3 and creation at 10, nothing
  // happens at 13.0, but 13.1 starts it. A start time of 0 is never started from here.
  if (bonus.isInit || !(bonus.StartTime() > 0.0f) || !(bonus.StartTime() < clock - bonus.CreateTime)) return false;
  bonus.InitBuff();
  return true;
}

}  // namespace

BattleBuffMgr::BattleBuffMgr(FightBehavior& holder) : mHolder(holder) {}

bool BattleBuffMgr::CanAddBuf(std::int32_t type) {
  // Only types 0 to 27 can be refused; everything outside that range is admitted unchecked.
  if (type > 27 || type < 0) return true;
  FightBehavior* holder = mHolder.get();
  if (!holder) return true;
  // These types are refused while the holder has a ShuttleBuff or an active BlueMapSpeedUp. In the
  // second case the check has a side effect, as it triggers the speed-up's extra buffs, so it
  // should be called once per attempted add.
  if (type == 4 || type == 10 || type == 11 || type == 27) {
    if (holder->HasBuff<ShuttleBuff>()) return false;
    if (auto* speedUp = holder->GetAttrib<BlueMapSpeedUp>(); speedUp && speedUp->IsActive()) {
      speedUp->TriggerExtrtaBuff();
      return false;
    }
    return true;
  }
  if (type == 13) return holder->EnableHiding() && holder->canHide();
  return true;
}

void BattleBuffMgr::ClearBuffs(BuffList& list) {
  // Taken out first, so a Destroy that reaches this list again finds it empty.
  BuffList ending;
  ending.swap(list);
  for (auto& buff : ending) buff->Destroy();
}

BattleBuff* BattleBuffMgr::File(BuffSet& set, std::shared_ptr<BattleBuff> buff) {
  BuffList* list = find(set, buff->classId());
  if (!list) {
    // Each list is allocated on its own, so pointers to it stay valid when the set grows and moves
    // its entries.
    set.push_back({buff->classId(), std::make_unique<BuffList>()});
    list = set.back().list.get();
  } else if (buff->buffData->sameHanle == 0) {
    // Mode 0 allows one buff per class: the earlier ones are ended before the new one goes in. In
    // the other modes the new buff joins the list.
    ClearBuffs(*list);
  }
  list->push_back(buff);
  buff->buffData->buff = buff;
  return buff.get();
}

BattleBuff* BattleBuffMgr::AddBattleBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser) {
  if (!row || !CanAddBuf(row->type)) return nullptr;
  std::shared_ptr<BattleBuff> made = BattleBuff::create(this, row, mHolder.get(), releaser);
  if (!made) return nullptr;
  BattleBuff* buff = File(mBuffs, made);
  if (buff->HasEffect()) {
    std::shared_ptr<BattleBuff> top = maxPriorityFirstBuff.lock();
    if (!top) {
      maxPriorityFirstBuff = made;
    } else if (top->buffData->priority < row->priority) {
      top->ShowBuffEffect(false);
      maxPriorityFirstBuff = made;
      buff->ShowBuffEffect(true);
    }
  }
  return buff;
}

BattleBuff* BattleBuffMgr::AddGuardBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser,
                                        FightBehavior* holder) {
  // Admission is tested against this manager's own unit, while the buff is created on the holder
  // passed in. Guard buffs take no part in the effect priority.
  if (!row || !CanAddBuf(row->type)) return nullptr;
  std::shared_ptr<BattleBuff> made = BattleBuff::create(this, row, holder, releaser);
  if (!made) return nullptr;
  return File(guardBuffs, made);
}

bool BattleBuffMgr::RemoveFrom(BuffSet& set, BattleBuff* buff) {
  if (!buff) return false;
  BuffList* list = find(set, buff->classId());
  if (!list) return false;
  auto it = std::find_if(list->begin(), list->end(), [buff](const auto& held) { return held.get() == buff; });
  if (it == list->end()) return false;
  // The extra reference keeps the buff alive through Destroy, and erasing first means a Destroy
  // that comes back here no longer finds it.
  std::shared_ptr<BattleBuff> keep = *it;
  list->erase(it);
  keep->Destroy();
  return true;
}

bool BattleBuffMgr::RemoveBattleBuff(BattleBuff* buff) {
  if (!RemoveFrom(mBuffs, buff)) return false;
  // The buff is still read after its removal, which relies on the battle's arena keeping it alive.
  if (buff->buffData->type == 29) {
    if (auto* armed = dynamic_cast<ArmerBehavior*>(mHolder.get())) armed->ResetAI();
  }
  return true;
}

bool BattleBuffMgr::RemoveGuardBuff(BattleBuff* buff) { return RemoveFrom(guardBuffs, buff); }

void BattleBuffMgr::Step() {
  ++walking_;
  StepSet(mBuffs, false);
  StepSet(guardBuffs, true);
  // The counter covers a Step called from within a Step: retired lists are freed only when the
  // outermost walk ends, since an outer one may still point to them.
  if (--walking_ == 0) retired_.clear();
}

void BattleBuffMgr::StepSet(BuffSet& set, bool guard) {
  const float clock = BattleSceneBehaviour::clock().time();
  // A snapshot of the class entries: a list made during the walk waits for the next step.
  std::size_t first = walk_.size();
  for (auto& entry : set) walk_.emplace_back(entry.classId, entry.list.get());
  std::size_t last = walk_.size();
  for (std::size_t w = first; w < last; ++w) {
    const std::int32_t classId = walk_[w].first;
    BuffList& list = *walk_[w].second;
    if (list.empty()) continue;

    std::size_t collected = expired_.size();
    for (const auto& buff : list) {
      float exist = buff->ExistTime();
      // A lifetime of 0 never expires. With a lifetime of 5 and creation at 10, the buff survives
      // 15.0 and is collected at the first step after it.
      if (exist > 0.0f && exist < clock - buff->CreateTime) expired_.push_back(buff.get());
    }
    // Removal waits until the collecting loop is done, because erasing inside it would invalidate
    // its iterator.
    for (std::size_t e = collected; e < expired_.size(); ++e) RemoveFrom(set, expired_[e]);
    expired_.resize(collected);

    if (classId == AddShipDamageBuff::kClassId || classId == AddTurretDamageBuff::kClassId) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        BattleBuff& buff = *list[i];
        // At most one delayed buff of a class starts per step; the others wait for the next one.
        if (TryStart<AddShipDamageBuff>(buff, clock) || TryStart<AddTurretDamageBuff>(buff, clock)) break;
      }
    }

    // Checked again, since expiry or a start may have emptied the list since the first test.
    if (list.empty()) continue;
    // Raw pointers are safe through the walk: the battle's arena keeps every buff.
    if (list.size() == 1) {
      // A lone buff is stepped whatever its mode; the modes matter only when several share a
      // class.
      list.front()->Step();
      continue;
    }
    // The first buff's row decides the mode for the whole list.
    std::int32_t mode = list.front()->buffData->sameHanle;
    if (mode == 2) {
      // Walked by index with the size read again each time, because a Step may add or remove buffs
      // in this very list.
      for (std::size_t i = 0; i < list.size(); ++i) list[i]->Step();
    } else if (mode == 1) {
      BattleBuff* current = list.front().get();
      for (std::size_t i = 1; i < list.size(); ++i) {
        // An equal level is enough for the later buff to win. With levels 1 and 3, the first is
        // removed, the second moves to index 0, i drops from 1 to 0 to follow it, and it becomes
        // the current one.
        if (list[i]->buffData->level >= current->buffData->level) {
          bool removed = guard ? RemoveGuardBuff(current) : RemoveBattleBuff(current);
          if (removed) --i;
          current = i < list.size() ? list[i].get() : nullptr;
        }
        if (current) {
          current->IsActive(true);
          current->Step();
        }
      }
    }
  }
  walk_.resize(first);
}

void BattleBuffMgr::RemoveBuff(std::int32_t classId) {
  if (BuffList* list = find(mBuffs, classId)) ClearBuffs(*list);
  // The guard counterpart of a class is filed under another id, so that id is looked up and its
  // list is cleared too.
  if (BuffList* list = find(guardBuffs, GetGuardType(classId))) ClearBuffs(*list);
}

bool BattleBuffMgr::HasControlBuff() const {
  return HasBuff<FreezingBuff>() || HasBuff<GravitonBeamBuff>() || HasBuff<GuardsSlowBuff>() ||
         HasBuff<TauntBuff>() || HasBuff<ForbidAttackBuff>();
}

void BattleBuffMgr::RemoveControlBuff() {
  RemoveBuff<FreezingBuff>();
  RemoveBuff<TauntBuff>();
  RemoveBuff<GuardsSlowBuff>();
  RemoveBuff<GravitonBeamBuff>();
  RemoveBuff<ForbidAttackBuff>();
}

bool BattleBuffMgr::HaveAttributeBuff(BuffAttribute attribute) const {
  for (const BuffSet* set : {&guardBuffs, &mBuffs}) {
    for (const auto& entry : *set) {
      // Only the first buff of each class list is looked at, so a different attribute further back
      // in the list is not noticed.
      if (!entry.list->empty() && entry.list->front()->buffData->attribute == std::int32_t(attribute)) return true;
    }
  }
  return false;
}

void BattleBuffMgr::RemoveAttributeBuff(BuffAttribute attribute) {
  for (BuffSet* set : {&guardBuffs, &mBuffs}) {
    // Indexed rather than iterated, because a Destroy may file a buff of a new class and so
    // reallocate the set.
    for (std::size_t i = 0; i < set->size(); ++i) {
      BuffList& list = *(*set)[i].list;
      if (!list.empty() && list.front()->buffData->attribute == std::int32_t(attribute)) ClearBuffs(list);
    }
  }
}

void BattleBuffMgr::ClearSet(BuffSet& set, bool keepKeys) {
  for (std::size_t i = 0; i < set.size(); ++i) ClearBuffs(*set[i].list);
  // With the keys kept, the emptied lists stay in place, so pointers held by a running walk remain
  // valid without retiring anything.
  if (keepKeys) return;
  // A walk may still hold these lists: they go once it ends.
  if (walking_ > 0) {
    for (auto& entry : set) retired_.push_back(std::move(entry));
  }
  set.clear();
}

void BattleBuffMgr::RemoveAllBuff() {
  ClearSet(guardBuffs, false);
  ClearSet(mBuffs, false);
  if (FightBehavior* holder = mHolder.get()) {
    std::vector<std::shared_ptr<BattleBuff>> attribs;
    // The unit's own attribute buffs live outside both sets, so they are ended separately, and
    // they are swapped out first for the same reason as in ClearBuffs.
    attribs.swap(holder->mSelfAttrib);
    for (auto& buff : attribs) buff->Destroy();
  }
}

void BattleBuffMgr::Destroy() {
  ClearSet(mBuffs, true);
  ClearSet(guardBuffs, true);
}

void BattleBuffMgr::DestroyGuardBuff() { ClearSet(guardBuffs, true); }

void BattleBuffMgr::HashInto(plat::sim::StateHash& hash) const {
  for (const BuffSet* set : {&mBuffs, &guardBuffs}) {
    for (const auto& entry : *set) {
      // The class is added even when its list is empty, so a class that was used and has ended
      // still counts in the hash until its entry is dropped.
      hash.Add("buff class", int(entry.classId));
      for (const auto& buff : *entry.list) {
        hash.Add("buff active", int(buff->IsActive()));
        hash.Add("buff created", buff->CreateTime);
        hash.Add("buff level", int(buff->buffData->level));
      }
    }
  }
}
