#pragma once
// A unit's buffs in two sets, the normal set and the guard set (buffs that guard
// satellites place), each a flat list of (exact class, buffs) in the order the class
// lists were first made; buffs of a class in the order added. Admits, stacks, expires
// and steps them, and answers queries by class without allocating.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/BuffListView.h"
#include "core/tables/rows/BattleEffect.h"
#include "platform/core/Ref.h"
#include "platform/sim/StateHash.h"

class FightBehavior;

class BattleBuffMgr : public std::enable_shared_from_this<BattleBuffMgr> {
 public:
  struct ClassEntry {
    std::int32_t classId;
    std::unique_ptr<BuffList> list;
  };
  using BuffSet = std::vector<ClassEntry>;

  explicit BattleBuffMgr(FightBehavior& holder);

  BuffSet mBuffs;
  BuffSet guardBuffs;
  plat::Ref<FightBehavior> mHolder;
  // Only ever replaced: may name a buff that has ended.
  std::weak_ptr<BattleBuff> maxPriorityFirstBuff;

  bool CanAddBuf(std::int32_t type);
  // None when refused or the type is unknown; BattleEffectConfigError from Init passes on.
  BattleBuff* AddBattleBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser);
  bool RemoveBattleBuff(BattleBuff* buff);
  BattleBuff* AddGuardBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser, FightBehavior* holder);
  bool RemoveGuardBuff(BattleBuff* buff);
  // Once per battle step: the normal set, then the guard set.
  void Step();

  template <class T>
  T* getBuff() const {
    return static_cast<T*>(FirstActive(mBuffs, T::kClassId));
  }
  template <class T>
  bool HasBuff() const {
    return getBuff<T>() != nullptr;
  }
  template <class T>
  BuffListView<T> getBuffList() const {
    return BuffListView<T>(ListOf(mBuffs, T::kClassId));
  }
  // The class a guard set files a query's class under.
  static constexpr std::int32_t GetGuardType(std::int32_t classId) {
    return classId == 9 ? 8 : (classId == 2 ? 13 : classId);
  }
  template <class T>
  T* GetGuardBuff() const {
    return static_cast<T*>(FirstActive(guardBuffs, GetGuardType(T::kClassId)));
  }
  template <class T>
  bool HasGuardBuff() const {
    return GetGuardBuff<T>() != nullptr;
  }
  template <class T>
  BuffListView<T> GetGuardBuffList() const {
    return BuffListView<T>(ListOf(guardBuffs, GetGuardType(T::kClassId)));
  }
  template <class T>
  void RemoveBuff() {
    RemoveBuff(T::kClassId);
  }
  void RemoveBuff(std::int32_t classId);

  bool HasControlBuff() const;
  void RemoveControlBuff();
  bool HaveAttributeBuff(BuffAttribute attribute) const;
  void RemoveAttributeBuff(BuffAttribute attribute);
  void RemoveAllBuff();
  void Destroy();
  void DestroyGuardBuff();

  // The buffs' part of the step hash: per class in first-insertion order, per buff its
  // active flag, creation time and level.
  void HashInto(plat::sim::StateHash& hash) const;

  // In the header: the units ask these millions of times a battle, mostly of short sets.
  BattleBuff* FirstActive(const BuffSet& set, std::int32_t classId) const {
    const BuffList* list = ListOf(set, classId);
    if (!list) return nullptr;
    for (const auto& buff : *list) {
      if (buff->IsActive()) return buff.get();
    }
    return nullptr;
  }
  const BuffList* ListOf(const BuffSet& set, std::int32_t classId) const {
    for (const auto& entry : set) {
      if (entry.classId == classId) return entry.list.get();
    }
    return nullptr;
  }

 private:
  BattleBuff* File(BuffSet& set, std::shared_ptr<BattleBuff> buff);
  bool RemoveFrom(BuffSet& set, BattleBuff* buff);
  void StepSet(BuffSet& set, bool guard);
  void ClearSet(BuffSet& set, bool keepKeys);
  static void ClearBuffs(BuffList& list);

  int walking_ = 0;
  // Lists dropped while a walk may still read them; freed once no walk runs.
  BuffSet retired_;
  std::vector<std::pair<std::int32_t, BuffList*>> walk_;
  std::vector<BattleBuff*> expired_;
};
