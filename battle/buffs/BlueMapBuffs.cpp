/*
 * Implements four blueprint skills: healing, a shield floor, a speed burst and freezing. Three of
 * them share one path: Init reads the row's parameters, Step watches the trigger and calls
 * AutoTrigger, and ReleaseBlueMap acts only after the base has accepted the release. Healing and
 * freezing end within that call, while a speed burst lasts for a time and can overlap with
 * another. The shield skill stands apart and only adjusts what ShieldBuff has set up.
 */
#include "battle/buffs/BlueMapBuffs.h"

#include <algorithm>

#include "battle/buffs/BattleBuffMgr.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Units.h"

namespace {

float skillDistance(const FightBehavior& a, const FightBehavior& b) {
  return plat::Vector3::Distance(a.transform().position(), b.transform().position());
}

}  // namespace

// --- Healing -----------------------------------------------------------------------------

bool BlueMapCureBuff::Init() {
  BlueMapBuff::Init();
  per = Param(1);
  addPer = Param(2);
  minAdd = Param(3);
  return true;
}

void BlueMapCureBuff::Step() {
  FightBehavior* holder = Holder();
  if (!autoRelease || !holder || !shipb) return;
  const Fightable* unit = holder->GetFightable();
  // Written as a negated comparison so that a NaN life is rejected along with zero and negative
  // ones before the division below.
  if (!unit || !(unit->life > 0.0f)) return;
  // With per at 0.3 and a full life of 1000, the skill fires at 300 or less.
  if (unit->CurrentLife() / unit->life <= per) AutoTrigger();
}

bool BlueMapCureBuff::ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) {
  if (!BlueMapBuff::ReleaseBlueMap(bindType, weapon)) return false;
  FightBehavior& holder = *Holder();
  auto& side = isAttacker ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
  // The size is read again on each turn and units are reached by index, so the walk copes with a
  // list that changes length. The holder stands in this list too, at distance 0.
  for (std::size_t i = 0; i < side.size(); ++i) {
    FightBehavior* unit = side[i].get();
    if (!unit || !IsBuffTarget(unit) || skillDistance(holder, *unit) > buffData->effectRange) continue;
    const auto* record = dynamic_cast<const Ship*>(unit->GetFightable());
    if (!record) continue;
    // The heal is a share of full life but at least minAdd: 1000 life at 0.05 gives 50, which a
    // minAdd of 80 raises to 80.
    unit->AddHp(std::max(record->life * addPer, minAdd), nullptr);
  }
  TriggerExtrtaBuff();
  End();
  return true;
}

// --- Shield floor ------------------------------------------------------------------------

bool BlueMapShieldBuff::Init() {
  ShieldBuff::Init();
  minShield = Param(2);
  // ShieldBuff::Init has to run first, since it supplies the pool compared here. A pool of 300
  // with a minimum of 500 becomes 500, and one of 700 stays.
  shieldValue = std::max(shieldValue, minShield);
  return true;
}

// --- Speed burst -------------------------------------------------------------------------

bool BlueMapSpeedUp::Init() {
  BlueMapBuff::Init();
  speedAdd = Param(1);
  time = Param(2);
  return true;
}

bool BlueMapSpeedUp::Triggered() const {
  FightBehavior* holder = Holder();
  return autoRelease && holder && shipb && holder->mBuffMgr->HasControlBuff();
}

void BlueMapSpeedUp::Step() {
  if (Triggered()) AutoTrigger();
}

bool BlueMapSpeedUp::ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) {
  // The first release needs no trigger. While a burst is running, a release passes only if the
  // skill is armed and the holder carries a control debuff at that moment.
  if (!bursts_.empty() && !Triggered()) return false;
  if (!BlueMapBuff::ReleaseBlueMap(bindType, weapon)) return false;
  ShipBehaviour& ship = *ShipHolder();
  Burst burst;
  // Bursts are found by number because their positions shift when an earlier one is erased.
  burst.id = ++burstCount_;
  burst.effect = ship.SpeedUPEffect();
  // This also makes Triggered false again, so Step does not release anew until another control
  // debuff lands.
  ship.mBuffMgr->RemoveControlBuff();
  if (Ship* record = ship.ship()) {
    // Negative sums are lifted to 0 before the bonus goes on: -0.3 with a bonus of 0.5 ends at
    // 0.5, not 0.2. The lock speed is lifted in the same way but gets no bonus.
    record->speedAdd = std::max(record->speedAdd, 0.0f);
    record->lockSpeedAdd = std::max(record->lockSpeedAdd, 0.0f);
    record->speedAdd += speedAdd;
  }
  // Each release ends by itself: its own bonus back and its own effect stopped.
  std::weak_ptr<BattleBuff> self = weak_from_this();
  const std::int32_t id = burst.id;
  burst.end = BattleStepRoutines::StartOnce(time, [self, id] {
    auto buff = std::static_pointer_cast<BlueMapSpeedUp>(self.lock());
    if (!buff) return;
    for (std::size_t i = 0; i < buff->bursts_.size(); ++i) {
      if (buff->bursts_[i].id == id) {
        buff->EndBurst(i);
        return;
      }
    }
  });
  bursts_.push_back(std::move(burst));
  return true;
}

