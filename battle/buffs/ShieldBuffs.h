#pragma once
// Shields: buffs whose effect object is the surface shots strike. The pool absorbs hits
// until it is spent, then the shield bursts. LargeShield is a guard satellite's dome,
// DefendBuff a frontal shield taking a share of hits from the front.
#include <memory>

#include "battle/buffs/BattleBuff.h"
#include "core/timer/TimeEvent.h"
#include "platform/math/Vector3.h"

class HitEvent;

class ShieldBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(ShieldBuff, 9)
  float shieldValue = 0.0f;
  plat::Ref<plat::GameObject> particle;

  bool Init() override;
  void Destroy() override;
  // Absorbs, passes the hit to the holder, then tests for the burst; none does nothing.
  virtual void OnAmmoHit(HitEvent* hit);
  virtual bool CanChainLiginting(const plat::Vector3& direction) const;
  virtual void RemoveBuff();
  // Bursts (explosion effect, RemoveBuff) once the pool is 0 or less.
  void CheckDestroy();

 protected:
  void PassToHolder(HitEvent* hit);
};

class LargeShield : public ShieldBuff {
  CORVANE_BUFF_CLASS(LargeShield, 8)
  bool IsActive() const override { return m_isActive; }
  void IsActive(bool active) override;
  bool Init() override;
  void Destroy() override;
  void OnAmmoHit(HitEvent* hit) override;
  bool CanChainLiginting(const plat::Vector3&) const override { return false; }
};

class DefendBuff : public ShieldBuff {
  CORVANE_BUFF_CLASS(DefendBuff, 22)
  float mitigationPer = 0.0f;
  plat::Ref<plat::GameObject> hitParticle;
  float hitShowInterval = 0.0f;
  std::shared_ptr<DelyEvent> hitDelyEvent;

  bool Init() override;
  // Ends the pending flash hide with the buff, so no timer reaches a dead effect.
  void Destroy() override;
  void OnAmmoHit(HitEvent* hit) override;
  bool CanChainLiginting(const plat::Vector3& direction) const override;
  void RemoveBuff() override;
  void SetHitParticalState(bool show);

 private:
  bool Frontal(const plat::Vector3& direction) const;
};
