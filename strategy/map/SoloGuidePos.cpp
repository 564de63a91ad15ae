/*
 * Passes a tap's touch position to the board, if one exists.
 */
#include "strategy/map/SoloGuidePos.h"

#include "platform/ui/UiCamera.h"
#include "strategy/map/SlgGrid.h"

void SoloGuidePos::OnUiClick() {
  if (SlgGrid* board = SlgGrid::instance()) board->RayPos(plat::ui::UiCamera::lastTouchPosition());
}