void BlueMapSpeedUp::EndBurst(std::size_t index) {
  Burst burst = std::move(bursts_[index]);
  bursts_.erase(bursts_.begin() + std::ptrdiff_t(index));
  if (Ship* record = ShipRecord()) {
    // Gives one bonus back without going below 0. With a bonus of 0.5, a sum of 0.8 becomes 0.3
    // and a sum of 0.2 becomes 0.
    record->speedAdd = record->speedAdd < speedAdd ? 0.0f : record->speedAdd - speedAdd;
  }
  if (ShipBehaviour* ship = ShipHolder()) ship->StopSpeedUPEffect(burst.effect);
  End();
}

void BlueMapSpeedUp::TriggerExtrtaBuff() {
  if (buffData->buffReleaseBuffTimes != 0 && curReleaseTimes >= buffData->buffReleaseBuffTimes) return;
  ++curReleaseTimes;
  BlueMapBuff::TriggerExtrtaBuff();
}

void BlueMapSpeedUp::Destroy() {
  BlueMapBuff::Destroy();
  IsActive(false);
}

// --- Freezing ----------------------------------------------------------------------------

bool BlueMapFreezingBuff::Init() {
  // The base must run first because it sets autoRelease, which picks the range below.
  BlueMapBuff::Init();
  effectSid = std::int16_t(ParamInt(1));
  slgEffectRange = Param(2);
  triggerDis = Param(3);
  // The range is settled once, at set-up, and a later auto-combat switch does not change it. With
  // a row range of 10, an slgEffectRange of 6 and an addition of 2, an armed skill reaches 8 and
  // an unarmed one 12.
  if (autoRelease) buffData->effectRange = slgEffectRange;
  if (buffData->canReleaseExtraBuff) buffData->effectRange += buffData->blueMapParamsAdd;
  return true;
}

std::vector<plat::Ref<FightBehavior>>& BlueMapFreezingBuff::Enemies() const {
  return isAttacker ? BattleSceneBehaviour::Defenders : BattleSceneBehaviour::Attackers;
}

void BlueMapFreezingBuff::Step() {
  FightBehavior* holder = Holder();
  if (!autoRelease || !holder || !shipb || IsActive()) return;
  for (const auto& enemy : Enemies()) {
    if (FightBehavior* unit = enemy.get(); unit && skillDistance(*holder, *unit) <= triggerDis) {
      AutoTrigger();
      return;
    }
  }
}

bool BlueMapFreezingBuff::ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) {
  if (!BlueMapBuff::ReleaseBlueMap(bindType, weapon)) return false;
  FightBehavior& holder = *Holder();
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  std::shared_ptr<BattleEffect> freezing = tables ? tables->battleEffectSample.getInstance(effectSid) : nullptr;
  // Without tables or without the row nobody is frozen, yet the skill is still spent, because End
  // runs either way.
  if (freezing) {
    const float freezeTime = freezing->Pamr1Float();
    auto& enemies = Enemies();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      FightBehavior* unit = enemies[i].get();
      if (!unit || !IsBuffTarget(unit) || skillDistance(holder, *unit) > buffData->effectRange) continue;
      // A target that is already frozen has its freeze restarted from now with the row's duration,
      // so freezes do not add up.
      if (auto* frozen = unit->getBuff<FreezingBuff>()) {
        frozen->CreateTime = BattleSceneBehaviour::clock().time();
        frozen->mFreezingTime = freezeTime;
        continue;
      }
      // Each target gets its own copy of the row.
      auto row = tables->battleEffectSample.getInstance(effectSid);
      // A refused buff comes back as null, and the cast then skips the assignment.
      if (auto* added = dynamic_cast<FreezingBuff*>(unit->AddBattleBuff(row, &holder))) added->mFreezingTime = freezeTime;
    }
  }
  End();
  return true;
}
