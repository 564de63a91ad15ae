/*
 * Takes hits on behalf of a holder. OnAmmoHit lowers the pool, rewrites the damage in the
 * HitEvent, passes that same event to the holder and only then tests whether the pool is spent. A
 * spent pool leads through CheckDestroy to the virtual RemoveBuff, which DefendBuff replaces. The
 * dome absorbs only while active, the frontal shield only from ahead.
 */
#include "battle/buffs/ShieldBuffs.h"

#include "battle/buffs/OnHitDebuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleManager.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/HitEvent.h"
#include "core/timer/TimeEventManager.h"
#include "platform/render/ParticleSystem.h"

bool ShieldBuff::Init() {
  BattleBuff::Init();
  FightBehavior* releaser = Releaser();
  // Without a releaser record the pool is 0, so the first hit passes in full and bursts the
  // shield. Otherwise 0.5 of a life of 2000 gives 1000.
  float life = releaser && releaser->record ? releaser->record->life : 0.0f;
  shieldValue = Param(1) * life;
  if (_effctObj && _effctObj->childCount() > 0) particle = _effctObj->GetChild(0);
  if (particle && BattleManager::sceneState != BattleState::BATTLE_END) particle->SetActive(false);
  return true;
}

void ShieldBuff::Destroy() {
  BattleBuff::Destroy();
  TriggerExtrtaBuff();
}

void ShieldBuff::PassToHolder(HitEvent* hit) {
  if (FightBehavior* holder = Holder()) holder->OnAmmoHit(hit);
}

void ShieldBuff::OnAmmoHit(HitEvent* hit) {
  if (!hit) return;
  if (particle && !particle->activeSelf()) particle->SetActive(true);
  // The hit that empties the pool is still absorbed whole: 10 left against 30 gives -20, the
  // holder gets 0 damage, and the burst follows.
  if (shieldValue > 0.0f) {
    shieldValue -= hit->m_damageData;
    hit->m_damageData = 0.0f;
  }
  PassToHolder(hit);
  CheckDestroy();
}

void ShieldBuff::CheckDestroy() {
  if (shieldValue > 0.0f) return;
  if (FightBehavior* holder = Holder()) {
    plat::Ref<plat::GameObject> burst = BattleEffectManager::InitEffect(
        "Shield explosion", holder->transform().position(), plat::Quaternion::identity, nullptr);
    if (burst && _effctObj) burst->transform().setLocalScale(_effctObj->transform().localScale() * 2.0f);
  }
  RemoveBuff();
}

bool ShieldBuff::CanChainLiginting(const plat::Vector3& /*direction*/) const { return true; }

void ShieldBuff::RemoveBuff() {
  FightBehavior* holder = Holder();
  if (!holder) return;
  // The buff may sit in one of three places; the search stops at the first that reports removing
  // it.
  if (holder->mBuffMgr->RemoveBattleBuff(this)) return;
  if (holder->mBuffMgr->RemoveGuardBuff(this)) return;
  holder->RemoveSelfAttrib(this);
}

void LargeShield::IsActive(bool active) {
  if (_effctObj && _effctObj->activeSelf() != active) _effctObj->SetActive(active);
  m_isActive = active;
}

bool LargeShield::Init() {
  ShieldBuff::Init();
  if (_effctObj) {
    float zoom = buffData->zoom;
    _effctObj->transform().setLocalScale({zoom, zoom, zoom});
  }
  return true;
}

void LargeShield::OnAmmoHit(HitEvent* hit) {
  if (!hit) return;
  FightBehavior* hitter = hit->m_releaser.get();
  // Switched off before the test below, so the hit that brings guard failure already reaches the
  // holder undiminished.
  if (hitter && hitter->HasBuff<ReleaseGuardFailureBuff>()) IsActive(false);
  if (IsActive()) {
    ShieldBuff::OnAmmoHit(hit);
    return;
  }
  PassToHolder(hit);
  CheckDestroy();
}

void LargeShield::Destroy() {
  if (auto* guard = dynamic_cast<GuardBehaviour*>(Holder())) {
    if (guard->m_guardEffect) guard->m_guardEffect->SetActive(false);
  }
  ShieldBuff::Destroy();
}

bool DefendBuff::Init() {
  // Comes first, as it takes particle from child 0; hitParticle is child 1 and so needs at least
  // two children.
  ShieldBuff::Init();
  mitigationPer = Param(2);
  if (_effctObj) {
    _effctObj->transform().setLocalScale(plat::Vector3::one);
    _effctObj->transform().setLocalRotation(plat::Quaternion::identity);
    if (_effctObj->childCount() >= 2) {
      hitParticle = _effctObj->GetChild(1);
      hitParticle->SetActive(false);
      if (auto* system = hitParticle->GetComponent<plat::ParticleSystem>()) hitShowInterval = system->duration;
    }
  }
  return true;
}

void DefendBuff::Destroy() {
  TimeEventManager::Instance().removeTimeEvent(hitDelyEvent);
  hitDelyEvent.reset();
  ShieldBuff::Destroy();
}

bool DefendBuff::Frontal(const plat::Vector3& direction) const {
  FightBehavior* holder = Holder();
  if (!holder) return false;
  // direction is the shot's flight: one flying along (0,0,-1) at a holder facing (0,0,1) gives 1
  // and is frontal. Exactly sideways gives 0 and still counts.
  return plat::Vector3::Dot(holder->transform().forward(), -direction) >= 0.0f;
}

void DefendBuff::OnAmmoHit(HitEvent* hit) {
  if (!hit) return;
  if (Frontal(hit->m_dirction)) {
    if (hitParticle) {
      SetHitParticalState(true);
    } else if (particle && !particle->activeSelf()) {
      particle->SetActive(true);
    }
    if (shieldValue > 0.0f) {
      // With mitigationPer 0.4 a hit of 50 costs the pool 20 and leaves 30 for the holder.
      float taken = hit->m_damageData * mitigationPer;
      shieldValue -= taken;
      hit->m_damageData -= taken;
    }
  }
  PassToHolder(hit);
  CheckDestroy();
}

void DefendBuff::SetHitParticalState(bool show) {
  // Only a change gets in, so a hit during the flash neither restarts nor lengthens it.
  if (hitParticle && hitParticle->activeSelf() != show) {
    hitParticle->SetActive(show);
    if (show) {
      if (hitDelyEvent && TimeEventManager::Instance().contains(*hitDelyEvent)) {
        hitDelyEvent->endTime += hitShowInterval;
      } else {
        std::weak_ptr<BattleBuff> self = weak_from_this();
        hitDelyEvent = TimeEventManager::Instance().DelyAction(hitShowInterval, [self] {
          auto buff = self.lock();
          if (!buff) return;
          auto* defend = static_cast<DefendBuff*>(buff.get());
          defend->hitDelyEvent.reset();
          defend->SetHitParticalState(false);
        });
      }
    }
  }
  // The standing surface and the flash take turns: one is hidden while the other shows.
  if (particle && particle->activeSelf() == show) particle->SetActive(!show);
}

bool DefendBuff::CanChainLiginting(const plat::Vector3& direction) const { return !Frontal(direction); }

void DefendBuff::RemoveBuff() {
  if (FightBehavior* holder = Holder()) holder->RemoveSelfAttrib(this);
}
