/*
 * Passes the camera's taps and movements on to the map board, the map panel and the map service,
 * skipping whichever is absent.
 */
#include "strategy/map/Dravicam.h"

#include "core/WiringInventory.h"
#include "player/map/SlgManager.h"
#include "strategy/map/SlgGrid.h"

namespace Orvelle {

void Dravicam::OnMapClick(plat::Vector2 position) {
  // The board goes first, so the panel reacts after the cell is picked.
  if (SlgGrid* board = SlgGrid::instance()) board->RayPos(position);
  if (panelClick) panelClick();
}

void Dravicam::OnViewMoved() {
  if (SlgManager* manager = SlgManager::Find()) manager->UpdateGridInfo();
}

}  // namespace Orvelle

CORVANE_HOOK_SLOT("Orvelle::Dravicam", panelClick, Orvelle::Dravicam::panelClick);
