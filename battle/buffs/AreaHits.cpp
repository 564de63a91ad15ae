/*
 * Deals area damage to a list of units: HitAround picks those within range, and HitShieldFirst
 * sends each hit to a shield or to the unit itself.
 */
#include "battle/buffs/AreaHits.h"

#include "battle/buffs/ShieldBuffs.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/HitEvent.h"

namespace area_hits {

bool Exists(const FightBehavior* unit) {
  return unit && !unit->destroying() && !unit->gameObject().destroying();
}

void HitShieldFirst(FightBehavior& unit, HitEvent& hit) {
  ShieldBuff* shield = unit.getBuff<ShieldBuff>();
  if (shield && shield->IsActive() && !dynamic_cast<DefendBuff*>(shield)) {
    shield->OnAmmoHit(&hit);
  } else {
    unit.OnAmmoHit(&hit);
  }
}

void HitAround(const UnitList& side, const plat::Vector3& centre, float range, FightBehavior* releaser,
               const std::function<float(float)>& damage) {
  const UnitList snapshot = side;
  for (const auto& ref : snapshot) {
    FightBehavior* unit = ref.get();
    // Tested on every turn, because an earlier hit in this loop may have destroyed a unit that the
    // snapshot still lists.
    if (!Exists(unit)) continue;
    const plat::Vector3 at = unit->transform().position();
    const float d = plat::Vector3::Distance(centre, at);
    // A unit at exactly the range is spared, and a range of 0 hits no one.
    if (!(d < range)) continue;
    HitEvent hit(at, damage(d), releaser, nullptr);
    HitShieldFirst(*unit, hit);
  }
}

}  // namespace area_hits
