// The battle requests on 3006 and 3048 that carry plain fields, and what each sets on
// the session before it is sent.
#include "battle/session/BattleEndDigest.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "player/fleets/Formation.h"
#include "core/timer/TimeEventManager.h"
#include "player/GameRequests.h"

namespace {

using Corvane::Net::ByteBuffer;

// Message number of the requests in this file that go through send(); SendGetSlgAndSoloTime uses
// 3048 instead and calls SendGameRequest itself.
constexpr std::int16_t kBattle = 3006;

void send(std::uint8_t sub, bool watched, const std::function<void(ByteBuffer&)>& body = {}) {
  SendGameRequest(kBattle, sub, watched, body);
}

void sendStar(std::uint8_t sub, std::int16_t fieldStarSid) {
  send(sub, true, [fieldStarSid](ByteBuffer& b) { b.writeShort(fieldStarSid); });
}

}  // namespace

void BattleManager::pvpRequest() {
  sceneState = BattleState::BATTLE_REQ;
  send(1, true);
}

void BattleManager::StartFightBattle() {
  send(2, true);
  // The hook is looked up when the delayed action runs, not when it is queued, so one installed or
  // removed in between is respected.
  TimeEventManager::Instance().DelyAction(0.1f, [] {
    if (battleSessionHooks().sendFightLogOpening) battleSessionHooks().sendFightLogOpening();
  });
}

void BattleManager::quitBattle(bool timeOver) {
  BattleEndDigest::Asked(timeOver);
  send(5, true, [timeOver](ByteBuffer& b) { b.writeBool(timeOver); });
}

// Asks for the battle but leaves battleMode alone; StartBattle later picks pveStartBattle (sub 7)
// from the mode that is set by then.
void BattleManager::pveRequest(std::int16_t fieldStarSid) {
  sceneState = BattleState::BATTLE_REQ;
  sendStar(6, fieldStarSid);
}

void BattleManager::pveStartBattle(std::int16_t fieldStarSid) { sendStar(7, fieldStarSid); }

void BattleManager::sendJumpFlagship() {
  send(11, false, [](ByteBuffer& b) { b.writeInt(0); });
}

void BattleManager::sendFleetJumpToServer(std::uint8_t count) {
  // The local formation is reduced at once, without waiting for a reply. With no formation
  // selected, the request still goes out.
  if (std::shared_ptr<Formation> formation = GetSelFormation()) formation->DecreseShip(count);
  // Copied before the lambda is built, so a later change of selection cannot alter the bytes of
  // this request.
  const auto index = static_cast<std::uint8_t>(m_selectFleetIndex);
  send(14, false, [index, count](ByteBuffer& b) {
    b.writeByte_(index);
    b.writeByte_(count);
  });
}

// Shares sub 14 with sendFleetJumpToServer but writes one signed byte, not an index and a count.
void BattleManager::sendFleetJump(std::int8_t index) {
  send(14, false, [index](ByteBuffer& b) { b.writeByte(index); });
}

// Differs from sendFleetJumpToServer only in its capital S. A master jump sends 1, any other the
// ships remaining in the selected formation; the count must fit in one byte.
void BattleManager::SendFleetJumpToServer(bool isMaster) {
  const std::int32_t count = isMaster ? 1 : GetSelFormationShipRemain();
  sendFleetJumpToServer(static_cast<std::uint8_t>(count));
}

void BattleManager::SendBuyBuff(std::uint8_t buffIndex, std::int16_t buffSid, std::uint8_t type) {
  send(16, true, [=](ByteBuffer& b) {
    b.writeByte_(buffIndex);
    b.writeShort(buffSid);
    b.writeByte_(type);
  });
}

void BattleManager::sendRevenge(std::int64_t reportUid) {
  sceneState = BattleState::BATTLE_REQ;
  // StartBattle reads this mode later: REVENGE leads to StartFightBattle, which sends sub 2.
  battleMode = BattleType::REVENGE;
  send(17, true, [reportUid](ByteBuffer& b) { b.writeLong(reportUid); });
}

void BattleManager::sendCorpsFight(const std::string& userID, BattleType type) {
  sceneState = BattleState::BATTLE_REQ;
  battleMode = type;
  // userID is captured by reference, so the body has to run before the caller's string goes away.
  send(18, true, [&userID](ByteBuffer& b) { b.writeUTF(userID); });
}

void BattleManager::Back() { send(28, false); }

void BattleManager::SendBattleSerializeErr() { send(31, false); }

void BattleManager::AtkFleetDrill_Req() {
  sceneState = BattleState::BATTLE_REQ;
  send(33, true);
}

void BattleManager::EVP_Req(std::int16_t fieldStarSid) {
  sceneState = BattleState::BATTLE_REQ;
  sendStar(35, fieldStarSid);
}

void BattleManager::EVPStartBattle(std::int16_t fieldStarSid) { sendStar(36, fieldStarSid); }

void BattleManager::sendColonizeAtttackDouble() {
  // Sets the mode and leaves sceneState as it is, the reverse of AtkFleetDrill_Req, which sets the
  // state and not the mode.
  battleMode = BattleType::Drill;
  send(38, true);
}

void BattleManager::sendColonizeAttack() {
  battleMode = BattleType::Drill;
  send(40, true);
}

void BattleManager::SendGetSlgAndSoloTime() { SendGameRequest(3048, 1, false); }
