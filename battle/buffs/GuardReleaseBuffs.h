#pragma once
// Guard-satellite release buffs: held by the satellite, they hand other buffs out at a
// fixed rhythm. The shield goes to the most injured friendly ship; slow, taunt and
// traction go to the enemy ships near the satellite as guard-given buffs.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/GuardReach.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

class ArmerBehavior;
class Attacker;

// The rhythm of a guard satellite's releases: the first release when CheckRelease says
// so, then one every interval seconds of battle steps, the remainder kept.
class GuardBuff : public BattleBuff {
 public:
  float m_time = 0.0f;
  float interval = 0.0f;
  bool isRelease = false;
  // The satellite's object, for its transform (a weak handle: the satellite may go first).
  plat::Ref<plat::GameObject> trans;
  // The live side list watched; area loops walk a snapshot of it.
  const GuardReach::UnitList* targets = nullptr;

  // The enemy side's list as targets.
  bool Init() override;
  void Step() override;
  virtual void ReleaseBuff() {}
  // The first existing unit of targets within effectRange starts the releases.
  virtual void CheckRelease();
  // The unit lies within dis of the satellite, dis included.
  bool CheckDis(const FightBehavior& fight, float dis) const;
};

class GuardsSlowBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GuardsSlowBuff, 10)
  float percent = 0.0f;
  float range = 0.0f;
  std::shared_ptr<Attacker> ship;
  float addSpeed = 0.0f;
  float addLockSpeed = 0.0f;

  // Refuses a holder whose record is no ship record.
  bool Init() override;
  // Ends the slow once the releaser is gone or farther than range.
  void Step() override;
  // Gives the speed and turning speed taken back, once.
  void Destroy() override;

 private:
  bool given_ = false;
};

class GuardReleaseShieldBuff : public GuardBuff {
  CORVANE_BUFF_CLASS(GuardReleaseShieldBuff, 23)
  std::int16_t sid = 0;
  std::shared_ptr<BattleEffect> buff;
  // The friendly ships that may receive a shield, taken at set-up.
  GuardReach::UnitList fights;

  bool Init() override;
  // Releases at once, without waiting for an enemy.
  void CheckRelease() override;
  // The shield to the first ship by injured level, highest first, ties in list order.
  void ReleaseBuff() override;
};

class GuardReleaseSlowBuff : public GuardBuff {
  CORVANE_BUFF_CLASS(GuardReleaseSlowBuff, 24)
  std::int16_t sid = 0;
  std::shared_ptr<BattleEffect> effect;

  bool Init() override;
  // The row to every existing enemy ship within effectRange.
  void ReleaseBuff() override;
};

class GuardReleaseTauntBuff : public GuardReleaseSlowBuff {
  CORVANE_BUFF_CLASS(GuardReleaseTauntBuff, 25)
};

class ReleaseGuardTractionBuff : public GuardReleaseSlowBuff {
  CORVANE_BUFF_CLASS(ReleaseGuardTractionBuff, 33)
  static constexpr const char* kSound = "sound_guard_gravitation_01";
  static constexpr float kFireSeconds = 0.1f;
  // Made on the first release and reused by later ones.
  plat::Ref<plat::GameObject> effectObj;
  plat::Ref<plat::Animator> ani;

  bool Init() override;
  // The traction row, then the pull effect restarted, the sound and "Fire" for 0.1 s.
  void ReleaseBuff() override;
};

class GuardTractionBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GuardTractionBuff, 34)
  // Speed of the pull toward the releaser, added to the held ship's velocity.
  float m_speed = 0.0f;
  float m_min = 0.0f;
  float m_max = 0.0f;
  float m_existTime = 0.0f;
  plat::Ref<ArmerBehavior> m_shipb;

  bool Init() override;
  float ExistTime() const override { return m_existTime; }
  // Pulls while InRange holds; otherwise the holder drops the traction.
  void Step() override;
  // The holder lies strictly between m_min and m_max from the releaser (false without one).
  bool InRange() const;
};
