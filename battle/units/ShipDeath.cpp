// A ship's death: a temporary unit simply goes; a ship of the player leaves the owned
// stock and its formation cell; then the death is recorded for replays and reported.
#include <memory>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/UnitActions.h"
#include "battle/session/mapwar/MapWarFleets.h"
#include "battle/units/FleetServices.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/UnitServices.h"
#include "player/Player.h"
#include "player/fleets/CombatUnit.h"
#include "player/map/MarchDisplay.h"

namespace {

// The mission row whose presence keeps the stock as it is.
constexpr std::int16_t kStockKeepingMission = 60;

// Without a player or a mission list the answer is false, and the stock is then changed as usual.
bool hasMission(std::int16_t sid) {
  const Player* player = Player::player.get();
  if (!player || !player->Missions()) return false;
  return player->Missions()->contains(sid);
}

}  // namespace

void ShipBehaviour::DieHandler() {
  if (!IsDead()) return;
  if (isFlivver) {
    // Listeners get the unit before Die runs on it. This branch stands above the replay check, so
    // temporary units go in replays too, without touching stock or record.
    Messenger::Broadcast(EGameEvent::E_Flivver_Die, this);
    Die();
    return;
  }
  if (BattleSceneBehaviour::inReplayMode) return;
  const Ship* row = ship();
  if (!row) return;
  if (row->kind != Ship::KIND_NORMAL && row->kind != Ship::KIND_CORPSHIP && row->kind != Ship::KIND_RESTRICETED) return;
  // The stock step may set the formation cell's ship type to 0. RecordDeath still names the right
  // type, because it reads it from the ship's record and not from the cell.
  UpdateOwnStock();
  RecordDeath();
}

void ShipBehaviour::UpdateOwnStock() {
  const Ship* row = ship();
  FleetServices& fleet = fleetServices();
  // Only an attacker's loss outside study and EVP battles costs stock.
  if (BattleManager::InStudy() || !IsAttacker() || BattleManager::battleMode == BattleType::EVP) return;
  std::shared_ptr<Ship> owned = fleet.ownedShip ? fleet.ownedShip(row->type) : nullptr;
  if (!owned || hasMission(kStockKeepingMission)) return;
  const CombatUnit* cell = formationUnit.get();
  FleetServices::Cell at{bldType, cell ? cell->m_H : std::int8_t{0}, cell ? cell->m_L : std::int8_t{0},
                         cell ? cell->m_W : std::int8_t{0}};
  // In a map war the loss empties a cell of the marching fleet instead of lowering the owned
  // count. When that was the last filled cell, the whole fleet leaves the map.
  if (unitServices().inMapWar && unitServices().inMapWar()) {
    if (!cell) return;
    if (MapWarFleets::EmptyAtkFleetCell(fleetUid, at) == MapWarFleets::FleetCell::FleetEmpty) {
      RemoveFleetFromMap(fleetUid, true, true);
    }
    return;
  }
  // With a count of 2 the stock is lowered and the cell keeps its ship type. With a count of 0
  // there is nothing left to take off, so the cell itself is emptied.
  if (owned->Count() < 1) {
    if (cell && fleet.emptyFormationCell) fleet.emptyFormationCell(at);
    if (formationUnit) formationUnit->ShipType(0);
  } else if (fleet.decrShip) {
    fleet.decrShip(row->type);
  }
}

void ShipBehaviour::RecordDeath() {
  const bool attacks = IsAttacker();
  const Ship* row = ship();
  const CombatUnit* cell = formationUnit.get();
  // Two ways to name the lost ship: by its formation uid, or by its building type, cell position
  // and ship type. A ship without a cell reports position 0, 0, 0.
  auto byUid = [&] { return std::static_pointer_cast<ReAction>(std::make_shared<ShipDestoryAction>(formationUid, attacks)); };
  auto byCell = [&] {
    return std::static_pointer_cast<ReAction>(std::make_shared<FormationShipDestoryAction>(
        bldType, cell ? cell->m_H : std::int8_t{0}, cell ? cell->m_L : std::int8_t{0},
        cell ? cell->m_W : std::int8_t{0}, row ? row->type : std::int8_t{0}, attacks));
  };
  std::shared_ptr<ReAction> action;
  // Goes with the kind of action: 2 for byUid, 1 for byCell. A new case has to set both together.
  std::int32_t form = 2;
  bool attacker = false;
  switch (BattleManager::colonizeState) {
    case ColonizeAttackState::DoubleColonizeAttack:
      action = byUid();
      attacker = attacks;
      break;
    // The attackers are named by uid and the defenders by cell; with None or ColonizeDefend the
    // attackers are named by cell instead, and the defenders too when InAtkFleet holds.
    case ColonizeAttackState::ColonizeAttack:
      if (attacks) {
        action = byUid();
        attacker = true;
      } else {
        action = byCell();
        form = 1;
      }
      break;
    case ColonizeAttackState::None:
    case ColonizeAttackState::ColonizeDefend:
      if (attacks) {
        action = byCell();
        form = 1;
        attacker = true;
      } else if (BattleManager::InAtkFleet()) {
        action = byCell();
        form = 1;
      } else {
        action = byUid();
      }
      break;
  }
  BattleSceneBehaviour::AddAndRecord(action);
  BattleManager::SendShipDie(*this, attacker, form);
}

void ShipBehaviour::DestroyHandler() {
  ArmerBehavior::DestroyHandler();
  if (mBuffMgr) mBuffMgr->RemoveAllBuff();
  // Takes this ship off its target's list of those aiming at it, which would otherwise still count
  // the dead ship.
  if (FightBehavior* aim = target()) aim->RemoveBeselected(ship());
}
