/*
 * Sends the camp war's requests and handles the reply to the colonize one. RegistNetHandler must
 * have run for that reply to reach AddCampBattleColonize_Rsp. The reply sets the joined flag in
 * the Slg model, which AddColonize reads before sending, and then tells the listeners through a
 * delayed event.
 */
#include "strategy/war/SlgCampBattleManager.h"

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "player/map/MapReplies.h"
#include "player/map/Slg.h"
#include "player/map/SlgRequests.h"
#include "proto/SlgClient.pb.h"

using Corvane::Net::ByteBuffer;

using Corvane::Net::SubProtocal;

void SlgCampBattleManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Corvane::Net::Protocol::AddCampBattleColonize_Rsp,
                                 [](std::int16_t, ByteBuffer& reply) { AddCampBattleColonize_Rsp(reply); });
}

void SlgCampBattleManager::AddColonize(const std::vector<std::int32_t>& stationUids) {
  if (Slg::instance().isAlreadyAddColonize) return;
  Proto::CLIENT_LOGIC_ADD_MELEE_COLO message;
  // An empty list is still sent, as a message without uids.
  for (const std::int32_t uid : stationUids) message.add_uid(uid);
  slg_requests::sendMessage(slg_requests::kSkillMain, static_cast<std::uint8_t>(SubProtocal::AddCampBattleColonize_Req),
                            message);
}

void SlgCampBattleManager::SendTransferCommonder(const std::string& sendUserName, const std::string& targetUserName) {
  // The check sits here, at the moment of sending, so it also covers a role lost while a
  // confirmation was open.
  if (!Slg::instance().isCommander) return;
  Proto::LOGIC_DISTRIBUTION_MINERAL message;
  message.set_send_user_name(sendUserName);
  message.set_target_user_name(targetUserName);
  message.set_type(1);
  slg_requests::sendMessage(slg_requests::kSkillMain, static_cast<std::uint8_t>(SubProtocal::SendAllocate), message);
}

void SlgCampBattleManager::AddCampBattleColonize_Rsp(ByteBuffer& reply) {
  const auto message = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_ADD_MELEE_COLO>(reply);
  const bool success = map_replies::Succeeded(message.resultinfo());
  // Only success sets the flag, so after a refusal AddColonize can send again.
  if (success) Slg::instance().isAlreadyAddColonize = true;
  // The event goes out on failure too, with the result as its argument. The flag is set before the
  // delay starts, so on success listeners already find it set; the lambda copies the result
  // because the reply is gone by then.
  TimeEventManager::Instance().DelyAction(kSetFleetDelaySeconds,
                                          [success] { Messenger::Broadcast(EGameEvent::E_SLG_SETFLEET_RSP, success); });
}
