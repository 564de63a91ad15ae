/*
 * Forwards the match view's calls to the matching manager's static functions. It keeps one
 * reference itself, so the solo end panel is loaded on first use and shown again later.
 */
#include "social/matching/MatchScreens.h"

#include <string>

#include "social/matching/MatchingManager.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr const char* kSoloEndTemplate = "SoloEnd";

}  // namespace

MatchScreens& MatchScreens::instance() {
  static MatchScreens screens;
  return screens;
}

void MatchScreens::RoomInGame() { MatchingManager::m_curRoomState(Matching3v3StateType::INGAME); }

void MatchScreens::ShowSoloEnd() {
  if (Corvane::UI::UIInterface* kept = soloEnd_.get()) {
    kept->show({});
    return;
  }
  auto* panels = Corvane::UI::UIManager::Instance();
  // Without a panel manager nothing is stored, so the next call tries the load again.
  if (!panels) return;
  soloEnd_ = plat::Ref<Corvane::UI::UIInterface>(panels->PopUnderRoot(kSoloEndTemplate, {std::string("1")}));
}

void MatchScreens::CreateExtractTenBluePrint() { MatchingManager::CreateExtractTenBluePrint({}); }

void MatchScreens::CreateGuidePage(std::int32_t page) { MatchingManager::CreateGuidePage({page}); }
