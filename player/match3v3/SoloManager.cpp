#include "player/match3v3/SoloManager.h"

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "player/map/MapReplies.h"
#include "player/map/SlgRequests.h"
#include "proto/SlgClient.pb.h"

void SoloManager::curState(std::int32_t value) {
  Messenger::Broadcast(EGameEvent::E_Solo_State_Change, value);
  curState_ = value;
}

void SoloManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Corvane::Net::Protocol::E_SOLO_SOLO_STATE,
                                 [](std::int16_t, Corvane::Net::ByteBuffer& reply) { SOLO_SOLO_STATE(reply); });
}

void SoloManager::SendGetSoloState() { slg_requests::sendBare(slg_requests::kMapMain, 13); }

void SoloManager::JoinSolo() { slg_requests::sendBare(slg_requests::kMapMain, 11); }

void SoloManager::SOLO_SOLO_STATE(Corvane::Net::ByteBuffer& reply) {
  const auto message = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_GET_SOLO_STATE>(reply);
  if (!message.result().is_success()) return;
  using Corvane::UI::UiTag;
  const UiTag current = map_replies::CurrentTag();
  if (message.state() == 1 && (current == UiTag::Expedition_View || current == UiTag::MatchingInterface)) {
    curState(6);
    JoinSolo();
  }
  Messenger::Broadcast(EGameEvent::E_Get_Solo_State_RSP, message.state());
}
