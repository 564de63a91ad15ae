#pragma once
// The base of every buff: one effect row acting on one holder unit on behalf of a
// releaser, with an optional visual effect on the holder. Buffs are owned by the
// battle's BuffArena and ended with Destroy, never freed before the arena is cleared;
// holder and releaser are kept as Refs, so either may go first.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/tables/rows/BattleEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BattleBuffMgr;
class FightBehavior;

// The exact class of a buff, as the factory's effect type, and its name.
#define CORVANE_BUFF_CLASS(Name, Type)                   \
 public:                                                 \
  static constexpr std::int32_t kClassId = Type;         \
  std::int32_t classId() const override { return Type; } \
  std::string_view className() const override { return #Name; }

class BattleBuff : public std::enable_shared_from_this<BattleBuff> {
 public:
  static constexpr std::int32_t kClassId = 0;

  BattleBuff();
  BattleBuff(const BattleBuff&) = delete;
  BattleBuff& operator=(const BattleBuff&) = delete;
  virtual ~BattleBuff() = default;

  plat::Ref<plat::GameObject> _effctObj;
  plat::Ref<FightBehavior> _holder;
  plat::Ref<FightBehavior> _releaser;
  std::int32_t mTargetType = 0;
  // The battle clock when the buff was made.
  float CreateTime = 0.0f;
  bool m_isActive = true;
  std::shared_ptr<BattleEffect> buffData;

  virtual std::int32_t classId() const = 0;
  virtual std::string_view className() const = 0;

  virtual bool IsActive() const { return m_isActive; }
  virtual void IsActive(bool active) { m_isActive = active; }
  // Seconds the buff lasts; 0 for no time limit.
  virtual float ExistTime() const { return 0.0f; }
  // The visual effect and the target bits. False refuses the holder (no buff is made).
  // Throws BattleEffectConfigError when a parameter does not parse.
  virtual bool Init();
  virtual void TriggerExtrtaBuff();
  // Once per battle step while the buff lives.
  virtual void Step();
  virtual void Destroy();
  virtual void Refresh(const std::vector<plat::Ref<plat::GameObject>>& objects);
  virtual bool IsBuffTarget(const FightBehavior* unit) const;
  virtual void ShowBuffEffect(bool show);

  BattleBuffMgr* mgr() const { return mgr_.lock().get(); }
  void setMgr(BattleBuffMgr* manager);
  // None once the unit's destruction has taken effect.
  FightBehavior* Holder() const;
  FightBehavior* Releaser() const;
  bool IsSelfBuff() const { return buffData && buffData->holder == 1; }
  bool HasEffect() const { return bool(_effctObj); }

  // A new buff of the row's class, made on the battle's arena and set up; none for an
  // unknown type (logged) or a class that refuses the holder. Throws
  // BattleEffectConfigError from Init.
  static std::shared_ptr<BattleBuff> create(BattleBuffMgr* manager, std::shared_ptr<BattleEffect> row,
                                            FightBehavior* holder, FightBehavior* releaser);

 protected:
  // The row's parameter as a number, named in the error when it does not parse.
  float Param(int index) const;
  // (zoom + 0.1) x the largest box size / 2, or 0 when the unit has no box collider.
  static float BoxScale(const FightBehavior& unit, float zoom);
  // Tag "0" on the attacking side, else "1".
  static void TagBySide(plat::GameObject& object, const FightBehavior& unit);

 private:
  std::weak_ptr<BattleBuffMgr> mgr_;
};
