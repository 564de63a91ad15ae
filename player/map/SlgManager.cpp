#include "player/map/SlgManager.h"

#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "proto/SlgClient.pb.h"

void SlgManager::SendGetStartBattleCountdown() { SendGameRequest(3048, 2, true); }

void SlgManager::GetSlgEndInfo(bool world) {
  SendGameRequest(5500, 10, true, [world](Corvane::Net::ByteBuffer& b) { b.writeBool(world); });
}

namespace {
void sendShipType(std::uint8_t sub, bool watched, std::int32_t fleetUid, std::int32_t track, std::int32_t shipType) {
  Proto::CLIENT_LOGIC_UPDATE_FORMATION_SHIP_TYPE message;
  message.set_uid(fleetUid);
  message.set_building_type(track);
  message.set_ship_type(shipType);
  SendGameRequest(5501, sub, watched, [&](Corvane::Net::ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}
}  // namespace

void SlgManager::UpdateATK(std::int32_t fleetUid, std::int32_t track, std::int32_t shipType) {
  sendShipType(3, true, fleetUid, track, shipType);
}

void SlgManager::UpdateSoloATK(std::int32_t fleetUid, std::int32_t track, std::int32_t shipType) {
  sendShipType(13, false, fleetUid, track, shipType);
}
