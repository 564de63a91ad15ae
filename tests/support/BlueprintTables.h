#pragma once
// The unit tables (UnitTables.h) with the blueprint feature's rows, installed as
// the process's tables:
//   blueprints  type × 100 + grade for ship types 1 and 2 and grades 1 to 7; from
//               grade 5 they carry the skill weapon 30031 (effect 901, icon
//               "IC_skill_901", name "skill_901"), below it "0"; grade 7 rows cost
//               700 and sell for 70, the others grade × 10 and grade;
//   research    type × 10 + level for levels 1 to 5: keys "11,12", bonus
//               (level, level / 100) on 11 and (2 × level, 0) on 12, addBlueprint
//               0.1 a level, unLockSkill at level 3, resetCostCoin 100 × level;
//   boxes       seven rows 1 to 7: the free row, then single and ten draw of boxes 1 to 3,
//               coin price 10 × sid, crystal or prop price 5 × sid, icon "IC_box_" sid;
//   colours     row 1001 (ship 1001's first level): atkRange "1,2;2,3;3,4;4,5;5,6;6,7;7,8",
//               speedRange "1.1,2";
//   yard ships  1001 (type 1, level 1, build icon "IC_build_1"), 1101 (type 2,
//               small yard, build icon "IC_build_2"), 1201 (type 3, needLevel 9).
// Header-only.
#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/UnitTables.h"

namespace testing_support {

inline std::shared_ptr<SampleFactory> blueprintTables() {
  auto t = unitTables();
  auto skill = t->battleEffectSample.getInstance(901);
  skill->icon = "IC_skill_901";
  skill->name = "skill_901";
  t->battleEffectSample = {};
  t->battleEffectSample.Add(skill);
  t->battleEffectSample.Add(unitEffect(902, BuffTriggerType::BATTLE_START));
  t->battleEffectSample.Add(unitEffect(903, BuffTriggerType::LIFEVALUE));
  t->battleEffectSample.Add(unitEffect(904, BuffTriggerType::HIT));
  t->blueMapsSample = {};
  for (std::int16_t type : {1, 2}) {
    for (std::int32_t grade = 1; grade <= 7; ++grade) {
      auto bp = row<Blueprint>(static_cast<std::int16_t>(type * 100 + grade));
      bp->level = grade;
      bp->shipType = type;
      bp->needLevel = static_cast<std::int16_t>(grade);
      bp->affordable = grade < 7;
      bp->costValue = grade == 7 ? 700 : grade * 10;
      bp->sellValue = grade == 7 ? 70 : grade;
      bp->attack = "1,2;1";
      bp->weaponEffects = grade >= 5 ? "30031" : "0";
      t->blueMapsSample.Add(bp);
    }
    for (std::int32_t level = 1; level <= 5; ++level) {
      auto r = row<BlueprintResearch>(static_cast<std::int16_t>(type * 10 + level));
      r->shipType = static_cast<std::int8_t>(type);
      r->researchLevel = level;
      r->addTypeStr = "11,12";
      r->addValueStr = std::to_string(level) + "," + std::to_string(level / 100.0) + ";" + std::to_string(2 * level) + ",0";
      r->addBlueprint = 0.1f;
      r->unLockSkill = level == 3;
      r->costValue = level < 3 ? 1 : 2;
      r->resetCostCoin = 100 * level;
      t->blueprintResearchSample.Add(r);
    }
  }
  for (std::int16_t sid = 1; sid <= 7; ++sid) {
    auto box = row<BlueprintBox>(sid);
    // Position sid - 1: 0 the free row, 2b - 1 box b's single draw, 2b its ten draw.
    box->type = static_cast<std::uint8_t>(sid == 1 ? 1 : sid / 2);
    box->extractCount = sid != 1 && sid % 2 == 1 ? 10 : 1;
    box->uValue = 10 * sid;
    box->materialValue = 5 * sid;
    box->path = "IC_box_" + std::to_string(sid);
    t->blueprintBox.Add(box);
  }
  auto colours = row<PropertyColor>(1001);
  colours->atkRange = "1,2;2,3;3,4;4,5;5,6;6,7;7,8";
  colours->speedRange = "1.1,2";
  t->propertycolor.Add(colours);
  auto first = std::const_pointer_cast<Ship>(t->shipSample.get(1001));
  first->level = 1;
  first->buildIconPath("IC_build_1");
  auto second = unitShip(1101, Ship::KIND_NORMAL, 2);
  second->level = 1;
  second->produceType = 1;
  second->buildIconPath("IC_build_2");
  t->shipSample.Add(second);
  auto locked = unitShip(1201, Ship::KIND_NORMAL, 3);
  locked->needLevel = 9;
  t->shipSample.Add(locked);
  return t;
}

}  // namespace testing_support
