#include "tests/support/StationStandIn.h"

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"

namespace testing_support {

ColonizeFight& MakeStation(BattleRig& rig, const std::string& name, BattleCamp camp, const plat::Vector3& position) {
  auto& object = rig.harness().engine().CreateObject(name);
  object.transform().setPosition(position);
  // The real model, which joins the battle's step only when placed for battle: joined here
  // as its battle factory joins it.
  auto& station = object.AddComponent<ColonizeShipBehaviour>();
  BattleSceneBehaviour::AddFightInfo(station, station);
  station.record = std::make_shared<Fightable>();
  station.record->name = name;
  station.record->life = 1000.0f;
  station.record->setCurrentLife(1000.0f);
  // The camp is set before IsAttacker is asked below, as the answer picks which static station
  // slot is filled. A second station on the same side replaces the first there.
  station.setBattleCamp(camp);
  (station.IsAttacker() ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip) =
      plat::Ref<plat::Behaviour>(station);
  return station;
}

std::shared_ptr<GuardSatellite> SatelliteRecord(std::int8_t type, float alert) {
  auto record = std::make_shared<GuardSatellite>();
  record->type = type;
  record->alert = alert;
  record->life = 1000.0f;
  record->setCurrentLife(1000.0f);
  return record;
}

TurretBehaviour& MakeTurret(BattleRig& rig, const std::string& name, const std::vector<float>& cooldowns) {
  auto& mount = rig.harness().engine().CreateObject(name);
  auto& turret = mount.AddComponent<TurretBehaviour>();
  for (float cooldown : cooldowns) {
    auto& weapon = mount.AddComponent<WeaponBehaviour>();
    weapon.initWeapon(std::make_shared<Weapon>(), turret);
    // Set after initWeapon, so the given cooldown stands whatever the blank Weapon record brought.
    // Cooldowns {2, 4} give two weapons on one mount; an empty list gives none.
    weapon.AttackCD = cooldown;
    turret.weapons.emplace_back(weapon);
  }
  return turret;
}

}  // namespace testing_support
