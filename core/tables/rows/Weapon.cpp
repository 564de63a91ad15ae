/*
 * Works out a weapon's current attack and builds copies of weapon rows together with their own
 * battle effects. The attack is kept in one stored value, filled on the first read and rewritten
 * when a multiplier is applied or reset. Effects come from the id text: it is parsed into one
 * list, from which the lists by trigger are picked. Copying ties the two together, since it
 * carries the attack state over but builds the effects anew, so the id text must be in place
 * before the effects are asked for.
 */
#include "core/tables/rows/Weapon.h"

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/RowFields.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"

namespace {

// Keeps the order of the source and skips null entries. The result holds the same effect objects
// as the source, so a change made through one list shows in the other.
std::vector<std::shared_ptr<BattleEffect>> withTrigger(const std::vector<std::shared_ptr<BattleEffect>>& all,
                                                       BuffTriggerType trigger) {
  std::vector<std::shared_ptr<BattleEffect>> list;
  for (const auto& e : all) {
    if (e && e->triggerType == static_cast<std::int32_t>(trigger)) list.push_back(e);
  }
  return list;
}

}  // namespace

float Weapon::realAttack() {
  // Zero stands for "not set yet". Once filled, the value no longer follows originAttack until
  // AddAttack or ResetAttack rewrites it.
  if (realAttack_ == 0.0f) realAttack_ = originAttack != 0.0f ? originAttack : atk;
  return realAttack_;
}

void Weapon::AddAttack(float multiplier) {
  if (multiplier <= addAttackPercent) return;
  addAttackPercent = multiplier;
  // Multiplies originAttack rather than the current attack, so multipliers don't compound: with
  // originAttack 100, 1.2 gives 120, a later 1.5 gives 150 (not 180), and 1.3 after that is
  // ignored.
  realAttack_ = originAttack * multiplier;
}

void Weapon::ResetAttack() {
  addAttackPercent = 0.0f;
  // With an originAttack of 0 this stores 0, and the next realAttack() falls back to atk.
  realAttack_ = originAttack;
}

std::string Weapon::getWeaponIcon(std::int32_t type) {
  // Expects AttackType numbers, which start at 1, not those of ShipWeaponType, which start at 0: 2
  // is the laser here. Other values, BlueMap included, get the cannon icon.
  switch (type) {
    case LASER: return "IC_ZG_laser";
    case MISSILE: return "IC_ZG_missile";
    default: return "IC_ZG_cannon";
  }
}

// Decided by row id alone, both range ends included; attackType plays no part.
bool Weapon::IsLaser() const { return (sid >= 30011 && sid <= 30020) || sid == 30121 || sid == 30122; }

std::vector<std::shared_ptr<BattleEffect>> Weapon::GetBattleBuff(BuffTriggerType trigger) {
  // An empty list means "not built", so when no id yields a row, the next call parses the text and
  // warns again.
  if (_buffs.empty() && !buffsids.empty()) {
    auto tables = SampleFactoryComponent::RowTables();
    for (const std::string& piece : plat::text::Split(buffsids, U',')) {
      const std::optional<std::int16_t> id = plat::text::TryParse<std::int16_t>(piece);
      auto row = id && tables ? tables->battleEffectSample.getInstance(*id) : nullptr;
      if (row) {
        _buffs.push_back(std::move(row));
      } else {
        // A bad piece doesn't stop the loop: the remaining ids are still looked up. Without
        // tables, each piece ends here.
        KestrionDebug::LogWarning(fmt::format("weapon {} buffsids \"{}\": no effect row \"{}\"", sid, buffsids, piece));
      }
    }
  }
  return withTrigger(_buffs, trigger);
}

std::shared_ptr<Sample> Weapon::Clone() const {
  auto copy = std::make_shared<Weapon>();
  copy->AssignCopy(*this);
  return copy;
}

