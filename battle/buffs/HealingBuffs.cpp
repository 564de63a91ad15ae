/*
 * Restores life on the holder's own side in three ways. CureBuff does its whole work once, in
 * Init. CureShipBuff changes no life itself: its Step only picks the holder's target through
 * FindTar and GetMinTar. PurifyDebuffBuff waits out a cooldown in Step, then pulses over the whole
 * side as soon as one target carries a debuff.
 */
#include "battle/buffs/HealingBuffs.h"

#include "battle/buffs/BattleBuffMgr.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "ui/services/ResourcesLoader.h"

bool CureBuff::Init() {
  BattleBuff::Init();
  per = buffData->Pamr1Float();
  // AddEffect dereferences the holder unchecked, so this test has to come first.
  if (Holder()) AddEffect();
  return true;
}

void CureBuff::AddEffect() {
  FightBehavior* holder = Holder();
  auto& side = BattleSceneBehaviour::SideOf(*holder);
  plat::Vector3 centre = holder->transform().position();
  // Indexing with the size read on each turn holds up if a heal changes the live list, where an
  // iterator could be left dangling.
  for (std::size_t i = 0; i < side.size(); ++i) {
    FightBehavior* unit = side[i].get();
    if (unit && plat::Vector3::Distance(unit->transform().position(), centre) < buffData->effectRange) SetHp(*unit);
  }
}

void CureBuff::SetHp(FightBehavior& unit) {
  auto* ship = dynamic_cast<Ship*>(unit.record.get());
  if (!IsBuffTarget(&unit) || !ship) return;
  // The amount is a share of the unit's life field: life 800 with per 0.25 gives 200.
  unit.setHp(*ship, ship->life * per, true);
}

bool CureShipBuff::Init() {
  BattleBuff::Init();
  m_amer = dynamic_cast<ArmerBehavior*>(Holder());
  lifePer = buffData->Pamr1Float();
  return true;
}

bool CureShipBuff::IsCureTarget(const FightBehavior* unit) const {
  return IsBuffTarget(unit) && unit && unit->record && unit->record->GetLifePercent() <= lifePer;
}

void CureShipBuff::Step() {
  BattleBuff::Step();
  ArmerBehavior* armed = m_amer.get();
  if (!armed) return;
  FightBehavior* target = armed->target();
  // The present target is kept while it still needs repair. With lifePer 0.7, a target at 0.65
  // stays and one at 0.71 starts a new search.
  if (target && target->record && target->record->GetLifePercent() <= lifePer) return;
  armed->SetTarget(FindTar(), false);
}

FightBehavior* CureShipBuff::FindTar() const {
  // Units low on life come first; only when there are none does the second pass take the nearest
  // target whatever its life.
  if (FightBehavior* found = GetMinTar(false)) return found;
  return GetMinTar(true);
}

FightBehavior* CureShipBuff::GetMinTar(bool fallback) const {
  ArmerBehavior* armed = m_amer.get();
  if (!armed || !armed->mAIState) return nullptr;
  const UnitList& candidates = armed->mAIState->GetEnemyList(*armed);
  plat::Vector3 from = armed->transform().position();
  FightBehavior* best = nullptr;
  float bestDistance = 0.0f;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    FightBehavior* unit = candidates[i].get();
    if (!unit) continue;
    if (fallback ? !IsBuffTarget(unit) : !IsCureTarget(unit)) continue;
    float distance = plat::Vector3::Distance(unit->transform().position(), from);
    // The strict comparison keeps the earlier candidate when two are equally near.
    if (!best || distance < bestDistance) {
      best = unit;
      bestDistance = distance;
    }
  }
  return best;
}

bool PurifyDebuffBuff::Init() {
  BattleBuff::Init();
  if (_effctObj) _effctObj->SetActive(false);
  // Starting with curTime at cd makes the first pulse ready without a wait.
  cd = curTime = buffData->Pamr1Float();
  lifeAddPer = Param(2);
  FightBehavior* holder = Holder();
  if (holder && holder->boxCollider()) {
    float scale = BoxScale(*holder, buffData->zoom);
    effectScale = {scale, scale, scale};
  }
  return true;
}

void PurifyDebuffBuff::Step() {
  if (curTime < cd) {
    curTime += BattleSceneBehaviour::clock().stepSeconds();
    return;
  }
  FightBehavior* holder = Holder();
  if (!holder) return;
  auto& side = BattleSceneBehaviour::SideOf(*holder);
  bool debuffed = false;
  for (std::size_t i = 0; i < side.size() && !debuffed; ++i) {
    FightBehavior* unit = side[i].get();
    debuffed = unit && IsBuffTarget(unit) && unit->mBuffMgr->HaveAttributeBuff(BuffAttribute::DeBuff);
  }
  if (!debuffed) return;
  // Time stops counting once cd is reached, however long no debuff appears, so little carries
  // over: cd 5 reached at 5.02 leaves 0.02.
  curTime -= cd;
  plat::Ref<plat::GameObject> pulse = ResourcesLoader::loadInstance(
      buffData->path, holder->transform().position(), holder->transform().rotation(), &holder->gameObject());
  if (pulse) {
    pulse->transform().setLocalScale(effectScale);
    TagBySide(*pulse, *holder);
  }
  // Every target on the side is healed and cleansed, not just the debuffed one that set off the
  // pulse, and distance plays no part.
  for (std::size_t i = 0; i < side.size(); ++i) {
    FightBehavior* unit = side[i].get();
    if (!unit || !IsBuffTarget(unit)) continue;
    unit->AddHp(unit->record ? unit->record->life * lifeAddPer : 0.0f, nullptr);
    unit->mBuffMgr->RemoveAttributeBuff(BuffAttribute::DeBuff);
    InitEffect(*unit);
  }
}

void PurifyDebuffBuff::InitEffect(FightBehavior& unit) {
  plat::Ref<plat::GameObject> effect = BattleEffectManager::InitEffect(
      buffData->releaserPath, unit.transform().position(), plat::Quaternion::identity, &unit.gameObject());
  if (!effect) return;
  if (unit.boxCollider()) {
    float scale = BoxScale(unit, buffData->zoom);
    effect->transform().setLocalScale({scale, scale, scale});
  }
  TagBySide(*effect, unit);
}
