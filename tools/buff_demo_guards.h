#pragma once
// The buff demo's station-defence scenarios on real units of the rig:
//   guards   shield, slow, traction and hiding satellites of a defending station while
//            two attackers fly in along x;
//   station  the fleet bonus, the turret factor and the discharge in a battle of two
//            stations, the attackers flying at the defending one.
// Each sets its units up and returns them in print order with the step's script.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/ControlBuffs.h"
#include "battle/session/BattleManager.h"
#include "tests/support/BattleRig.h"
#include "tests/support/StationStandIn.h"

namespace buff_demo {

struct Scenario {
  std::vector<FightBehavior*> units;
  // Runs inside each step, before the units.
  std::function<void(long step)> script;
};

// A row of the fixture's type with its path, parameters and range.
inline std::shared_ptr<BattleEffect> DemoRow(testing_support::BattleRig& rig, std::int16_t type, std::string path,
                                             std::vector<std::string> parms, float range = 0.0f) {
  auto row = rig.Row(type);
  row->path = std::move(path);
  std::string* slots[] = {&row->parm1, &row->parm2, &row->parm3, &row->parm4};
  for (std::size_t i = 0; i < parms.size() && i < 4; ++i) *slots[i] = parms[i];
  row->effectRange = range;
  return row;
}

// Flies the unit along x by dx per step, unless it is frozen.
inline void Fly(FightBehavior& unit, float dx) {
  if (unit.HasBuff<FreezingBuff>()) return;
  plat::Vector3 at = unit.transform().position();
  unit.transform().setPosition({at.x + dx, at.y, at.z});
}

inline Scenario Guards(testing_support::BattleRig& rig) {
  using testing_support::SatelliteRecord;
  using testing_support::UnitSetup;
  auto slow = DemoRow(rig, 10, "", {"0.5"});
  slow->sid = 1010;
  rig.AddRow(*slow);
  auto pull = DemoRow(rig, 34, "", {"2", "3", "14", "4"});
  pull->sid = 1034;
  rig.AddRow(*pull);

  UnitSetup at;
  auto place = [&](float x, float z) -> UnitSetup& {
    at.position = {x, 0, z};
    return at;
  };
  auto& shieldGuard = rig.Guard("shieldGuard", BattleCamp::Defender, place(0, 0));
  auto& slowGuard = rig.Guard("slowGuard", BattleCamp::Defender, place(0, 10));
  auto& pullGuard = rig.Guard("pullGuard", BattleCamp::Defender, place(0, -10));
  auto& hideGuard = rig.Guard("hideGuard", BattleCamp::Defender, place(-10, 0));
  shieldGuard.m_guard = SatelliteRecord(1, 10.0f);
  slowGuard.m_guard = SatelliteRecord(2, 10.0f);
  pullGuard.m_guard = SatelliteRecord(3, 10.0f);
  hideGuard.m_guard = SatelliteRecord(4, 12.0f);
  auto& near = rig.Ship("defNear", BattleCamp::Defender, place(-6, 2));
  auto& far = rig.Ship("defFar", BattleCamp::Defender, place(-25, 0));
  auto& first = rig.Ship("atkFirst", BattleCamp::Attacker, place(40, 8));
  auto& second = rig.Ship("atkSecond", BattleCamp::Attacker, place(50, -8));
  near.record->setCurrentLife(700.0f);
  rig.Start();

  shieldGuard.AddGuardBuff(DemoRow(rig, 23, "9", {"1", "2"}), &shieldGuard);
  slowGuard.AddGuardBuff(DemoRow(rig, 24, "1010", {"1", "1.5"}, 15.0f), &slowGuard);
  auto traction = DemoRow(rig, 33, "1034", {"1", "2"}, 12.0f);
  traction->releaserPath = "fx_release";
  pullGuard.AddGuardBuff(traction, &pullGuard);
  hideGuard.AddGuardBuff(DemoRow(rig, 13, "", {"1"}, 12.0f), &hideGuard);

  Scenario scenario;
  scenario.units = {&shieldGuard, &slowGuard, &pullGuard, &hideGuard, &near, &far, &first, &second};
  scenario.script = [&first, &second, &far](long step) {
    Fly(first, -0.15f);
    Fly(second, -0.15f);
    if (step >= 100 && step < 200) Fly(far, 0.2f);  // into the hiding radius
  };
  return scenario;
}

inline Scenario Station(testing_support::BattleRig& rig) {
  using testing_support::UnitSetup;
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  UnitSetup at;
  at.position = {60, 0, 0};
  auto& first = rig.Ship("atkFirst", BattleCamp::Attacker, at);
  at.position = {64, 0, 6};
  auto& second = rig.Ship("atkSecond", BattleCamp::Attacker, at);
  at.position = {-8, 0, 0};
  auto& guardShip = rig.Ship("defShip", BattleCamp::Defender, at);
  auto& attack = testing_support::MakeStation(rig, "atkStation", BattleCamp::Attacker, {70, 0, 0});
  auto& defend = testing_support::MakeStation(rig, "defStation", BattleCamp::Defender, {0, 0, 0});
  attack.fightShips = {plat::Ref<ShipBehaviour>(first), plat::Ref<ShipBehaviour>(second)};
  attack.fightTurrets = {plat::Ref<TurretBehaviour>(testing_support::MakeTurret(rig, "atkTurret", {2.0f, 3.0f}))};
  attack.colonizeSkill_Release = ColonizeSkill::Release_AttackAdd;
  defend.colonizeSkill_Release = ColonizeSkill::Release_ESD;
  rig.Start();

  attack.AddBattleBuff(DemoRow(rig, 52, "", {"4", "0.5", "1", "fx_release,fx_pulse"}));
  attack.AddBattleBuff(DemoRow(rig, 54, "", {"1.5", "3", "0.5", "fx_release"}));
  defend.AddBattleBuff(DemoRow(rig, 53, "4", {"2", "20", "35", "fx_pulse"}));

  Scenario scenario;
  scenario.units = {&attack, &defend, &first, &second, &guardShip};
  scenario.script = [&first, &second](long) {
    Fly(first, -0.2f);
    Fly(second, -0.2f);
  };
  return scenario;
}

}  // namespace buff_demo
