// Spawning the two battle sides by the battle's shape, and placing the side-by-side groups.
#include <memory>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/spawn/SpawnServices.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"

namespace {

// An unset service counts as having no side, so callers need no test of their own.
bool hasSide(bool attacker) {
  const auto& has = spawnServices().hasSide;
  return has && has(attacker);
}

std::vector<plat::Ref<FightBehavior>>& sideList(bool attacker) {
  return attacker ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
}

plat::Ref<plat::Behaviour>& stationOf(bool attacker) {
  return attacker ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip;
}

void append(std::vector<plat::Ref<FightBehavior>>& into, const std::vector<plat::Ref<FightBehavior>>& units) {
  for (const auto& unit : units) into.push_back(unit);
}

// The units each side's station brought when it was spawned (weak handles).
StationFight& spawnedUnits(bool attacker) {
  // Static, so it belongs to no single scene behaviour. spawnStation overwrites a side's entry,
  // and rebuildStation reads it to find what to destroy.
  static StationFight sides[2];
  return sides[attacker ? 0 : 1];
}

// Units that do not implement FightInterface are passed over and get no ticks.
void listForTicks(FightBehavior& unit) {
  if (auto* tick = dynamic_cast<FightInterface*>(&unit)) BattleSceneBehaviour::AddFightInfo(unit, *tick);
}

void destroyRange(const StationFight& fight) {
  if (plat::GameObject* range = fight.defendRange.get()) plat::Destroy(*range);
}

}  // namespace

// Falls back to 0 without a service or a side; PlaceFormation then looks 0 up like any other type.
std::int8_t sideFormationType(bool attacker) {
  const auto& type = spawnServices().formationType;
  return type && hasSide(attacker) ? type(attacker) : 0;
}

// Chooses who is spawned on each side; the first matching branch wins. ColonizeAttack therefore
// appears twice: under InAtkFleet both formations are placed, while in the later branch only the
// defender's is.
void BattleSceneBehaviour::battleReady() {
  // Tested before the scene is cleared, so a call during a running battle leaves its units alone.
  if (BattleManager::InBattle()) return;
  clearBattleScene();
  if (BattleManager::InAtkFleet()) {
    // The defender's type comes first. Both parameters have the same type, so swapped arguments
    // would still compile.
    ChangeFormationList(sideFormationType(false), sideFormationType(true));
    if (BattleManager::colonizeState == ColonizeAttackState::ColonizeAttack) {
      initAttacker();
    } else {
      initAVA_Attacker();
    }
    initAVA_Defender();
  } else if (BattleManager::battleMode == BattleType::EVP) {
    initShow_Attacker();
  } else if (BattleManager::colonizeState == ColonizeAttackState::ColonizeDefend) {
    initAVA_Attacker();
    initDefender();
  } else if (BattleManager::colonizeState == ColonizeAttackState::DoubleColonizeAttack) {
    initAttacker();
    initDefender();
  } else if (BattleManager::colonizeState == ColonizeAttackState::ColonizeAttack) {
    PlaceFormation(false, sideFormationType(false));
    initAttacker();
    initAVA_Defender();
  } else {
    initDefender();
  }
  // Each successful call starts a new record, once the sides have been spawned.
  record = std::make_shared<BattleRecord>();
}

// Picks the sides from the replay's kind instead of the manager's state. Unlike battleReady it
// neither clears the scene itself nor creates a record.
void BattleSceneBehaviour::SpawnReplaySides(std::int32_t slgType, bool onStrategicMap) {
  switch (slgType) {
    case 0:
      initAVA_Attacker();
      initAVA_Defender();
      break;
    case 1:
      initAttacker();
      initDefender();
      // Has to follow both spawns, because a side whose station handle is empty gets no effects.
      InitColonizeShipEffect();
      break;
    case 2:
      // The attacking fleet joins only on the strategic map and with a package that is not old;
      // otherwise the defender's station is spawned alone.
      if (onStrategicMap && !isOldPackage) initAVA_Attacker();
      initDefender();
      break;
    case 3: {
      initAttacker();
      PlaceFormation(false, sideFormationType(false));
      initAVA_Defender();
      break;
    }
    default:
      KestrionDebug::LogWarning("replay of unknown battle kind " + std::to_string(slgType));
  }
}

// A station already held is kept, and its side's list is left untouched.
void BattleSceneBehaviour::initAttacker() {
  if (!attackColonizeShip) Attack();
}

void BattleSceneBehaviour::initDefender() {
  if (!defenderColonizeShip) Defend();
}

