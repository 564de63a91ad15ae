#include "player/match3v3/Slg3v3Manager.h"

#include <utility>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/map/MapReplies.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "ui/shell/UITopManager.h"

void Slg3v3Manager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Corvane::Net::Protocol::SendAllocate_Rsp,
                                 [](std::int16_t, Corvane::Net::ByteBuffer& reply) { SendAllocate_Rsp(reply); });
}

void Slg3v3Manager::SetShips(ShipTable ships) {
  ships_ = std::move(ships);
  Messenger::Broadcast(EGameEvent::E_Refresh3V3Ships);
}

void Slg3v3Manager::GetShips() {
  SendGameRequest(Corvane::Net::Protocol::SLG_ABOUT_FLEET, static_cast<std::uint8_t>(Corvane::Net::SubProtocal::GetShipsIn3V3), false);
}

void Slg3v3Manager::SendAllocate_Rsp(Corvane::Net::ByteBuffer& reply) {
  const auto message = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_DISTRIBUTION_MINERAL>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  Slg& slg = Slg::instance();
  if (message.distribution_type() != 0) {
    const std::string self = Player::player ? Player::player->UserId() : std::string();
    if (self.empty()) {
      // No player to compare: the flag stays.
    } else if (message.send_user_name() == self) {
      slg.isCommander = false;
    } else if (message.target_user_name() == self) {
      slg.isCommander = true;
    }
    if (SlgManager* map = SlgManager::Find()) map->GetRankReport();
  } else {
    slg.EnergyCount(message.count());
  }
  Corvane::UI::UITopManager::PopSucess(message.result_info().err_info());
}

void Slg3v3Manager::ResetForTests() {
  needExtract = false;
  ships_.clear();
}
