/*
 * Carries out recorded battle actions on the running scene. The type byte picks the case, a cast
 * confirms the action's class, and the death cases then look for a unit through the side's station
 * or the side's list. A unit that is found leaves the list and dies; a failed lookup ends quietly
 * as a null pointer. The scene's static lists and stations and the process's replay hooks are the
 * shared state, so the result depends on what the scene holds at that moment.
 */
#include "battle/session/record/ActionDispatcher.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/guards/GuardDestoryAction.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/UnitActions.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/record/ReplayServices.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "player/fleets/CombatUnit.h"

namespace {

using Side = std::vector<plat::Ref<FightBehavior>>;

// Returns the scene's own list by reference, so an erase through it changes the scene.
Side& dispatchSideList(bool attacker) { return attacker ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders; }

plat::Behaviour* dispatchStationOf(bool attacker) {
  return (attacker ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip).get();
}

// The side's station when it names units of its own, else none.
BattleStationTargets* dispatchTargetsOf(bool attacker) {
  // The cast gives null both for a missing station and for one of another class, so the two cases
  // need no separate test.
  auto* targets = dynamic_cast<BattleStationTargets*>(dispatchStationOf(attacker));
  return targets && targets->BroughtUnits() ? targets : nullptr;
}

bool dispatchLive(const FightBehavior& unit) { return !unit.destroying() && unit.gameObject().activeInHierarchy(); }

// The unit leaves its side's list and dies.
void dispatchRemoveAndDie(FightBehavior* unit, bool attacker) {
  // Lets callers pass the result of a lookup straight in, found or not.
  if (!unit) return;
  // The list is changed before Die, so code that runs from Die already sees the side without this
  // unit. A unit that is not on the list, such as a turret that left it earlier, still dies.
  std::erase_if(dispatchSideList(attacker), [unit](const plat::Ref<FightBehavior>& u) { return u.get() == unit; });
  unit->Die();
}

// The first existing, active ship of the side's list that matches.
template <class Match>
ShipBehaviour* dispatchFirstShip(bool attacker, Match match) {
  for (const auto& unit : dispatchSideList(attacker)) {
    // Units of other classes and emptied references both come out of the cast as null and are
    // skipped. If several ships match, list order decides.
    auto* ship = dynamic_cast<ShipBehaviour*>(unit.get());
    if (ship && dispatchLive(*ship) && match(*ship)) return ship;
  }
  return nullptr;
}

// The cell alone is not enough: build track and ship type must agree too, so a ship of another
// type in the same cell is left alone. A ship without a formation unit or a table row never
// matches.
ShipBehaviour* dispatchCellShip(const DestoryAction& a) {
  return dispatchFirstShip(a.isAttacker, [&a](const ShipBehaviour& ship) {
    const CombatUnit* cell = ship.formationUnit.get();
    const Ship* row = ship.ship();
    return ship.bldType == a.buildingType && cell && cell->m_H == a.H && cell->m_L == a.L && cell->m_W == a.W &&
           row && row->type == a.shipType;
  });
}

ShipBehaviour* dispatchShipByUid(bool attacker, std::int32_t uid) {
  return dispatchFirstShip(attacker, [uid](const ShipBehaviour& ship) { return ship.formationUid == uid; });
}

// A turret standing on the slot of that index: on the side's list, else one that already
// left it when its life ran out.
TurretBehaviour* dispatchTurretOnSlot(bool attacker, std::int32_t slot) {
  auto onSlot = [slot](const TurretBehaviour& turret) { return turret.Slot() == slot; };
  for (const auto& unit : dispatchSideList(attacker)) {
    auto* turret = dynamic_cast<TurretBehaviour*>(unit.get());
    if (turret && dispatchLive(*turret) && onSlot(*turret)) return turret;
  }
  // IsDead is asked here instead of dispatchLive, so a living turret missing from the list is not
  // picked up.
  for (TurretBehaviour* turret : plat::Engine::current().FindObjectsOfType<TurretBehaviour>()) {
    if (turret->IsDead() && onSlot(*turret)) return turret;
  }
  return nullptr;
}

// Types 5 to 9: the unit the side's station names. A scene whose station does not give
// its units (a scripted station, or none, as in the unit stages) leaves the lookup to the
// side's list.
void dispatchStationDeath(const NormalDestoryAction& a) {
  // In the ColonizeAttack state this action type is accepted only for the attacking side; the
  // other side's is logged and dropped before a lookup.
  if (a.type == ShipDestoryAction::kType && BattleManager::colonizeState == ColonizeAttackState::ColonizeAttack &&
      !a.isAttacker) {
    plat::log::error("action and isAttack is error");
    return;
  }
  plat::Behaviour* station = dispatchStationOf(a.isAttacker);
  // The side alone names the station, and the uid is not consulted. This has to come before the
  // targets check, which would turn away a station without units of its own when the other side's
  // station has some.
  if (a.type == ColDestoryAction::kType) {
    dispatchRemoveAndDie(dynamic_cast<FightBehavior*>(station), a.isAttacker);
    return;
  }
  // Example with a fort action for the defender, uid 3: if only the attacker's station gives
  // units, the function returns below. If neither does, the turret on slot 3 is searched for
  // instead.
  BattleStationTargets* targets = dispatchTargetsOf(a.isAttacker);
  // A side whose station is missing while the other side's gives its units: nothing.
  if (!targets && dispatchTargetsOf(!a.isAttacker)) return;
  FightBehavior* unit = nullptr;
  switch (a.type) {
    case ShipDestoryAction::kType:
      unit = targets ? targets->findShip(a.uid) : dispatchShipByUid(a.isAttacker, a.uid);
      break;
    case BuildDestoryAction::kType:
      // Buildings have no list to fall back on, so without a station's targets the action finds
      // nothing.
      unit = targets ? targets->findBuild(a.uid) : nullptr;
      break;
    case FortDestoryAction::kType:
      unit = targets ? targets->findFort(a.uid) : dispatchTurretOnSlot(a.isAttacker, a.uid);
      break;
    case GuardDestoryAction::kType:
      unit = targets ? targets->findGuard(a.uid) : GuardDestoryAction::Find(a.uid, a.isAttacker);
      break;
    default:
      return;
  }
  dispatchRemoveAndDie(unit, a.isAttacker);
}

void dispatchFireTacticalWeapon(const UseAmmoAction& a) {
  ReplayServices& services = replayServices();
  // Read before the shot, since sending it could change the selection; both the log line and the
  // ammunition report use this value. An empty hook counts as nothing selected.
  const auto selected = services.battleUseAmmo ? services.battleUseAmmo() : std::nullopt;
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  // Missing tables and a missing weapon end in the same log line. With a selection of sid 4 and
  // weapon 120 it ends in "4  120".
  std::shared_ptr<Weapon> weapon = tables ? tables->weaponSample.getInstance(a.weaponSid) : nullptr;
  if (!weapon) {
    std::string line = "武器为空";
    if (selected) line += std::to_string(selected->sid) + "  " + std::to_string(selected->weaponSid);
    plat::log::error(line);
    return;
  }
  if (services.sendBattleUseAmo) services.sendBattleUseAmo(weapon, a.origin, a.dir);
  // A replay shows the shot but uses up no ammunition. In a live battle the type reported comes
  // from the player's selection, not from the action's weapon.
  if (!BattleSceneBehaviour::inReplayMode && selected && services.useAmmo) services.useAmmo(selected->type);
}

}  // namespace

