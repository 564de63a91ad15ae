/*
 * Changes a unit's fire cycle in three ways: attack that climbs with a beam's hits, an AI reset
 * some time after an attack ends, and a periodic pulse against the other side. The first two are
 * driven by callbacks that Init hangs on one of the holder's weapons. The pulse hangs on no
 * weapon: its Step adds up battle-clock time and calls Release once cd is reached. Each Init
 * returns true even when it finds no weapon or row, so the later methods test their references
 * first.
 */
#include "battle/buffs/ShotCycleBuffs.h"

#include <cmath>
#include <functional>

#include "battle/ammo/AmmoAble.h"
#include "battle/buffs/AreaHits.h"
#include "battle/buffs/WeaponHooks.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/scripts/SceneLifetimes.h"
#include "battle/units/ArmerBehavior.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "ui/services/ResourcesLoader.h"

namespace {

float cycleStepSeconds() { return BattleSceneBehaviour::clock().stepSeconds(); }

}  // namespace

// --- Laser ramp --------------------------------------------------------------------------

bool AddAtkForLaser::Init() {
  BattleBuff::Init();
  maxPer = Param(1);
  addper = Param(2);
  m_pos = std::int32_t(Param(3));
  auto* armed = dynamic_cast<ArmerBehavior*>(Holder());
  // Slots count from 1, so slot 2 is weapons[1]. The range tests must precede the null test, which
  // already indexes the vector.
  if (!armed || m_pos < 1 || std::size_t(m_pos) > armed->weapons.size() || !armed->weapons[m_pos - 1]) {
    plat::log::error("武器位置配置错误");
    return true;
  }
  m_wep = armed->weapons[m_pos - 1];
  HookBuffOn(m_wep->shotListeners, *this, &AddAtkForLaser::OnShoot);
  ChainBuffOn(m_wep->HitAction, *this, &AddAtkForLaser::HitAction);
  ship = armed;
  return true;
}

void AddAtkForLaser::Destroy() {
  BattleBuff::Destroy();
  if (WeaponBehaviour* weapon = m_wep.get()) weapon->shotListeners.Remove(this);
}

void AddAtkForLaser::OnShoot() {
  WeaponBehaviour* weapon = m_wep.get();
  if (!weapon || !weapon->m_weapon) return;
  weapon->m_weapon->ResetAttack();
  time = 0;
}

void AddAtkForLaser::HitAction() {
  WeaponBehaviour* weapon = m_wep.get();
  ArmerBehavior* holder = ship.get();
  if (!weapon || !weapon->m_weapon || !holder) return;
  // The unit tested is the holder's present target, since the hit callback passes no unit.
  if (!buffData->IsBuffTarget(holder->target())) return;
  time += 1;
  const float share = float(time) * addper;
  // A step that would pass maxPer is dropped whole, not clamped. With addper 0.25 and maxPer 0.6,
  // hits one and two pass 1.25 and 1.5, while the third has a share of 0.75 and changes nothing.
  if (share <= maxPer) weapon->m_weapon->AddAttack(share + 1.0f);
}

// --- Re-targeting ------------------------------------------------------------------------

bool ReSelectTargetAfterAtackEndBuff::Init() {
  BattleBuff::Init();
  cd = Param(1);
  IsActive(false);
  auto* armed = dynamic_cast<ArmerBehavior*>(Holder());
  if (!armed || armed->weapons.empty() || !armed->weapons.front()) return true;
  armer = armed;
  weapon_ = armed->weapons.front();
  HookBuffOn(weapon_->ShootOver, *this, &ReSelectTargetAfterAtackEndBuff::OnShootOver);
  return true;
}

void ReSelectTargetAfterAtackEndBuff::Destroy() {
  BattleBuff::Destroy();
  if (WeaponBehaviour* weapon = weapon_.get()) weapon->ShootOver.Remove(this);
}

void ReSelectTargetAfterAtackEndBuff::OnShootOver() { IsActive(true); }

void ReSelectTargetAfterAtackEndBuff::Step() {
  BattleBuff::Step();
  if (!IsActive()) return;
  // Time counts only while active. Another attack end during the wait does not restart it, as
  // OnShootOver leaves curTime alone.
  curTime += cycleStepSeconds();
  if (curTime < cd) return;
  curTime -= cd;
  if (ArmerBehavior* holder = armer.get()) holder->ResetAI();
  IsActive(false);
}

// --- Space oscillation -------------------------------------------------------------------

bool SpaceOscillationBuf::Init() {
  BattleBuff::Init();
  cd = Param(1);
  std::int32_t id = 0;
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  // The range is checked before narrowing: 65537 would otherwise wrap to row 1.
  if (tables && ParseEffectInt(buffData->parm2, id) && id >= INT16_MIN && id <= INT16_MAX) {
    releaseBuff = tables->battleEffectSample.get(std::int16_t(id));
  }
  const float battleTime = float(BattleSceneBehaviour::battleFrame) * cycleStepSeconds();
  // With cd 5 and 12 s of battle gone the phase is 2, so the first pulse falls 3 s later, at 15. A
  // cd of 0 is kept out of fmod, which would return NaN.
  curTime = cd > 0.0f ? std::fmod(battleTime, cd) : 0.0f;
  return true;
}

void SpaceOscillationBuf::Step() {
  BattleBuff::Step();
  curTime += cycleStepSeconds();
  if (curTime < cd) return;
  curTime -= cd;
  Release();
}

void SpaceOscillationBuf::Release() {
  FightBehavior* holder = Holder();
  if (!holder) return;
  ++pulses;
  plat::Ref<plat::GameObject> effect =
      ResourcesLoader::loadInstance(buffData->releaserPath, holder->transform().position(), plat::Quaternion::identity);
  if (effect) effect->AddComponent<AutoDestroy>().time = 1.0f;

  // A projectile's object name carries its side, "0" for the attacker and "1" for the defender, so
  // shots bearing the holder's own tag are passed over.
  const char* ownTag = holder->IsAttacker() ? "0" : "1";
  const auto& ticks = BattleSceneBehaviour::fightInfo();
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    auto* shot = dynamic_cast<AmmoAble*>(ticks[i].owner.get());
    if (!shot || !ticks[i].tick || !shot->isActive() || shot->gameObject().name() == ownTag) continue;
    shot->makeHitEffect(shot->transform().position());
    shot->OnHitRadius(nullptr);
    shot->stopFireEffect();
  }

  if (!releaseBuff) return;
  // Iterates over its own copy, so a unit joining or leaving the side while buffs are added cannot
  // upset the loop.
  const area_hits::UnitList enemies = BattleSceneBehaviour::OtherSideOf(*holder);
  for (const auto& ref : enemies) {
    FightBehavior* unit = ref.get();
    if (!area_hits::Exists(unit)) continue;
    if (releaseBuff->IsBuffTarget(unit)) {
      unit->AddBattleBuff(std::static_pointer_cast<BattleEffect>(releaseBuff->Clone()), holder);
    }
    if (auto* armed = dynamic_cast<ArmerBehavior*>(unit)) armed->SetLastFireTime();
  }
}
