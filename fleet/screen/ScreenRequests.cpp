#include "fleet/screen/ScreenRequests.h"

#include "proto/Client.pb.h"
#include "battle/session/BattleManager.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"

namespace fleet_screen {

void SaveFormationType(std::int32_t fleetId, std::int8_t formationType) {
  SendGameRequest(5501, 11, false, [&](Corvane::Net::ByteBuffer& b) {
    b.writeInt(fleetId);
    b.writeByte(formationType);
  });
}

void SendGetOnPointFullIn(std::int32_t formationNum) {
  Proto::CLIENT_LOGIC_ONE_POINT_FILL_IN_FORMATION message;
  message.set_formation_num(formationNum);
  SendGameRequest(3003, 16, false, [&](Corvane::Net::ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

void AtkFleetDrill_Req() {
  SendGameRequest(3006, 33, false);
  BattleManager::sceneState = BattleState::BATTLE_REQ;
}

void sendColonizeAttack() {
  SendGameRequest(3006, 40, false);
  BattleManager::battleMode = BattleType::Drill;
}

}  // namespace fleet_screen
