#include "battle/units/FightBehavior.h"

#include <algorithm>

#include "battle/buffs/ControlBuffs.h"
#include "battle/units/HitEvent.h"

FightBehavior::FightBehavior() = default;

void FightBehavior::Awake() {
  if (!mBuffMgr) mBuffMgr = std::make_shared<BattleBuffMgr>(*this);
}

void FightBehavior::OnDestroy() {
  if (mBuffMgr) mBuffMgr->Destroy();
}

void FightBehavior::setBattleCamp(BattleCamp camp) {
  camp_ = camp;
  gameObject().setLayer(IsAttacker() ? 16 : 17);
  gameObject().setTag(IsAttacker() ? "0" : "1");
}

plat::phys::BoxCollider* FightBehavior::boxCollider() const { return dynamic_cast<plat::phys::BoxCollider*>(m_colider.get()); }

void FightBehavior::C_FixedUpdate() {
  mBuffMgr->Step();
  // The battle's arena keeps a buff that leaves the list during its own step.
  for (std::size_t i = 0; i < mSelfAttrib.size(); ++i) mSelfAttrib[i]->Step();
}

BattleBuff* FightBehavior::AddBattleBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser) {
  return mBuffMgr->AddBattleBuff(row, releaser ? releaser : this);
}

BattleBuff* FightBehavior::AddGuardBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser) {
  return mBuffMgr->AddGuardBuff(row, releaser, this);
}

bool FightBehavior::RemoveBattleBuff(BattleBuff* buff) {
  return mBuffMgr->RemoveBattleBuff(buff) || mBuffMgr->RemoveGuardBuff(buff);
}

void FightBehavior::RemoveSelfAttrib(BattleBuff* buff) {
  if (!buff) return;
  auto it = std::find_if(mSelfAttrib.begin(), mSelfAttrib.end(), [buff](const auto& held) { return held.get() == buff; });
  std::shared_ptr<BattleBuff> keep = it != mSelfAttrib.end() ? *it : buff->shared_from_this();
  if (it != mSelfAttrib.end()) mSelfAttrib.erase(it);
  keep->Destroy();
}

float FightBehavior::ArmourDivisor(std::int32_t /*attackType*/) const { return 1.0f; }

void FightBehavior::OnAmmoHit(HitEvent* hit) {
  if (!hit || HasBuff<SpecializedBuff>()) return;
  Fightable* unit = GetFightable();
  if (!unit || unit->IsDead()) return;
  if (!onHitFunc.empty()) hit->m_damageData = onHitFunc.Invoke(hit->m_damageData);
  std::shared_ptr<Weapon> weapon = hit->m_weapon;
  if (weapon) {
    for (const auto& row : weapon->BeforeHitBuff) row->ExecuteBeforeBuff(*this, *unit, *hit);
  }
  onHit.Invoke(hit->m_damageData, weapon.get());
  float damage = hit->m_damageData;
  if (weapon) damage /= ArmourDivisor(weapon->attackType);
  setHp(*unit, damage, false);
  hit->m_damageData = damage;
  if (weapon) {
    for (const auto& row : weapon->HitBuff) {
      float extra = row->GetDamage(*this, *unit, *hit);
      if (extra > 0.0f && hit->m_damageData > 0.0f) setHp(*unit, extra, false);
    }
  }
  if (unit->IsDead()) DieHandler();
}

void FightBehavior::setHp(Fightable& unit, float amount, bool add) {
  if (!gameObject().activeSelf()) return;
  unit.setCurrentLife(add ? unit.CurrentLife() + amount : unit.CurrentLife() - amount);
}

void FightBehavior::AddHp(float amount, const std::shared_ptr<Weapon>& weapon) {
  Fightable* unit = GetFightable();
  if (!unit) return;
  setHp(*unit, amount, true);
  if (!weapon) return;
  HitEvent hit(transform().position(), amount, this, weapon);
  for (const auto& row : weapon->HitBuff) row->GetDamage(*this, *unit, hit);
}

void FightBehavior::AddTauntTarget(FightBehavior& unit) {
  tauntTargets.emplace_back(unit);
  if (auto* hiding = GetAttrib<HidingBuff>()) RemoveSelfAttrib(hiding);
}

void FightBehavior::RemoveTauntTarget(FightBehavior& unit) {
  auto it = std::find_if(tauntTargets.begin(), tauntTargets.end(), [&unit](const auto& held) { return held.get() == &unit; });
  if (it != tauntTargets.end()) tauntTargets.erase(it);
}
