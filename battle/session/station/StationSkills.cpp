// The colonize station's skill calls: what it shows of its skill buffs.
#include "battle/buffs/StationSkillBuffs.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/ShipBehaviour.h"

// Shows the buff's effect on the station itself, passing true, and then on its fight ships,
// passing false. Nothing happens unless this skill is the one released and the buff is held.
void ColonizeFight::ReleaseAddDamage() {
  if (colonizeSkill_Release != ColonizeSkill::Release_AttackAdd) return;
  auto* buff = getBuff<AddShipDamageBuff>();
  if (!buff) return;
  buff->ReleaseAddDamage(true, plat::Ref<plat::GameObject>(gameObject()));
  for (const auto& ship : fightShips) {
    // A ship may be gone or already marked for destruction while it is still listed, so both are
    // tested.
    if (ShipBehaviour* held = ship.get(); held && !held->gameObject().destroying()) {
      buff->ReleaseAddDamage(false, plat::Ref<plat::GameObject>(held->gameObject()));
    }
  }
}

void ColonizeFight::ReleaseTurretHurt() {
  if (colonizeSkill_Release != ColonizeSkill::Release_AddTurretHurt) return;
  if (auto* buff = getBuff<AddTurretDamageBuff>()) buff->ShowEffect(plat::Ref<plat::GameObject>(gameObject()));
}

// Hands over the station's position, where the other two hand over its object.
void ColonizeFight::ReleaseEDC() {
  if (colonizeSkill_Release != ColonizeSkill::Release_ESD) return;
  if (auto* buff = getBuff<ShipReleaseElec>()) buff->ReleaseEDCEffect(transform().position());
}
