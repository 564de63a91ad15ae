#include "battle/session/UnitActions.h"

#include <algorithm>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/AIState.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "platform/core/Engine.h"
#include "strategy/colonize/TurretBaseBehaviour.h"

namespace {

using Side = std::vector<plat::Ref<FightBehavior>>;

Side& sideList(bool attacks) { return attacks ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders; }

// The first live unit of the side that matches; it leaves the list and dies.
template <class T, class Match>
bool killFirst(bool attacks, Match match) {
  Side& side = sideList(attacks);
  for (auto it = side.begin(); it != side.end(); ++it) {
    auto* unit = dynamic_cast<T*>(it->get());
    if (!unit || !match(*unit)) continue;
    side.erase(it);
    unit->Die();
    return true;
  }
  return false;
}

}  // namespace

FocusFireAction::FocusFireAction(std::int32_t uid, FightBehavior* target) : uid(uid), target_(target) {}

void FocusFireAction::replayAction() {
  FightBehavior* aim = target_.get();
  if (!aim) {
    for (const auto& unit : BattleSceneBehaviour::Defenders) {
      auto* ship = dynamic_cast<ShipBehaviour*>(unit.get());
      if (ship && ship->formationUid == uid) aim = ship;
    }
  }
  if (!aim) return;
  const Side attackers = BattleSceneBehaviour::Attackers;  // the states may change the list
  for (const auto& unit : attackers) {
    auto* ship = dynamic_cast<ShipBehaviour*>(unit.get());
    if (!ship || !aim->CanBeSelected(ship->ship())) continue;
    if (!ship->InAlertRange(AIState::Distance(*ship, *aim), aim)) continue;
    if (FightBehavior* old = ship->target()) old->RemoveBeselected(ship->ship());
    if (lockOn) ship->SwitchState(lockOn(*aim));
    ship->Start_checkLinkTarget();
  }
}

void ShipDestoryAction::replayAction() {
  killFirst<ShipBehaviour>(attacks, [this](const ShipBehaviour& ship) { return ship.formationUid == uid; });
}

void FormationShipDestoryAction::replayAction() {
  killFirst<ShipBehaviour>(attacks, [this](const ShipBehaviour& ship) {
    const CombatUnit* cell = ship.formationUnit.get();
    const Ship* row = ship.ship();
    return ship.bldType == bldType && cell && cell->IsSameLocation(h, l, w) && row && row->type == shipType;
  });
}

void FortDestoryAction::replayAction() {
  auto onMount = [this](const TurretBehaviour& turret) {
    plat::GameObject* mount = turret.gameObject().parent();
    const auto* base = mount ? mount->GetComponent<TurretBaseBehaviour>() : nullptr;
    return base && base->index == index;
  };
  if (killFirst<TurretBehaviour>(attacks, onMount)) return;
  // A live turret already left the defenders when it died.
  for (TurretBehaviour* turret : plat::Engine::current().FindObjectsOfType<TurretBehaviour>()) {
    if (turret->IsDead() && onMount(*turret)) {
      turret->Die();
      return;
    }
  }
}
