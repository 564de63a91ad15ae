// The session's fight-log entry points that have no kill record behind them, and
// the plain-field destroyed-unit reports. None is sent while a record is replayed.
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/fightlog/FightLog.h"
#include "core/RandomNew.h"
#include "player/BattleReport.h"
#include "player/GameRequests.h"

using Corvane::Net::ByteBuffer;

namespace {


// Shared by the two ship-death reports, which differ in their sub id: 3 from sendAttackShipDie, 22
// from sendEnemyShipDie. The fields carry no tags, so their order and widths are the format.
void sendCellDeath(std::uint8_t sub, std::int8_t bldType, std::int8_t h, std::int8_t l, std::int8_t w,
                   std::int16_t shipType, const plat::Vector3& at) {
  if (BattleSceneBehaviour::inReplayMode) return;
  // The writer captures the parameters by reference, so it has to run before this function
  // returns.
  SendGameRequest(FightLog::kBattleMain, sub, false, [&](ByteBuffer& b) {
    b.writeByte(bldType);
    b.writeByte(h);
    b.writeByte(l);
    b.writeByte(w);
    b.writeShort(shipType);
    b.writeFloat(at.x);
    b.writeFloat(at.y);
    b.writeFloat(at.z);
  });
}

}  // namespace

void BattleManager::SendBattleData() { FightLog::Opening().Send(); }

void BattleManager::SendBattleData(std::int32_t atkKind, std::shared_ptr<Weapon> weapon) {
  // A null weapon sends nothing. The replay check is left to FightLogWriter::Send.
  if (weapon) FightLog::TacticsShot(atkKind, *weapon).Send();
}

void BattleManager::sendAttackShipDie(std::int8_t bldType, std::int8_t h, std::int8_t l, std::int8_t w,
                                      std::int16_t shipType, const plat::Vector3& localPosition) {
  sendCellDeath(3, bldType, h, l, w, shipType, localPosition);
}

void BattleManager::sendEnemyShipDie(std::int8_t bldType, std::int8_t h, std::int8_t l, std::int8_t w,
                                     std::int16_t shipType, const plat::Vector3& localPosition) {
  sendCellDeath(22, bldType, h, l, w, shipType, localPosition);
}

void BattleManager::sendDefendShipDie(std::int32_t formationUid) {
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(FightLog::kBattleMain, 4, false, [formationUid](ByteBuffer& b) { b.writeInt(formationUid); });
}

void BattleManager::sendColonizeShipDie(std::int8_t colonizeType, bool attacks) {
  if (BattleSceneBehaviour::inReplayMode) return;
  // Seed and index are copied into locals and captured by value, so the writer sends the values of
  // this moment. boomIndex is read without being advanced; FightLog::SendShipDie is what advances
  // it.
  const std::int32_t seed = RandomNew::seed();
  const std::int32_t index = boomIndex;
  SendGameRequest(FightLog::kBattleMain, 13, false, [=](ByteBuffer& b) {
    b.writeByte(colonizeType);
    b.writeInt(seed);
    b.writeInt(index);
    b.writeBool(attacks);
  });
}

void FightLog::InstallFightLog() {
  BattleSessionHooks& hooks = battleSessionHooks();
  // The lambda selects the overload without arguments, as SendBattleData alone would be ambiguous.
  hooks.sendFightLogOpening = [] { BattleManager::SendBattleData(); };
  hooks.readReport = [](ByteBuffer& buffer) { return BattleReport::bytesRead(buffer); };
}
