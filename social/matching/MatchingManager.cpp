#include "social/matching/MatchingManager.h"

#include "player/popups/PopupOpeners.h"

void MatchingManager::CreateMatchMissionView(const Corvane::UI::UIArgs& args) {
  PopupOpeners::OpenUnderPanels("POP_MatchMission", args);
}
