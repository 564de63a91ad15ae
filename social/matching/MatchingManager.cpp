#include "social/matching/MatchingManager.h"

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "player/popups/PopupOpeners.h"
#include "strategy/blueprints/POP_ExtractTenBlueprint_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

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