void Weapon::AssignCopy(const Weapon& row) {
  // Going on with itself would drop this weapon's effect objects and replace them with new ones.
  if (this == &row) return;
  // Field by field: the row's effect lists are not copied, a copy builds its own below.
  Sample::operator=(row);
  // A field added to Weapon needs its own line here, or copies keep their old value.
  attackType = row.attackType;
  buffsids = row.buffsids;
  ammoType = row.ammoType;
  fireEffect = row.fireEffect;
  fireSound = row.fireSound;
  hitSound = row.hitSound;
  hitEffect = row.hitEffect;
  fireDelay = row.fireDelay;
  isRandomArea = row.isRandomArea;
  intercept = row.intercept;
  isTrack = row.isTrack;
  isRandom = row.isRandom;
  isReSelect = row.isReSelect;
  randomRadius = row.randomRadius;
  zoom = row.zoom;
  penetrate = row.penetrate;
  cure = row.cure;
  shutCount = row.shutCount;
  shutCD = row.shutCD;
  lifeTime = row.lifeTime;
  hitCD = row.hitCD;
  speed = row.speed;
  lockSpeed = row.lockSpeed;
  attackcd = row.attackcd;
  mpCost = row.mpCost;
  atk = row.atk;
  hitRadius = row.hitRadius;
  hitDecay = row.hitDecay;
  level = row.level;
  originAttack = row.originAttack;
  addAttackPercent = row.addAttackPercent;
  isTacticsWeapon = row.isTacticsWeapon;
  realAttack_ = row.realAttack_;
  // GetBattleBuff fills only an empty list, so a weapon written over would otherwise keep its
  // former row's effects.
  _buffs.clear();
  if (buffsids.empty()) {
    // No effects to copy: the lists stay empty (and keep their storage).
    AttackBuff.clear();
    HitBuff.clear();
    BeforeHitBuff.clear();
    return;
  }
  // This first call fills the list; the next two only filter it, unless it stayed empty.
  AttackBuff = GetBattleBuff(BuffTriggerType::ATTACK);
  HitBuff = GetBattleBuff(BuffTriggerType::HIT);
  BeforeHitBuff = GetBattleBuff(BuffTriggerType::BEFOREHIT);
}

const plat::refl::Fields<Weapon>& Weapon::fields() {
  // Built once, on first use. The attack state (originAttack, addAttackPercent, realAttack_) and
  // the effect lists are not registered; AssignCopy handles them itself.
  static const plat::refl::Fields<Weapon> f = RowFields<Weapon>(std::string(kClassName))
                                                   .base<Sample>()
                                                   .field("attackType", &Weapon::attackType)
                                                   .field("buffsids", &Weapon::buffsids, {.xml = "effectSid"})
                                                   .field("ammoType", &Weapon::ammoType)
                                                   .field("fireEffect", &Weapon::fireEffect)
                                                   .field("fireSound", &Weapon::fireSound)
                                                   .field("hitSound", &Weapon::hitSound)
                                                   .field("hitEffect", &Weapon::hitEffect)
                                                   .field("fireDelay", &Weapon::fireDelay)
                                                   .field("isRandomArea", &Weapon::isRandomArea)
                                                   .field("intercept", &Weapon::intercept)
                                                   .field("isTrack", &Weapon::isTrack)
                                                   .field("isRandom", &Weapon::isRandom)
                                                   .field("isReSelect", &Weapon::isReSelect)
                                                   .field("randomRadius", &Weapon::randomRadius)
                                                   .field("zoom", &Weapon::zoom)
                                                   .field("penetrate", &Weapon::penetrate)
                                                   .field("cure", &Weapon::cure)
                                                   .field("shutCount", &Weapon::shutCount)
                                                   .field("shutCD", &Weapon::shutCD)
                                                   .field("lifeTime", &Weapon::lifeTime)
                                                   .field("hitCD", &Weapon::hitCD)
                                                   .field("speed", &Weapon::speed)
                                                   .field("lockSpeed", &Weapon::lockSpeed)
                                                   .field("attackcd", &Weapon::attackcd, {.xml = "attackCD"})
                                                   .field("mpCost", &Weapon::mpCost)
                                                   .field("atk", &Weapon::atk)
                                                   .field("hitRadius", &Weapon::hitRadius)
                                                   .field("hitDecay", &Weapon::hitDecay)
                                                   .field("level", &Weapon::level)
                                                   .field("isTacticsWeapon", &Weapon::isTacticsWeapon);
  return f;
}
