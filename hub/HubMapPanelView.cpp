/*
 * Passes the map panel's calls on to the chat panel's model and the hub's share rule, through one
 * static view.
 */
#include "hub/HubMapPanelView.h"

#include "hub/ShareFacts.h"
#include "social/chat/Chat_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

void HubMapPanelView::ChatShown(bool shown) {
  auto* panels = Corvane::UI::UIManager::Instance();
  Chat_View* chat = panels ? panels->GetView<Chat_View>(Corvane::UI::UiTag::Chat) : nullptr;
  // Without panels, chat view or model the flag is dropped, not kept for a chat panel made later.
  if (chat && chat->model) chat->model->ifshow.set(shown);
}

bool HubMapPanelView::CanShare() { return CanShareNow(); }

namespace {

HubMapPanelView& hubMapPanelView() {
  static HubMapPanelView view;
  return view;
}

}  // namespace

void InstallHubMapPanelView() { mapPanelView().Register(hubMapPanelView()); }

void UninstallHubMapPanelView() { mapPanelView().Unregister(hubMapPanelView()); }
