/*
 * Backs the player screens' slot and finds the shown panel by trying the registered view before
 * the panel manager.
 */
#include "player/PlayerView.h"

#include "ui/shell/UIManager.h"

CORVANE_VIEW_SLOT(PlayerView, playerView)

Corvane::UI::UiTag shownPanel() {
  if (PlayerView* view = playerView().For("CurrentPanel")) return view->CurrentPanel();
  const Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  return manager ? manager->currentTag : Corvane::UI::UiTag::None;
}
