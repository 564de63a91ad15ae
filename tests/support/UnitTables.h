#pragma once
// Small unit tables for the row, reader and battle tests, installed as the
// process's tables (call SampleFactoryComponent::setTables(nullptr) after):
//   weapons   30001 cannon, 30011 laser, 30021 missile, 30031 blueprint skill
//             (buffsids "901"), 30041 attack type 4;
//   effects   901 skill (trigger 2), 902 and 903 ship attributes, 904 on hit (4);
//   ships     1001 kind 1 type 1 (next 1002), 1002 its next level, 2001 kind 2
//             (flagship, type 9), 6001 kind 6 (type 6), 8001 kind 8 (type 8);
//   equipment 951 (level 3, sortid 2), 952 (level 2, sortid 1, next 953), 953;
//   blueprints 701 (red, ship type 1), 702.
// Header-only, for the core, battle and base tests.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "tests/support/TableRows.h"

namespace testing_support {

inline std::shared_ptr<Weapon> unitWeapon(std::int16_t sid, std::int32_t attackType, float atk) {
  auto w = row<Weapon>(sid);
  w->attackType = attackType;
  w->atk = atk;
  w->attackcd = 3.0f;
  w->lifeTime = 2.0f;
  return w;
}

inline std::shared_ptr<BattleEffect> unitEffect(std::int16_t sid, BuffTriggerType trigger) {
  auto e = row<BattleEffect>(sid);
  e->triggerType = static_cast<std::int32_t>(trigger);
  return e;
}

inline std::shared_ptr<Ship> unitShip(std::int16_t sid, std::int32_t kind, std::int8_t type) {
  auto s = row<Ship>(sid);
  s->kind = kind;
  s->type = type;
  s->life = 1000.0f;
  s->armorValue = "1,2,4";
  s->dps = 40;
  return s;
}

inline std::shared_ptr<Equipment> unitEquipment(std::int16_t sid, std::int32_t level, std::int32_t sortid, float addValue) {
  auto e = row<Equipment>(sid);
  e->level = level;
  e->sortid = sortid;
  e->addValue = addValue;
  return e;
}

// Installs the tables and fills them; rows are added after the rows they name.
inline std::shared_ptr<SampleFactory> unitTables() {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  SampleFactoryComponent::setTables(t);
  t->battleEffectSample.Add(unitEffect(901, BuffTriggerType::ATTACK));
  t->battleEffectSample.Add(unitEffect(902, BuffTriggerType::BATTLE_START));
  t->battleEffectSample.Add(unitEffect(903, BuffTriggerType::LIFEVALUE));
  t->battleEffectSample.Add(unitEffect(904, BuffTriggerType::HIT));
  t->weaponSample.Add(unitWeapon(30001, Weapon::CANNON, 100.0f));
  auto laser = unitWeapon(30011, Weapon::LASER, 80.0f);
  laser->buffsids = "904";
  t->weaponSample.Add(laser);
  t->weaponSample.Add(unitWeapon(30021, Weapon::MISSILE, 120.0f));
  auto skill = unitWeapon(30031, Weapon::BlueMap, 0.0f);
  skill->buffsids = "901";
  t->weaponSample.Add(skill);
  t->weaponSample.Add(unitWeapon(30041, 4, 10.0f));
  t->equipmentSample.Add(unitEquipment(951, 3, 2, 100.0f));
  auto e952 = unitEquipment(952, 2, 1, 50.0f);
  e952->nextSid = 953;
  t->equipmentSample.Add(e952);
  auto e953 = unitEquipment(953, 3, 1, 60.0f);
  e953->upgradePoint = 7;
  t->equipmentSample.Add(e953);
  auto red = row<Blueprint>(701);
  red->level = 7;
  red->shipType = 1;
  t->blueMapsSample.Add(red);
  t->blueMapsSample.Add(row<Blueprint>(702));
  auto small = unitShip(1001, Ship::KIND_NORMAL, 1);
  small->weapon = "30001";
  small->weaponDps = "1,0,0";
  small->nextSid = 1002;
  small->needMetal = 1000;
  small->attr = "902,903";
  small->equipments = "951,952,951";
  t->shipSample.Add(small);
  auto next = unitShip(1002, Ship::KIND_NORMAL, 1);
  next->weapon = "30001";
  next->life = 1200.0f;
  next->exp = 30;
  next->needCrystal = 500;
  t->shipSample.Add(next);
  auto flag = unitShip(2001, Ship::KIND_FLAG, 9);
  flag->weapon = "30011,30021";
  t->shipSample.Add(flag);
  t->shipSample.Add(unitShip(6001, Ship::KIND_FLIVVER, 6));
  t->shipSample.Add(unitShip(8001, Ship::KIND_RESTRICETED, 8));
  return t;
}

}  // namespace testing_support
