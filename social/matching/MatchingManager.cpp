#include "social/matching/MatchingManager.h"

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "player/GameRequests.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "player/popups/PopupOpeners.h"
#include "strategy/blueprints/POP_ExtractTenBlueprint_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

void MatchingManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Corvane::Net::Protocol::GetPLayerIsInRoom_Rsp,
                                 [](std::int16_t, Corvane::Net::ByteBuffer& reply) { GetPLayerIsInRoom_Rsp(reply); });
}

void MatchingManager::SendGet3v3State() {
  using Corvane::Net::SubProtocal;
  // The room-state message has no fields: its size alone.
  SendGameRequest(Corvane::Net::Protocol::MATCH_SEND_MSG, static_cast<std::uint8_t>(SubProtocal::Match_Get_RoomState),
                  false, [](Corvane::Net::ByteBuffer& body) { body.writeInt(0); });
}

void MatchingManager::SendGetPLayerIsInRoom() {
  using Corvane::Net::SubProtocal;
  SendGameRequest(Corvane::Net::Protocol::SLG_GETMAP_REQTEST,
                  static_cast<std::uint8_t>(SubProtocal::Judge_Player_IN_MatchGame), false);
}

void MatchingManager::GetPLayerIsInRoom_Rsp(Corvane::Net::ByteBuffer& reply) {
  reply.setPosition(2);
  Messenger::Broadcast(EGameEvent::E_GetPLayerIsInRoom_Rsp, reply.readBool());
}

void MatchingManager::CreateMatchMissionView(const Corvane::UI::UIArgs& args) {
  PopupOpeners::OpenUnderPanels("POP_MatchMission", args);
}

void MatchingManager::CreateExtractTenBluePrint(const Corvane::UI::UIArgs& args) {
  if (auto* ui = Corvane::UI::UIManager::Instance()) {
    ui->LoadOtherView<POP_ExtractTenBlueprint_View>(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_ExtractTenBlueprint), args);
  }
}

void MatchingManager::m_curRoomState(Matching3v3StateType state) {
  if (state == roomState_) return;
  roomState_ = state;
  if (state == Matching3v3StateType::WAITGAMEBEGAIN) Slg3v3Manager::needExtract = true;
  Messenger::Broadcast(EGameEvent::E_MAT3V3_STATE_CHANGE, static_cast<std::int32_t>(state));
}