void BattleSceneBehaviour::Attack() { spawnStation(true); }

void BattleSceneBehaviour::Defend() { spawnStation(false); }

// Creates one side's station with its units, then fills the side's list, the station handle and
// the record that rebuildStation uses. Attack and Defend come here without the held-station test
// of initAttacker and initDefender.
void BattleSceneBehaviour::spawnStation(bool attacker) {
  auto& side = sideList(attacker);
  // Emptied before the checks below, so a side that cannot be spawned ends up with an empty list.
  side.clear();
  const auto& create = spawnServices().createForFight;
  // Without a spawn point, the driver's own position is passed instead.
  plat::GameObject* point = colonizeshipPoint.get();
  if (!create || !hasSide(attacker)) return;
  std::optional<StationFight> fight =
      create(attacker, gameObject(), point ? point->transform().position() : transform().position());
  FightBehavior* station = fight ? fight->station.get() : nullptr;
  if (!station) return;
  stationOf(attacker) = plat::Ref<plat::Behaviour>(*station);
  spawnedUnits(attacker) = *fight;
  // The station is always first, then ships, guards, turrets and buildings: with two ships and one
  // turret the turret has index 3. Ticks are registered in the same order.
  side.push_back(fight->station);
  destroyRange(*fight);
  append(side, fight->fightShips);
  append(side, fight->fightGuards);
  append(side, fight->fightTurrets);
  append(side, fight->fightBuildings);
  for (const auto& unit : side) {
    if (FightBehavior* live = unit.get()) listForTicks(*live);
  }
  // Sent after the side is listed and registered, so listeners find it complete. In a replay with
  // two stations, E_Guard_InitBuff goes out once for each.
  if (!attacker) Messenger::Broadcast(EGameEvent::E_AddBuff_Hide);
  if (inReplayMode) Messenger::Broadcast(EGameEvent::E_Guard_InitBuff);
}

void BattleSceneBehaviour::initAttack_Editor() { rebuildStation(true); }

void BattleSceneBehaviour::initDefend_Editor() { rebuildStation(false); }

// Destroys the held station and its units, then spawns the side anew.
void BattleSceneBehaviour::rebuildStation(bool attacker) {
  plat::Ref<plat::Behaviour>& held = stationOf(attacker);
  if (plat::Behaviour* station = held.get()) {
    // Its units hang under the driver, not under the station: each goes with it.
    const StationFight& units = spawnedUnits(attacker);
    for (const auto* kind : {&units.fightBuildings, &units.fightShips, &units.fightGuards, &units.fightTurrets}) {
      for (const auto& unit : *kind) {
        if (FightBehavior* live = unit.get()) plat::Destroy(live->gameObject());
      }
    }
    plat::Destroy(station->gameObject());
  }
  // Emptied before spawning, because spawnStation can return early and would otherwise leave the
  // handle and the unit record pointing at destroyed objects.
  held = nullptr;
  spawnedUnits(attacker) = {};
  if (attacker) {
    Attack();
  } else {
    Defend();
  }
}

void BattleSceneBehaviour::initAVA_Attacker() { spawnAva(true); }

void BattleSceneBehaviour::initAVA_Defender() { spawnAva(false); }

// Fills each live group of one side with its fleet and lists the ships. Only the defender list is
// emptied first, even if nothing can then be spawned; attackers are added behind what their list
// already holds.
void BattleSceneBehaviour::spawnAva(bool attacker) {
  if (!attacker) Defenders.clear();
  const SpawnServices& services = spawnServices();
  if (!hasSide(attacker) || !services.initFleet || !services.groupShips) return;
  auto& side = sideList(attacker);
  // A copy, so the loop stays valid even if a service called inside it changes the side's group
  // list.
  const auto groups = attacker ? ava_attackers : ava_defenders;
  for (const auto& group : groups) {
    GroupBehaviour* live = group.get();
    if (!live) continue;
    services.initFleet(*live, attacker, attacker ? BattleCamp::Attacker : BattleCamp::Defender, true);
    for (const auto& ship : services.groupShips(*live)) {
      ShipBehaviour* unit = ship.get();
      if (!unit) continue;
      // Identity as local rotation lines the ship up with its parent; it comes after initFleet so
      // that it has the last word here.
      unit->transform().setLocalRotation(plat::Quaternion::identity);
      side.emplace_back(*unit);
      listForTicks(*unit);
    }
  }
}

