#pragma once
// On-hit knock-back, vulnerability and guard-failure debuffs and their release buffs. A
// release belongs to a weapon's hit row and decides who is affected; the debuff is what
// the affected unit then carries.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class Weapon;

class ReleaseGuardFailureBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseGuardFailureBuff, 31)
  std::shared_ptr<BattleEffect> m_buffCache;
  std::int16_t m_buffSid = 0;

  bool Init() override;
  // A unit passing the release row's test gets the failure row, or has its failure restarted
  // on the battle clock; nothing when the failure row is missing (one warning).
  virtual void AddBuff(FightBehavior* fb);

 private:
  bool warned_ = false;
};

// While it lasts, every buff in the holder's guard set is switched off.
class GuardFailureBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(GuardFailureBuff, 32)
  float m_existTime = 0.0f;

  bool Init() override;
  void Destroy() override;
  float ExistTime() const override { return m_existTime; }
};

class ReleaseVulnerabilityBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseVulnerabilityBuff, 36)
  std::int16_t sid = 0;

  bool Init() override;
  // One more layer on a unit passing the release row's test, or a first one.
  virtual void AddBuff(FightBehavior* fight);

 private:
  bool warned_ = false;
};

// Every later hit on the holder costs percent x layers x its damage more; the holder's look
// changes at the configured layer counts.
class VulnerabilityBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(VulnerabilityBuff, 37)
  std::int32_t maxLayer = 0;
  float percent = 0.0f;
  std::vector<std::int32_t> layerArray;
  std::vector<std::string> effectArray;
  std::int32_t m_layer = 0;
  std::shared_ptr<plat::Material> m_origin;
  plat::Ref<plat::Renderer> m_render;

  // A malformed parm3 (logged "VulnerabilityBuff parm3 err1") leaves a buff without hit
  // hook and layer.
  bool Init() override;
  void Destroy() override;
  virtual void AddLayer();
  virtual void OnHit(float dmg, Weapon* w);
  float GetDamage(float dmg) const { return percent * (float(m_layer) * dmg); }

 private:
  bool hooked_ = false;
};

class ReleaseConcussiveBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ReleaseConcussiveBuff, 41)
  float maxSpeed = 0.0f;
  std::int16_t buffSid = 0;

  bool Init() override;
  // Knocks every unit of the hit unit's side within the knock-back row's range of the hit
  // point away from it. A range of 0 or less knocks no one.
  void AddBuff(const plat::Vector3& pos, bool isAttacker);

 private:
  bool warned_ = false;
  bool rangeWarned_ = false;
};

// Pushes its holder away at a speed that falls in stairs, one stair of reduceSpeed per
// interval, and ends when the speed reaches 0.
class ConcussiveBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ConcussiveBuff, 42)
  float maxSpeed = 0.0f;
  plat::Vector3 dir;
  float interval = 0.0f;
  float reduceSpeed = 0.0f;
  float timing = 0.0f;
  float curSpeed = 0.0f;

  bool Init() override;
  // Starts the push: half the speed on a guard satellite; a ship hands its AI to the
  // knock-back state.
  virtual void SetSpeed(float s, const plat::Vector3& direction);
  virtual float GetCurSpeed() const { return curSpeed; }
  void Step() override;
};
