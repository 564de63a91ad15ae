#pragma once
// Takes the views the hub's install registers for the models off again (the player's
// screens, the corps view and the map panel's view), as a rig that installed the hub
// leaves: the install has no teardown of its own, and a view left registered would
// answer the next rig's models.
#include "app/PlayerScreens.h"
#include "hub/HubCorpsView.h"
#include "hub/HubMapPanelView.h"
#include "player/PlayerView.h"

namespace hub_testing {

inline void uninstallHubViews() {
  playerView().Unregister(PlayerScreens::instance());
  UninstallHubCorpsView();
  UninstallHubMapPanelView();
}

}  // namespace hub_testing
