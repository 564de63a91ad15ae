#include "social/matching/MatchingManager.h"

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/popups/PopupOpeners.h"

void MatchingManager::CreateMatchMissionView(const Corvane::UI::UIArgs& args) {
  PopupOpeners::OpenUnderPanels("POP_MatchMission", args);
}

void MatchingManager::m_curRoomState(Matching3v3StateType state) {
  if (state == roomState_) return;
  roomState_ = state;
  Messenger::Broadcast(EGameEvent::E_MAT3V3_STATE_CHANGE, static_cast<std::int32_t>(state));
}
