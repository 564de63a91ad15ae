#include "player/rankings/RankViewManager.h"

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;

void RankViewManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Protocol::PlayerZoneInfo_Rsp,
                                 [](std::int16_t, ByteBuffer& reply) { PlayerZoneInfo_Rsp(reply); });
  GeneralManager::RegistProtocal(Protocol::ApplyChangeZone_sp,
                                 [](std::int16_t, ByteBuffer& reply) { ApplyChangeZone_sp(reply); });
}

void RankViewManager::RefreshPlayerZone_Req() {
  SendGameRequest(Protocol::SYSTEM_SETTING_RSQ, static_cast<std::uint8_t>(SubProtocal::RefreshPlayerZone_Req), false);
}

void RankViewManager::SendApplyChangeZone() {
  SendGameRequest(Protocol::CORPS_PORT_REQ, static_cast<std::uint8_t>(SubProtocal::ApplyChangeZone), false);
}

void RankViewManager::PlayerZoneInfo_Rsp(ByteBuffer& reply) {
  reply.setPosition(2);
  const std::int32_t zone = reply.readInt();
  const bool pending = reply.readBool();
  const std::int32_t seconds = pending ? reply.readInt() : 0;
  if (Player::player) Player::player->ZoneIndex(zone);
  Messenger::Broadcast(EGameEvent::E_RefreshZone, seconds);
}

void RankViewManager::ApplyChangeZone_sp(ByteBuffer& reply) {
  reply.setPosition(2);
  if (reply.readBool()) return;
  Corvane::UI::UITopManager::popWarning(reply.readUTF());
}