void ActionDispatcher::destoryRecord(ReAction& reaction) {
  switch (reaction.type) {
    // The type byte and the class are checked separately: an action whose byte does not fit its
    // class does nothing.
    case FormationShipDestoryAction::kType:
      if (auto* a = dynamic_cast<DestoryAction*>(&reaction)) dispatchRemoveAndDie(dispatchCellShip(*a), a->isAttacker);
      return;
    case ShipDestoryAction::kType:
    case BuildDestoryAction::kType:
    case FortDestoryAction::kType:
    case ColDestoryAction::kType:
    case GuardDestoryAction::kType:
      if (auto* a = dynamic_cast<NormalDestoryAction*>(&reaction)) dispatchStationDeath(*a);
      return;
    case UseAmmoAction::kType:
      if (auto* a = dynamic_cast<UseAmmoAction*>(&reaction)) dispatchFireTacticalWeapon(*a);
      return;
    case FormationTypeAction::kType:
      // The formation change needs a current scene; without one the action is dropped, not kept
      // for later.
      if (auto* a = dynamic_cast<FormationTypeAction*>(&reaction); a && BattleSceneBehaviour::current) {
        BattleSceneBehaviour::current->ChangeFormationList(a->m_defend, a->m_attacker);
      }
      return;
    case ReleaseBlueMapAction::kType:
      if (auto* a = dynamic_cast<ReleaseBlueMapAction*>(&reaction)) {
        Messenger::Broadcast(EGameEvent::E_ReleaseBlueMap, a->m_bindBldType);
      }
      return;
    default:
      return;
  }
}
