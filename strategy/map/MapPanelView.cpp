/*
 * Defines the slot that mapPanelView() hands out, through the shared macro.
 */
#include "strategy/map/MapPanelView.h"

CORVANE_VIEW_SLOT(MapPanelView, mapPanelView)
