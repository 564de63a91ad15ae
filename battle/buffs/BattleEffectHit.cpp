// The battle effect row's target test and hit-time entry points.
#include "battle/buffs/DamageBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/HitEvent.h"
#include "battle/units/ShipBehaviour.h"
#include "core/RandomNew.h"
#include "core/tables/rows/BattleEffect.h"

namespace {

bool has(std::int32_t bits, BuffTargetType bit) { return (bits & std::int32_t(bit)) != 0; }

// The buff's own copy of the row: a buff may outlive the row copy that made it.
std::shared_ptr<BattleEffect> rowCopy(const BattleEffect& row) {
  auto copy = std::make_shared<BattleEffect>(row);
  // The copy starts with no kept buff, so a buff filed through the source row is never reached
  // through the copy.
  copy->buff.reset();
  return copy;
}

// The row's calculator, made on the first hit that needs it and kept in the row copy.
BattleBuff* calculator(BattleEffect& row, HitEvent& hit) {
  if (auto kept = row.buff.lock()) return kept.get();
  FightBehavior* releaser = hit.m_releaser.get();
  std::shared_ptr<BattleBuff> made = BattleBuff::create(nullptr, rowCopy(row), releaser, releaser);
  row.buff = made;
  return made.get();
}

// The releaser's release buff of types 26, 28 and 31: filed once in its own manager.
BattleBuff* releaseBuff(BattleEffect& row, HitEvent& hit) {
  // The row holds only a weak link here, because the releaser's manager owns the filed buff. While
  // that buff lives, later hits reuse it. Once it is gone, or if the manager refused it, the link
  // gives nothing and the next hit asks the manager again.
  if (auto kept = row.buff.lock()) return kept.get();
  FightBehavior* releaser = hit.m_releaser.get();
  if (!releaser) return nullptr;
  BattleBuff* made = releaser->mBuffMgr->AddBattleBuff(rowCopy(row), releaser);
  if (made) row.buff = made->weak_from_this();
  return made;
}

}  // namespace

bool BattleEffect::IsBuffTarget(const FightBehavior* unit) const {
  std::int32_t bits = TargetBits();
  // An empty mask accepts everything, even a null unit, so this test has to stay ahead of the null
  // check.
  if (bits == 0) return true;
  if (!unit) return false;
  switch (unit->m_FightBehaviorType) {
    case FightBehaviorType::colonizeShip:
      return has(bits, BuffTargetType::ColonizeShip);
    case FightBehaviorType::turret:
      return has(bits, BuffTargetType::Turret);
    case FightBehaviorType::guard:
      return has(bits, BuffTargetType::guard);
    case FightBehaviorType::ship: {
      auto* ship = dynamic_cast<const ShipBehaviour*>(unit);
      Ship* record = ship ? ship->ship() : nullptr;
      // The first of these bits that is set decides alone. With SShip and Ship both set, a ship of
      // produceType 2 is turned down here and the Ship bit is not looked at.
      if (has(bits, BuffTargetType::SShip)) return record && record->produceType == 1;
      if (has(bits, BuffTargetType::LShip)) return record && record->produceType == 2;
      return has(bits, BuffTargetType::Ship);
    }
    case FightBehaviorType::refine:
      return has(bits, BuffTargetType::dredger);
    default:
      return false;
  }
}

// Returns the extra damage of a HIT row, or 0 when the row works by side effect. Types 3, 5 and 6
// compute an amount, 4, 11 and 14 put a buff on the struck unit, 26, 28 and 31 go through a buff
// filed on the releaser, and 36 and 41 act through the kept calculator.
float BattleEffect::GetDamage(FightBehavior& unit, Fightable& record, HitEvent& hit) {
  if (triggerType != std::int32_t(BuffTriggerType::HIT) || !IsBuffTarget(&unit)) return 0.0f;
  BattleBuff* made = nullptr;
  if (type == 3 || type == 5 || type == 6 || type == 36 || type == 41) made = calculator(*this, hit);
  switch (type) {
    case 3:
      return made ? hit.m_damageData * static_cast<DamegeAdditionBuff*>(made)->GetDamegeCoeffition(&unit) : 0.0f;
    case 5:
      // Here the hit's damage only has to be non-zero. The amount comes from the record's life and
      // is not multiplied by the hit.
      if (!made || hit.m_damageData == 0.0f) return 0.0f;
      return static_cast<MagneticStormBuff*>(made)->DamageCoeffectiont(record.life);
    case 6:
      // The life test guards the division below. A unit with 30 of 100 life passes 0.3 to the
      // coefficient.
      if (!made || record.life <= 0.0f) return 0.0f;
      return hit.m_damageData * static_cast<BeheadBuff*>(made)->AddtionAttackCoefficient(record.CurrentLife() / record.life);
    case 4:
    case 14:
      unit.AddBattleBuff(std::static_pointer_cast<BattleEffect>(Clone()), hit.m_releaser.get());
      return 0.0f;
    case 11:
      // One number is drawn for each hit that gets here, whether or not the buff follows. With a
      // parameter of 0.25, a draw of 0.1 adds the buff and 0.6 does not.
      if (RandomNew::Range(0.0f, 1.0f) < Pamr1Float()) {
        unit.AddBattleBuff(std::static_pointer_cast<BattleEffect>(Clone()), hit.m_releaser.get());
      }
      return 0.0f;
    case 26:
      if (auto* release = dynamic_cast<ReleaseGravitonBeamBuff*>(releaseBuff(*this, hit))) release->AddBuff(&unit);
      return 0.0f;
    case 28:
      if (auto* release = dynamic_cast<ReleaseFriendlfFireBuff*>(releaseBuff(*this, hit))) {
        release->AddBuff(dynamic_cast<ArmerBehavior*>(&unit));
      }
      return 0.0f;
    case 31:
      if (auto* release = dynamic_cast<ReleaseGuardFailureBuff*>(releaseBuff(*this, hit))) release->AddBuff(&unit);
      return 0.0f;
    case 36:
      if (made && hit.m_damageData > 0.0f) static_cast<ReleaseVulnerabilityBuff*>(made)->AddBuff(&unit);
      return 0.0f;
    case 41:
      if (made) static_cast<ReleaseConcussiveBuff*>(made)->AddBuff(hit.m_hitPostion, unit.IsAttacker());
      return 0.0f;
    default:
      return 0.0f;
  }
}

// Rewrites the hit's damage in place, so a GetDamage call made later on the same hit works from
// the changed figure. A type other than 43 leaves the hit's damage as it was.
void BattleEffect::ExecuteBeforeBuff(FightBehavior& unit, Fightable& /*record*/, HitEvent& hit) {
  if (triggerType != std::int32_t(BuffTriggerType::BEFOREHIT) || !IsBuffTarget(&unit)) return;
  BattleBuff* made = calculator(*this, hit);
  if (type == 43 && made) hit.m_damageData = static_cast<WeaponDamageBuff*>(made)->GetDamage(hit.m_damageData);
}
