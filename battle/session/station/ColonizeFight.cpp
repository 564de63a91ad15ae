/*
 * Builds a colonize station's battle object with its refineries, ships, guards and turrets,
 * answers look-ups among them and handles the station's death. CreateForFight is the way in: it
 * takes a model or a bare hull, places and tags it, binds the station's record and then makes the
 * units, which are placed relative to where the station already stands. The units stay in lists on
 * the ColonizeFight, which the find methods search and View copies out for the spawning code.
 */
#include "battle/session/station/ColonizeFight.h"

#include <exception>
#include <string>

#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/factories/UnitModel.h"
#include "battle/guards/GuardBehaviorFactory.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/station/StationFight.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "core/KestrionDebug.h"
#include "core/WiringInventory.h"
#include "core/tables/rows/Refinery.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/phys/Rigidbody.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/fleets/CombatUnit.h"

namespace {

// An existing unit whose object is active.
template <class T>
T* live(const plat::Ref<T>& unit) {
  // A reference can outlast its object, so the pointer is tested before the object's active state
  // is read.
  T* u = unit.get();
  return u && u->gameObject().activeInHierarchy() ? u : nullptr;
}

bool fleetKind(const Ship* row) {
  return row && (row->kind == Ship::KIND_NORMAL || row->kind == Ship::KIND_CORPSHIP || row->kind == Ship::KIND_RESTRICETED);
}

// The station's refineries (every one, at the station's own position too): a fresh model
// under the root at the station's position plus the refinery's, the attacking side's
// mirrored through the station and turned about, fighting with its record for the side.
void makeBuildings(ColonizeFight& fight, const ColonizeStation& station, const plat::Ref<plat::GameObject>& root,
                   bool isAttack) {
  const plat::Vector3 at = fight.transform().position();
  const char* tag = isAttack ? "0" : "1";
  for (const auto& [type, row] : station.buildings) {
    if (!row) continue;
    plat::Ref<plat::GameObject> model = TakeUnitModel(row->path, ModelSource::Fresh);
    plat::GameObject* object = model.get();
    if (!object) {
      KestrionDebug::LogError("refinery model missing: " + row->path);
      continue;
    }
    auto* unit = object->GetComponent<FightBehavior>();
    if (!unit) {
      KestrionDebug::LogError("refinery model without a fighting unit: " + row->path);
      // The model has already been made at this point, so skipping the refinery must also destroy
      // it, or it would be left behind without a unit.
      plat::Destroy(*object);
      continue;
    }
    PlaceUnitModel(*object, root);
    object->setTag(tag);
    plat::Vector3 p = at + row->position();
    if (isAttack) {
      object->transform().setLocalRotation(plat::Quaternion::Euler(0.0f, 180.0f, 0.0f));
      // Together with the z line this is half a turn about the vertical axis, so y stays. With the
      // station at (0, 0, 100) and a refinery offset of (5, 0, -20), p is (5, 0, 80) and becomes
      // (-5, 0, 120).
      p.x = -p.x;
      p.z = 2.0f * at.z - p.z;
    }
    object->transform().setPosition(p);
    // This is the station's own refinery record and not a copy, so the reset is also seen through
    // the station.
    row->ResetLife();
    unit->record = row;
    if (ColonizeFightFactory::initRefinery) {
      ColonizeFightFactory::initRefinery(*unit, row);
      // Set again so that the side's tag holds even if the hook changed it.
      object->setTag(tag);
    }
    unit->setBattleCamp(isAttack ? BattleCamp::Attacker : BattleCamp::Defender);
    fight.fightBuildings.emplace_back(unit);
  }
}

// A fresh copy of the station's model under the parent, its mounts with it; a station
// whose model is missing fights as a bare hull without mounts (logged).
ColonizeShipBehaviour& battleModel(const ColonizeStation& station, const plat::Ref<plat::GameObject>& parent) {
  plat::Ref<plat::GameObject> model = TakeUnitModel(station.path, ModelSource::Fresh);
  if (plat::GameObject* object = model.get()) {
    if (auto* fight = object->GetComponent<ColonizeShipBehaviour>()) {
      PlaceUnitModel(*object, parent);
      return *fight;
    }
    // A model without the station component cannot serve as the station; it is destroyed before
    // the bare hull takes its place.
    plat::Destroy(*object);
  }
  KestrionDebug::LogWarning("colonize ship model missing: " + station.path);
  return plat::Engine::current().CreateObject("colonizeShip", parent.get()).AddComponent<ColonizeShipBehaviour>();
}

}  // namespace

FightBehavior* ColonizeFight::findShip(std::int32_t uid) {
  for (const auto& entry : fightShips) {
    ShipBehaviour* ship = live(entry);
    if (ship && fleetKind(ship->ship()) && ship->formationUid == uid) return ship;
  }
  return nullptr;
}

FightBehavior* ColonizeFight::findBuild(std::int32_t buildingType) {
  for (const auto& entry : fightBuildings) {
    FightBehavior* building = entry.get();
    // A cast of a null record gives null, so a building without a record is passed over. Unlike
    // the other look-ups, this one does not ask for an active object.
    const auto* row = building ? dynamic_cast<const Buildable*>(building->GetFightable()) : nullptr;
    if (row && row->type == buildingType) return building;
  }
  return nullptr;
}

