/*
 * Snapshots the lives left in a running battle and sends them as one sized record. Build reads the
 * colonize state to choose, side by side, between a formation list from ChangeDic and a station
 * block from StationBlood, and both take their lives from lifeOf. SendSLGBlood encodes that report
 * and hands it to the request sender. The sides and stations are read from the scene at the time
 * of the call, so it has to run while they are still in place.
 */
#include "battle/session/mapwar/MapWarBlood.h"

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/SizedRecord.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "core/WiringInventory.h"
#include "player/fleets/CombatUnit.h"
#include <algorithm>
#include <iterator>

#include "core/KestrionDebug.h"
#include "core/tables/rows/Units.h"
#include "net/ByteBuffer.h"
#include "platform/core/GameObject.h"
#include "player/GameRequests.h"
#include "battle/units/TurretBaseBehaviour.h"

namespace {

// A unit without a record reports life 0 instead of being dropped, so it keeps its entry in the
// list.
float lifeOf(const FightBehavior& unit) {
  const Fightable* record = unit.GetFightable();
  return record ? record->CurrentLife() : 0.0f;
}

}  // namespace

std::vector<FormationBlood> MapWarBlood::ChangeDic(const std::vector<plat::Ref<FightBehavior>>& units) {
  std::vector<FormationBlood> groups;
  for (const auto& ref : units) {
    // The cast yields null for an empty reference as well as for a unit that is no ship, so one
    // test skips both.
    const auto* ship = dynamic_cast<const ShipBehaviour*>(ref.get());
    if (!ship || ship->isFlivver) continue;
    const CombatUnit* cell = ship->formationUnit.get();
    // A ship without a cell goes into group 0 with zero coordinates. Ships with indexes 2, 0, 2
    // give two groups: formation 2 with two ships, then formation 0 with one.
    const std::int32_t index = cell ? cell->formationIndex : 0;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const FormationBlood& g) { return g.formation == index; });
    if (group == groups.end()) {
      groups.push_back(FormationBlood{index, {}});
      // The push may reallocate the vector and invalidates the old end iterator, so the group is
      // looked up again from the new end.
      group = std::prev(groups.end());
    }
    ShipBlood blood;
    blood.blood = lifeOf(*ship);
    if (cell) {
      blood.x = cell->m_H;
      blood.y = cell->m_L;
      blood.z = cell->m_W;
    }
    group->ship.push_back(blood);
  }
  return groups;
}

ColonizeStationBlood MapWarBlood::StationBlood(plat::Behaviour& station) {
  ColonizeStationBlood out;
  // The behaviour passed in may be the ColonizeFight itself; otherwise it is looked up on the same
  // game object. With neither, the station is reported with empty lists.
  const auto* fight = dynamic_cast<const ColonizeFight*>(&station);
  if (!fight) fight = station.gameObject().GetComponent<ColonizeFight>();
  if (!fight) return out;
  for (const auto& ref : fight->fightShips) {
    if (const ShipBehaviour* ship = ref.get()) out.ship.push_back(ShipBlood{0, 0, 0, lifeOf(*ship), ship->formationUid});
  }
  for (const auto& ref : fight->fightGuards) {
    if (const GuardBehaviour* guard = ref.get()) out.guard.push_back(GuardBlood{guard->uid, lifeOf(*guard)});
  }
  for (const auto& ref : fight->fightTurrets) {
    const TurretBehaviour* turret = ref.get();
    if (!turret) continue;
    // The slot index belongs to the turret's parent object, not to the turret. A turret with no
    // parent or no base there is reported under index 0.
    plat::GameObject* mount = turret->gameObject().parent();
    const auto* base = mount ? mount->GetComponent<TurretBaseBehaviour>() : nullptr;
    out.fort.push_back(FortBlood{base ? base->index : 0, lifeOf(*turret)});
  }
  return out;
}

SyncShipBlood MapWarBlood::Build() {
  SyncShipBlood report;
  plat::Behaviour* defendingStation = BattleSceneBehaviour::defenderColonizeShip.get();
  plat::Behaviour* attackingStation = BattleSceneBehaviour::attackColonizeShip.get();
  report.sync_type = defendingStation ? 1 : 2;
  switch (BattleManager::colonizeState) {
    case ColonizeAttackState::ColonizeAttack:
    case ColonizeAttackState::DoubleColonizeAttack:
      // A station side is reported even when its station is gone from the scene.
      report.atk_colonize_station = attackingStation ? StationBlood(*attackingStation) : ColonizeStationBlood{};
      if (BattleManager::colonizeState == ColonizeAttackState::ColonizeAttack) {
        report.def_formation_manager = ChangeDic(BattleSceneBehaviour::Defenders);
      } else {
        // Station against station: the defender has a station whether or not it is still in the scene.
        report.sync_type = 1;
        report.colonize_station = defendingStation ? StationBlood(*defendingStation) : ColonizeStationBlood{};
      }
      break;
    case ColonizeAttackState::None:
    case ColonizeAttackState::ColonizeDefend:
      // Without an attacking station the attacker is always sent as formations; only the
      // defender's form depends on the scene.
      report.atk_formation_manager = ChangeDic(BattleSceneBehaviour::Attackers);
      if (defendingStation) {
        report.colonize_station = StationBlood(*defendingStation);
      } else {
        report.def_formation_manager = ChangeDic(BattleSceneBehaviour::Defenders);
      }
      break;
  }
  return report;
}

void MapWarBlood::SendSLGBlood() {
  // Checked before Build, because calling an empty std::function would throw.
  if (!encode) {
    KestrionDebug::LogWarning("map life report: no encoder installed, not sent");
    return;
  }
  const std::string message = encode(Build());
  Corvane::Net::ByteBuffer b;
  b.writeShort(3006);
  b.writeByte_(29);
  WriteSizedRecord(b, message);
  GameRequestSender()(b, 3021, 29);
}

CORVANE_HOOK_SLOT("MapWarBlood", encode, MapWarBlood::encode);
