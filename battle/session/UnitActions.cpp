/*
 * Writes, reads and carries out the focus-fire order, whose whole body is one int, and builds the
 * formation-cell death from a CombatUnit.
 */
#include "battle/session/UnitActions.h"

#include <vector>

#include "battle/ai/LockState.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/units/AIState.h"
#include "battle/units/ShipBehaviour.h"
#include "net/ByteBuffer.h"
#include "player/fleets/CombatUnit.h"

// Live and replayed alike by the recorded uid, so both aim at the same unit.
void PointFireReAction::replayAction() { BattleCommands::pointFireTarget(targetUid); }

void PointFireReAction::bodyWrite(Corvane::Net::ByteBuffer& buffer) const { buffer.writeInt(targetUid); }

bool PointFireReAction::bodyRead(Corvane::Net::ByteBuffer& buffer) {
  targetUid = buffer.readInt();
  return true;
}

FormationShipDestoryAction::FormationShipDestoryAction(std::int32_t bldType, const CombatUnit& cell,
                                                       std::int32_t shipType, bool attacker)
    : DestoryAction(bldType, cell.m_H, cell.m_L, cell.m_W, shipType, attacker) {
  // Runs after the DestoryAction constructor, because a virtual call made in there can't reach
  // this class's override yet; this call sets type to 4.
  ResetType();
}