FightBehavior* ColonizeFight::findFort(std::int32_t index) {
  for (const auto& entry : fightTurrets) {
    TurretBehaviour* turret = live(entry);
    const auto* row = turret ? dynamic_cast<const Fort*>(turret->GetFightable()) : nullptr;
    if (row && row->index == index) return turret;
  }
  return nullptr;
}

FightBehavior* ColonizeFight::findGuard(std::int32_t uid) {
  for (const auto& entry : fightGuards) {
    GuardBehaviour* guard = live(entry);
    const auto* row = guard ? dynamic_cast<const GuardSatellite*>(guard->GetFightable()) : nullptr;
    if (row && row->uid == uid) return guard;
  }
  return nullptr;
}

bool ColonizeFight::BroughtUnits() const {
  return !fightShips.empty() || !fightGuards.empty() || !fightTurrets.empty() || !fightBuildings.empty();
}

void ColonizeFight::DieHandler() {
  const Fightable* unit = GetFightable();
  if (!unit || !(unit->CurrentLife() <= 0.0f || unit->haveSendDie)) return;
  if (BattleSceneBehaviour::inReplayMode) return;
  const bool attacker = battleCamp() == BattleCamp::Attacker;
  const std::int32_t uid = colonizeStation ? colonizeStation->uid : 0;
  // The action is added before the report goes out. Without a station both still run, with uid 0
  // and type 0.
  BattleSceneBehaviour::AddAndRecord(std::make_shared<ColDestoryAction>(uid, attacker));
  BattleManager::sendColonizeShipDie(colonizeStation ? colonizeStation->type : std::int8_t{0}, attacker);
}

void ColonizeFight::DestroyHandler() {
  FightBehavior::DestroyHandler();
  plat::addons::MeshFracture* fracture = meshFracture.get();
  if (!fracture) return;
  try {
    // The effect is one object shared by the battle, so it is moved to this hull before it bursts.
    fracture->transform().setPosition(transform().position());
    fracture->CrackedExplosion(gameObject());
  } catch (const std::exception& error) {
    KestrionDebug::LogWarning(std::string("colonize ship shatter failed: ") + error.what());
  }
}

StationFight ColonizeFight::View() {
  StationFight view;
  view.station = plat::Ref<FightBehavior>(this);
  // The lists hold derived unit types, so each entry is rebuilt as a FightBehavior reference.
  // Entries are not filtered, so order and count match the lists, and a caller must expect some to
  // be null.
  for (const auto& ship : fightShips) view.fightShips.emplace_back(ship.get());
  for (const auto& guard : fightGuards) view.fightGuards.emplace_back(guard.get());
  for (const auto& turret : fightTurrets) view.fightTurrets.emplace_back(turret.get());
  view.fightBuildings = fightBuildings;
  view.defendRange = defendRange;
  return view;
}

ColonizeFight* ColonizeFightFactory::CreateForFight(const std::shared_ptr<ColonizeStation>& station,
                                                    const plat::Ref<plat::GameObject>& parent,
                                                    const plat::Vector3& position, const ShipOf& shipOf, bool isAttack) {
  if (!station) return nullptr;
  ColonizeShipBehaviour& fight = battleModel(*station, parent);
  plat::GameObject& object = fight.gameObject();
  object.setTag(isAttack ? "0" : "1");
  // Must come before the units are made: makeBuildings adds its offsets to this position, and
  // stationZ below is read from it.
  object.transform().setPosition(BattleManager::GetColonizeShipPos(isAttack, position));
  if (isAttack) object.transform().setLocalRotation(plat::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  BattleSceneBehaviour::AddFightInfo(fight, fight);
  fight.colonizeStation = station;
  fight.isMove = true;
  // The body is optional; a model without one is used as it is.
  if (auto* body = object.GetComponent<plat::phys::Rigidbody>()) body->setConstraints(plat::phys::kFreezeAll);
  fight.record = station;
  fight.startThruster(false);
  fight.setBattleCamp(isAttack ? BattleCamp::Attacker : BattleCamp::Defender);

  const plat::Ref<plat::GameObject> root(parent);
  makeBuildings(fight, *station, root, isAttack);
  const float stationZ = object.transform().position().z;
  for (const auto& cell : station->fleets) {
    // Cells of one type ask with the same key. A type the side lacks, or an empty shipOf, leaves
    // the cell without a ship.
    std::shared_ptr<Ship> row = shipOf ? shipOf(cell->ShipType()) : nullptr;
    if (!row) continue;
    if (ShipBehaviour* ship = ShipBehaviorFactory::CreateShip(row, root, cell, isAttack, stationZ)) {
      fight.fightShips.emplace_back(ship);
    }
  }
  for (const auto& guard : station->guards) {
    // Each guard fights with its own copy of the record, so what the fight changes in that
    // record's own fields does not reach the station's list.
    auto row = std::make_shared<GuardSatellite>(*guard);
    if (GuardBehaviour* unit = GuardBehaviorFactory::CreateGuard(row, root, row->position(), isAttack, stationZ)) {
      fight.fightGuards.emplace_back(unit);
    }
  }
  fight.fightInitTurrets(isAttack);
  // The fight refineries stand in the station's shape.
  fight.SetRefineState();
  // The address outlives this call because the component belongs to its game object; it holds
  // until that object is destroyed.
  return &fight;
}

CORVANE_HOOK_SLOT("ColonizeFightFactory", initRefinery, ColonizeFightFactory::initRefinery);
CORVANE_HOOK_SLOT("ColonizeFightFactory", refineryStartMove, ColonizeFightFactory::refineryStartMove);
