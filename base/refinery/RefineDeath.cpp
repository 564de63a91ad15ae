#include "base/refinery/RefineDeath.h"

#include "core/WiringInventory.h"
#include "player/GameRequests.h"

namespace {
bool inReplay() {
  auto& f = refineBattleHooks().inReplay;
  return f && f();
}
}  // namespace

RefineBattleHooks& refineBattleHooks() {
  static RefineBattleHooks hooks;
  return hooks;
}

void sendBuildingDie(std::int8_t buildingType, bool attackingSide) {
  if (inReplay()) return;
  SendGameRequest(3006, 8, false, [buildingType, attackingSide](Corvane::Net::ByteBuffer& b) {
    b.writeByte(buildingType);
    b.writeBool(attackingSide);
  });
}

void RefineDieHandler(const RefineBuilding* row, const RefineBattleSide& side) {
  if (!row || !row->IsDead()) return;
  const bool attacking = side.camp == 1 || side.camp == 3;
  const bool listed = side.inList && side.inList(attacking);
  if (!inReplay() && listed) {
    if (auto& record = refineBattleHooks().recordBuildingDie) record(row->type, attacking);
    sendBuildingDie(row->type, attacking);
  }
  if (side.removeFromList) side.removeFromList(attacking);
}

CORVANE_HOOK_TABLE(RefineBattleHooks, "RefineBattleHooks", refineBattleHooks(), inReplay, recordBuildingDie);