// Spawns the attackers of an EVP battle from the show groups. Unlike spawnAva, it does not
// register the ships for ticks and leaves their rotation as it is.
void BattleSceneBehaviour::initShow_Attacker() {
  const SpawnServices& services = spawnServices();
  if (!hasSide(true) || !services.initFleet || !services.groupShips) return;
  const auto groups = show_attackers;
  for (const auto& group : groups) {
    GroupBehaviour* live = group.get();
    if (!live) continue;
    services.initFleet(*live, true, BattleCamp::Attacker, true);
    for (const auto& ship : services.groupShips(*live)) {
      if (ShipBehaviour* unit = ship.get()) Attackers.emplace_back(*unit);
    }
  }
}

void BattleSceneBehaviour::ChangeFormationList(std::int8_t defender, std::int8_t attacker) {
  PlaceFormation(false, defender);
  PlaceFormation(true, attacker);
}

// Moves a side's groups to the slots of the first table row matching side and type. Without tables
// or a matching row, the groups stay where they are.
void BattleSceneBehaviour::PlaceFormation(bool isAttacker, std::int8_t type) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  if (!tables) return;
  std::shared_ptr<FormationList> row;
  for (std::size_t i = 0; i < tables->formationListSample.Count(); ++i) {
    auto candidate = tables->formationListSample.Item(i);
    if (candidate->isAttacker == isAttacker && std::int8_t(candidate->type) == type) {
      // Cloned so that the slots are read from a private copy, not from the table's own row. The
      // copy must outlive slots, which may refer into it.
      row = std::static_pointer_cast<FormationList>(candidate->Clone());
      break;
    }
  }
  if (!row) return;
  const auto& slots = row->Formations();
  const auto& index = spawnServices().fleetIndex;
  for (const auto& group : isAttacker ? ava_attackers : ava_defenders) {
    GroupBehaviour* live = group.get();
    if (!live) continue;
    // Without an index service, every group is given slot 0.
    std::int32_t slot = index ? index(*live) : 0;
    // A group whose index has no slot keeps its position: with five slots, only 0 to 4 move one.
    if (slot < 0 || std::size_t(slot) >= slots.size()) continue;
    live->transform().setLocalPosition(slots[std::size_t(slot)]);
  }
}

// Puts the equipment effects of each side's station on it, the defender's first. A sid of 0 is
// skipped as no effect.
void BattleSceneBehaviour::InitColonizeShipEffect() {
  const auto& effects = spawnServices().equipmentEffects;
  if (!effects) return;
  for (bool attacker : {false, true}) {
    if (!stationOf(attacker)) continue;
    for (std::int32_t sid : effects(attacker)) {
      if (sid != 0) SetDestructionLaser(attacker, sid);
    }
  }
}

void BattleSceneBehaviour::SetDestructionLaser(bool isAttack, std::int32_t effectSid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // The sid is narrowed to 16 bits for the lookup, so it must lie within -32768 to 32767 to find
  // its own row.
  auto row = tables ? tables->battleEffectSample.getInstance(std::int16_t(effectSid)) : nullptr;
  if (!row) return;
  auto* releaser = dynamic_cast<FightBehavior*>(stationOf(isAttack).get());
  if (!releaser) return;
  // The station is passed as releaser of its own buff. The skill is marked only after this, so an
  // unknown sid or a missing station leaves neither buff nor mark.
  releaser->AddBattleBuff(row, releaser);
  SetEffect(isAttack, row->type);
}

// Translates an effect row's type into skill marks on the stations; without the service nothing is
// marked.
void BattleSceneBehaviour::SetEffect(bool isAttack, std::int32_t type) {
  const auto& mark = spawnServices().setColonizeSkill;
  auto set = [&mark](bool attackStation, bool release, ColonizeSkill skill) {
    if (mark) mark(attackStation, release, skill);
  };
  switch (type) {
    case 52:
      set(isAttack, true, ColonizeSkill::Release_AttackAdd);
      break;
    // The one type that marks both stations: released by the attacker, it sets Release_ESD on the
    // attacker and Get_ESD, with release false, on the defender.
    case 53:
      set(isAttack, true, ColonizeSkill::Release_ESD);
      set(!isAttack, false, ColonizeSkill::Get_ESD);
      break;
    case 54:
      set(isAttack, true, ColonizeSkill::Release_AddTurretHurt);
      break;
    default:
      // Only the mark is left out for other types; the buff added by SetDestructionLaser stays.
      KestrionDebug::Log("effect type is error typr:" + std::to_string(type));
  }
}
