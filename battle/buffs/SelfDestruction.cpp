/*
 * Waits for the ship's life to fall below a threshold, then sends it at its target until contact
 * sets off an explosion. Init fixes the damage and speed, Step watches first the threshold and
 * then the distance, and Charge and Explode each run once.
 */
#include "battle/buffs/SelfDestruction.h"

#include <algorithm>

#include "battle/buffs/AreaHits.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"

bool SelfDestruction::Init() {
  BattleBuff::Init();
  IsActive(false);
  lifePer = Param(1);
  damagePer = Param(2);
  minDamage = Param(3);
  auto* ship = dynamic_cast<ShipBehaviour*>(Holder());
  Ship* row = ship ? ship->ship() : nullptr;
  if (!row) return true;
  // A life of 1000 at 0.3 with a minimum of 200 gives 300; a life of 500 would give 150 and so
  // takes the 200.
  damage = std::max(minDamage, row->life * damagePer);
  behaviour = ship;
  m_collider = ship->m_colider;
  speedAdd = Param(4) + row->Speed();
  return true;
}

void SelfDestruction::Step() {
  ShipBehaviour* ship = behaviour.get();
  Ship* row = ship ? ship->ship() : nullptr;
  if (!row || exploded_) return;
  // Once active the charge goes on, even if life climbs back over the threshold.
  if (!(row->GetLifePercent() < lifePer) && !IsActive()) return;
  // Without first, lockSpeedAdd would grow by kTurnBonus at each step.
  if (first) Charge(*ship, *row);
  FightBehavior* target = ship->target();
  if (!target) return;
  const float d = plat::Vector3::Distance(ship->transform().position(), target->transform().position());
  const plat::phys::Collider* own = m_collider.get();
  const plat::phys::Collider* theirs = target->m_colider.get();
  const bool touching = own && theirs && own->bounds().Intersects(theirs->bounds());
  if (d > kContact && !touching) return;
  Explode(*ship);
}

void SelfDestruction::Charge(ShipBehaviour& ship, Ship& row) {
  row.speedAdd = speedAdd;
  row.lockSpeedAdd += kTurnBonus;
  row.range = 0.0f;
  ship.SpeedUPEffect();
  first = false;
  IsActive(true);
  if (row.AIType != 1) {
    row.AIType = 1;
    ship.ResetAI();
  }
  TriggerExtrtaBuff();
}

void SelfDestruction::Explode(ShipBehaviour& ship) {
  const float fixed = damage;
  area_hits::HitAround(BattleSceneBehaviour::OtherSideOf(ship), ship.transform().position(), buffData->effectRange,
                       &ship, [fixed](float) { return fixed; });
  exploded_ = true;
  ship.SelfDie();
}
