#include "battle/session/spawn/SpawnServices.h"

#include "battle/session/BattleFleetView.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSides.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"

namespace {

const std::shared_ptr<AtkFleet>& side(bool attacker) {
  return attacker ? BattleManager::attacker() : BattleManager::defender();
}

template <class Unit>
void listUnits(const std::vector<plat::Ref<Unit>>& units, std::vector<plat::Ref<FightBehavior>>& into) {
  for (const auto& unit : units) {
    if (Unit* live = unit.get()) into.emplace_back(*live);
  }
}

}  // namespace

SpawnServices SpawnServices::Defaults() {
  SpawnServices s;
  s.hasSide = [](bool attacker) { return side(attacker) != nullptr; };
  s.formationType = [](bool attacker) -> std::int8_t {
    const auto& fleet = side(attacker);
    const auto& head = battleSideServices().head;
    if (!fleet || !head) return 0;
    return head(*fleet).formationType.value_or(0);
  };
  s.createForFight = [](bool attacker, plat::GameObject& parent,
                        const plat::Vector3& point) -> std::optional<StationFight> {
    std::shared_ptr<AtkFleet> fleet = side(attacker);
    const BattleSideServices& sides = battleSideServices();
    if (!fleet || !sides.guard) return std::nullopt;
    auto shipOf = [fleet](std::int8_t shipType) -> std::shared_ptr<Ship> {
      const auto& ship = battleSideServices().ship;
      return ship ? ship(*fleet, shipType) : nullptr;
    };
    ColonizeFight* station =
        ColonizeFightFactory::CreateForFight(sides.guard(*fleet), plat::Ref<plat::GameObject>(parent), point, shipOf,
                                             attacker);
    if (!station) return std::nullopt;
    StationFight fight;
    fight.station = plat::Ref<FightBehavior>(*station);
    listUnits(station->fightShips, fight.fightShips);
    listUnits(station->fightGuards, fight.fightGuards);
    listUnits(station->fightTurrets, fight.fightTurrets);
    fight.fightBuildings = station->fightBuildings;
    fight.defendRange = station->defendRange;
    return fight;
  };
  s.setColonizeSkill = [](bool attackStation, bool release, ColonizeSkill skill) {
    plat::Behaviour* object = (attackStation ? BattleSceneBehaviour::attackColonizeShip
                                             : BattleSceneBehaviour::defenderColonizeShip)
                                  .get();
    auto* station = dynamic_cast<ColonizeFight*>(object);
    if (!station) return;
    (release ? station->colonizeSkill_Release : station->colonizeSkill_Get) = skill;
  };
  s.initFleet = [](GroupBehaviour& group, bool attackerSide, BattleCamp camp, bool visible) {
    const BattleFleets& fleets = battleFleets();
    const auto& source = attackerSide ? fleets.attacker : fleets.defender;
    std::shared_ptr<BattleFleetView> fleet = source ? source() : nullptr;
    if (fleet) group.initFleet(fleet.get(), camp, visible);
  };
  s.groupShips = [](GroupBehaviour& group) {
    return std::vector<plat::Ref<ShipBehaviour>>(group.ships.begin(), group.ships.end());
  };
  s.clearGroup = [](GroupBehaviour& group) { group.clear(); };
  s.fleetIndex = [](const GroupBehaviour& group) { return group.fleetIndex; };
  return s;
}

SpawnServices& spawnServices() {
  static SpawnServices services = SpawnServices::Defaults();
  return services;
}
