#pragma once
// The map panel's calls upward (MapPanelView): the chat panel's show flag and the
// share switch the main screen decides. InstallHubMapPanelView registers the one
// instance.
#include "strategy/map/MapPanelView.h"

class HubMapPanelView final : public MapPanelView {
 public:
  // The chat panel's model, when the chat panel exists, takes the flag.
  void ChatShown(bool shown) override;
  bool CanShare() override;
};

void InstallHubMapPanelView();
// Takes it off again (the map panel's calls upward are then logged, not made).
void UninstallHubMapPanelView();
