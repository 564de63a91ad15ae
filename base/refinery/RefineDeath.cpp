/*
 * Handles a refinery's death in battle, ending with its removal from its side's list.
 */
#include "base/refinery/RefineDeath.h"

#include <memory>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "player/GameRequests.h"

void sendBuildingDie(std::int8_t buildingType, bool attackingSide) {
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(3006, 8, false, [buildingType, attackingSide](Corvane::Net::ByteBuffer& b) {
    b.writeByte(buildingType);
    b.writeBool(attackingSide);
  });
}

void RefineDieHandler(const RefineBuilding* row, const RefineBattleSide& side) {
  if (!row || !row->IsDead()) return;
  // Camps other than 1 and 3 count as defenders.
  const bool attacking = side.camp == 1 || side.camp == 3;
  const bool listed = side.inList && side.inList(attacking);
  // Being listed guards against a second report: after the removal below, another call records and
  // sends nothing.
  if (!BattleSceneBehaviour::inReplayMode && listed) {
    BattleSceneBehaviour::AddAndRecord(std::make_shared<BuildDestoryAction>(row->type, attacking));
    sendBuildingDie(row->type, attacking);
  }
  if (side.removeFromList) side.removeFromList(attacking);
}
