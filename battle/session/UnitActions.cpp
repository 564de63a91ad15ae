#include "battle/session/UnitActions.h"

#include <vector>

#include "battle/ai/LockState.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/AIState.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/ShipBehaviour.h"
#include "net/ByteBuffer.h"

PointFireReAction::PointFireReAction(std::int32_t uid, FightBehavior* target)
    : ReAction(kType), targetUid(uid), target_(target) {}

void PointFireReAction::replayAction() {
  using Side = std::vector<plat::Ref<FightBehavior>>;
  FightBehavior* aim = target_.get();
  if (!aim) {
    for (const auto& unit : BattleSceneBehaviour::Defenders) {
      auto* ship = dynamic_cast<ShipBehaviour*>(unit.get());
      if (ship && ship->formationUid == targetUid) aim = ship;
    }
  }
  if (!aim) return;
  const Side attackers = BattleSceneBehaviour::Attackers;  // the states may change the list
  for (const auto& unit : attackers) {
    auto* ship = dynamic_cast<ShipBehaviour*>(unit.get());
    if (!ship || !aim->CanBeSelected(ship->ship())) continue;
    if (!ship->InAlertRange(AIState::Distance(*ship, *aim), aim)) continue;
    if (FightBehavior* old = ship->target()) old->RemoveBeselected(ship->ship());
    ship->SwitchState(std::make_shared<LockState>(aim));
    ship->Start_checkLinkTarget();
  }
}

void PointFireReAction::bodyWrite(Corvane::Net::ByteBuffer& buffer) const { buffer.writeInt(targetUid); }

bool PointFireReAction::bodyRead(Corvane::Net::ByteBuffer& buffer) {
  targetUid = buffer.readInt();
  return true;
}

FormationShipDestoryAction::FormationShipDestoryAction(std::int32_t bldType, const CombatUnit& cell,
                                                       std::int32_t shipType, bool attacker)
    : DestoryAction(bldType, cell.m_H, cell.m_L, cell.m_W, shipType, attacker) {
  ResetType();
}
